#pragma once
// The shake of a moving object (the player while a tool charges). The rest position follows the
// object while it is still; during a shake the player's camera stops following so the view holds.
#include "platform/Component.hpp"

namespace furrow {

class VibrateDynamicScript : public ComponentOf<VibrateDynamicScript> {
public:
    static constexpr std::string_view kClassName = "VibrateDynamicScript";
    float vibrateX = 0.1f;
    float vibrateY = 0.1f;
    Vector2 originalPos{};
    bool isVirbating = false;
    float vibrateTime = 0.1f;
    float vibrateCounter = 0;
    float timeReductionSpeed = 0;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    void Update() override;

    // Starts a shake.
    void ResetVibrateTime() { vibrateCounter = vibrateTime; }
    // One offset step of the shake.
    void VibrateObj();

private:
    void SetCameraFollow(bool follow);
};

}  // namespace furrow
