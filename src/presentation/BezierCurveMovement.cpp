#include "presentation/BezierCurveMovement.hpp"

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"

namespace furrow {

void BezierCurveMovement::Fields(FieldVisitor& v) {
    v("startMovement", startMovement);
    v("a", a);
    v("b", b);
    v("c", c);
    v("t", t);
    v("speed", speed);
}

void BezierCurveMovement::Awake() {
    // A copy of an item that has flown before starts its own flight from the beginning.
    t = 0;
}

void BezierCurveMovement::Update() {
    if (!startMovement) return;
    const Vector2 p = Bezier(t, a, b, c);
    gameObject().SetPosition({p.x, p.y, 0});
    if (t > kLandingProgress) {
        t = 1;
        startMovement = false;
        return;
    }
    t += GetEngine().time.deltaTime * speed;
}

Vector2 BezierCurveMovement::Bezier(float t, Vector2 a, Vector2 b, Vector2 c) {
    t = Clamp01(t);
    const Vector2 p = a + (b - a) * t;
    const Vector2 q = b + (c - b) * t;
    return p + (q - p) * t;
}

}  // namespace furrow
