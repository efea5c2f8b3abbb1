#pragma once
// The player's inventory ("PlayerInventory", with its slot count under "PlayerInventorySize"): one
// entry per slot in slot order, "null" for an empty slot, else itemName,itemCount,charges, where a
// watering can writes its charges and every other item the marker 1000:
// WormBait,3,1000;null;CopperCan,1,7;StoneAxe,1,1000.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SettingsStore.hpp"
#include "save/RecordFields.hpp"

namespace furrow {

class InventoryRecord {
public:
    static constexpr std::string_view kKey = "PlayerInventory";
    static constexpr std::string_view kSizeKey = "PlayerInventorySize";
    // The slot count of a record stored without one; also the smallest bag.
    static constexpr int kSizeWithoutKey = 10;
    static constexpr int kSmallestSize = 10;
    static constexpr int kLargestSize = 40;
    // Written as the charges of an item that has none; any stored value above kMostCharges reads so.
    static constexpr int kNoCharges = 1000;
    static constexpr int kMostCharges = 25;

    struct Item {
        std::string itemName;
        int itemCount = 0;
        // A can's charges as stored, for the loader to hold to the can's own 0..maxCharges; none for
        // an item without charges.
        std::optional<int> charges;
        friend bool operator==(const Item&, const Item&) = default;
    };
    using Slot = std::optional<Item>;  // none: an empty slot

    static std::string Encode(const std::vector<Slot>& slots);
    // The number of slots a stored record loads into: the stored size when it is a bag size between
    // kSmallestSize and kLargestSize, kSizeWithoutKey when none is stored, and otherwise (a damaged
    // size) the record's entry count held to that range.
    static int SlotCount(std::optional<int> storedSize, size_t entryCount);
    // Exactly SlotCount slots: entry k fills slot k. An entry that does not read, or holds a count of 0
    // or less, leaves its slot empty; entries beyond the last slot are noted as having none.
    static DecodedRecord<Slot> Decode(std::string_view record, std::optional<int> storedSize);

    // The stored inventory, or none when no record is stored (the scene's inventory stays).
    static std::optional<DecodedRecord<Slot>> Read(const SettingsStore& store);
    static void Write(SettingsStore& store, const std::vector<Slot>& slots, int inventorySize);

private:
    static Slot ReadSlot(RecordFields& fields);
};

}  // namespace furrow
