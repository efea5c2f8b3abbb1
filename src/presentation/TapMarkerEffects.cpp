/*
 * Watches the marker's position after each tick: a change, or being enabled, triggers `Land`,
 * which restarts the hop and drops a ripple. `Bounce` then sets the arrow's height from
 * `hopTime_`.
 */
#include "presentation/TapMarkerEffects.hpp"

#include <cmath>
#include <numbers>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"

namespace furrow {

void TapMarkerEffects::Fields(FieldVisitor& v) {
    v("arrow", arrow);
    v("bounceHeight", bounceHeight);
    v("bouncePeriod", bouncePeriod);
    v("rippleTemplate", rippleTemplate);
}

void TapMarkerEffects::Awake() {
    // The arrow's height before any bounce; each hop is measured from it, so lifts never add up.
    if (const GameObject* a = arrow.Get()) arrowRestY_ = a->LocalPosition().y;
}

void TapMarkerEffects::OnEnable() {
    shownAnew_ = true;
}

void TapMarkerEffects::LateUpdate() {
    if (shownAnew_ || gameObject().Position() != landedAt_) Land();
    Bounce();
}

void TapMarkerEffects::Land() {
    shownAnew_ = false;
    landedAt_ = gameObject().Position();
    hopTime_ = 0;
    if (const GameObject* ripple = rippleTemplate.Get()) GetScene().Instantiate(*ripple, landedAt_);
}

void TapMarkerEffects::Bounce() {
    GameObject* a = arrow.Get();
    // A period of 0 would break both fmod and the division below.
    if (!a || bouncePeriod <= 0) return;
    hopTime_ = std::fmod(hopTime_ + GetEngine().time.deltaTime, bouncePeriod);
    // A ball's hop: quick off the ground, slow at the top, a hard landing at the tip's cell.
    const float lift = bounceHeight * std::sin(std::numbers::pi_v<float> * hopTime_ / bouncePeriod);
    Vector3 local = a->LocalPosition();
    local.y = arrowRestY_ + lift;
    a->SetLocalPosition(local);
}

}  // namespace furrow
