#pragma once
// A placed cauldron or brewing barrel (tagged "CraftingEquipment"): whether an input is loaded and
// the game minutes it still needs. The player loads free equipment and collects finished work when it
// walks up to it; the level clock counts the minutes down.
#include "platform/Component.hpp"

namespace furrow {

class CraftingObjectScript : public ComponentOf<CraftingObjectScript> {
public:
    static constexpr std::string_view kClassName = "CraftingObjectScript";
    bool isOccupied = false;        // an input is loaded (working or done)
    int craftingMinuteCounter = 0;  // minutes left; 0 or less means done

    void Fields(FieldVisitor& v) override {
        v("isOccupied", isOccupied);
        v("craftingMinuteCounter", craftingMinuteCounter);
    }
};

}  // namespace furrow
