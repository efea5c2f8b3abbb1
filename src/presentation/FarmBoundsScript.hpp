#pragma once
// The farm area: the player is on the farm while it stands in the area's trigger. Farm work, the
// selling crate and the well answer taps only there; shops and the bag table only elsewhere.
#include "platform/Component.hpp"

namespace furrow {

class FarmBoundsScript : public ComponentOf<FarmBoundsScript> {
public:
    static constexpr std::string_view kClassName = "FarmBoundsScript";
    // Sets the player's playerIsOnFarm on every tick it stays in the area.
    void OnTriggerStay2D(GameObject& other) override;
    // Clears it the moment the player leaves.
    void OnTriggerExit2D(GameObject& other) override;
};

}  // namespace furrow
