#pragma once
// 2D lights: one global light tints the whole world; point lights add a glow around them.
#include "platform/Component.hpp"

namespace furrow {

class Light2D : public ComponentOf<Light2D> {
public:
    static constexpr std::string_view kClassName = "Light2D";
    enum class Kind { Global, Point };
    Kind lightType = Kind::Point;
    Color color{};
    float intensity = 1;
    float pointLightOuterRadius = 3;  // world units

    void Fields(FieldVisitor& v) override {
        v("lightType", lightType);
        v("color", color);
        v("intensity", intensity);
        v("pointLightOuterRadius", pointLightOuterRadius);
    }
};

}  // namespace furrow
