#pragma once
// The walk marker's life: wherever it lands (shown, or moved by a new tap) it drops a one-shot
// ripple on the ground there, and its arrow bounces above the cell while it is shown.
#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class GameObject;

class TapMarkerEffects : public ComponentOf<TapMarkerEffects> {
public:
    static constexpr std::string_view kClassName = "TapMarkerEffects";

    Ref<GameObject> arrow;           // the child that bounces
    float bounceHeight = 0.1875f;    // world units at the top of a hop (3 art pixels)
    float bouncePeriod = 0.6f;       // seconds per hop
    Ref<GameObject> rippleTemplate;  // copied where the marker lands; it removes itself

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    // Runs after the player's tick, which places the marker for a tap.
    void LateUpdate() override;

private:
    void Land();
    void Bounce();

    float arrowRestY_ = 0;
    float hopTime_ = 0;
    bool shownAnew_ = false;
    Vector3 landedAt_{};
};

}  // namespace furrow
