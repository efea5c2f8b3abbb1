#pragma once
// Placed cauldrons and brewing barrels ("CraftingEquipmentInScene"): one entry per piece,
// x,y,typeOfCraftingObject,isOccupied,indexOfItemBeingCrafted,craftingMinuteCounter. The type picks the
// template the piece is made from again; the minutes are those still to go when the day ended.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.hpp"
#include "save/RecordFields.hpp"

namespace furrow {

class CraftingEquipmentRecord {
public:
    static constexpr std::string_view kKey = "CraftingEquipmentInScene";

    struct Entry {
        Vector2 position;
        std::string typeOfCraftingObject;  // "Cauldron" for a cauldron
        bool isOccupied = false;
        int indexOfItemBeingCrafted = 0;  // an index into the piece's recipes, checked where it is used
        int craftingMinuteCounter = 0;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static std::string Encode(const std::vector<Entry>& equipment);
    static DecodedRecord<Entry> Decode(std::string_view record);
};

}  // namespace furrow
