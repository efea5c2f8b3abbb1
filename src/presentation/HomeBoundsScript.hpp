#pragma once
// The house area: the player is at home while it stands in the area's trigger. Sleeping elsewhere
// costs gold the next morning, and rain and snow are not shown indoors.
#include "platform/Component.hpp"

namespace furrow {

class HomeBoundsScript : public ComponentOf<HomeBoundsScript> {
public:
    static constexpr std::string_view kClassName = "HomeBoundsScript";
    // Sets the player's playerIsInHouse on every tick it stays in the area.
    void OnTriggerStay2D(GameObject& other) override;
    // Clears it the moment the player leaves.
    void OnTriggerExit2D(GameObject& other) override;
};

}  // namespace furrow
