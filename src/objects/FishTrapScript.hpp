#pragma once
// A fish-trap spot on the pier (tagged "FishTrapObject"). Its state is one of "Empty", "Placed",
// "Paste", "Maggot", "Worm" (baited), "Full1", "Full2", "Full3" (holding a catch); the player takes a
// catch out when it walks up to a full trap.
#include <string>

#include "platform/Component.hpp"

namespace furrow {

class FishTrapScript : public ComponentOf<FishTrapScript> {
public:
    static constexpr std::string_view kClassName = "FishTrapScript";
    std::string currentStatus;

    void Fields(FieldVisitor& v) override { v("currentStatus", currentStatus); }

    // Gives one fish of the catch; the player's harvest calls it.
    void HarvestFishes();
    // Gives the trap item back and frees the spot; the pick calls it on a set trap.
    void RemoveFishTrap();
};

}  // namespace furrow
