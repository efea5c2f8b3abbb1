#pragma once
// A lit window: its point light warms up as the night darkens, a share of intensity for each step of
// the level's darkness up to `brightest`, and stays out by day.
#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class LevelManagerScript;

class WindowLightScript : public ComponentOf<WindowLightScript> {
public:
    static constexpr std::string_view kClassName = "WindowLightScript";
    float intensityPerStep = 0.15f;
    float brightest = 0.9f;
    Ref<LevelManagerScript> lms;  // found on start

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
};

}  // namespace furrow
