#pragma once
// The arc flight of a dropped item: the object moves along the quadratic curve from `a` over `b`
// (the control point, above the arc's top) to `c`, where it lands. The flight runs while
// `startMovement` is set and lasts about 1 / `speed` seconds; a pickup waits for it to end before
// it flies to the player.
#include "platform/Component.hpp"

namespace furrow {

class BezierCurveMovement : public ComponentOf<BezierCurveMovement> {
public:
    static constexpr std::string_view kClassName = "BezierCurveMovement";
    bool startMovement = false;
    Vector2 a{0, 0};  // start point
    Vector2 b{1, 0};  // control point
    Vector2 c{1, 1};  // end point
    float t = 0;      // progress of the flight, 0 to 1
    float speed = 5;  // progress per second

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // The point of the quadratic curve from `a` over `b` to `c` at `t`, clamped to [0, 1].
    static Vector2 Bezier(float t, Vector2 a, Vector2 b, Vector2 c);

private:
    // Progress past this ends the flight where the tick put the object, so the last step may stop
    // just short of `c`.
    static constexpr float kLandingProgress = 0.99f;
};

}  // namespace furrow
