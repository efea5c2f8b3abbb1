#pragma once
// Placed storage boxes with their contents ("StorageBoxesInScene"): one entry per box, x,y followed
// by one itemName,itemCount pair per slot of the box, in slot order, "null,0" for an empty slot:
// 12.5,-3.5,WormBait,4,null,0,StoneAxe,1. The number of slots is the box template's.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.hpp"
#include "save/RecordFields.hpp"

namespace furrow {

class StorageBoxRecord {
public:
    static constexpr std::string_view kKey = "StorageBoxesInScene";

    struct Item {
        std::string itemName;
        int itemCount = 0;
        friend bool operator==(const Item&, const Item&) = default;
    };
    using Slot = std::optional<Item>;  // none: an empty slot

    struct Entry {
        Vector2 position;
        std::vector<Slot> slots;  // one per pair stored, however many slots the box has
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static std::string Encode(const std::vector<Entry>& boxes);
    // A box whose position reads is kept. A slot pair that does not read, or holds a count of 0 or
    // less, gives an empty slot (the unsound ones noted); every later pair keeps its own slot.
    static DecodedRecord<Entry> Decode(std::string_view record);

private:
    static Slot ReadSlot(RecordFields& pair);
};

}  // namespace furrow
