#pragma once
// A placed cauldron or brewing barrel (tagged "CraftingEquipment"): what it accepts and how long each
// input takes, whether an input is loaded and the game minutes it still needs. The player loads free
// equipment and collects finished work when it walks up to it; the level clock counts the minutes
// down.
#include <string>
#include <vector>

#include "platform/Component.hpp"

namespace furrow {

class CraftingObjectScript : public ComponentOf<CraftingObjectScript> {
public:
    static constexpr std::string_view kClassName = "CraftingObjectScript";
    std::vector<std::string> inputNames;  // the journal names of the items it accepts
    std::vector<int> craftingTimeList;    // parallel to inputNames: the game minutes each takes
    bool isOccupied = false;              // an input is loaded (working or done)
    int indexOfItemBeingCrafted = 0;      // into the lists, of the loaded input
    int craftingMinuteCounter = 0;        // minutes left; 0 or less means done
    std::string typeOfCraftingObject;     // "Cauldron" for a cauldron; the save rebuilds others as barrels

    void Fields(FieldVisitor& v) override {
        v("inputNames", inputNames);
        v("craftingTimeList", craftingTimeList);
        v("isOccupied", isOccupied);
        v("indexOfItemBeingCrafted", indexOfItemBeingCrafted);
        v("craftingMinuteCounter", craftingMinuteCounter);
        v("typeOfCraftingObject", typeOfCraftingObject);
    }

    // Drops what the loaded input became and leaves the equipment free; the player's harvest calls it.
    void PushOutCraftedItem();
};

}  // namespace furrow
