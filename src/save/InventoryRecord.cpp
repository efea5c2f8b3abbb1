/*
 * Converts the inventory between slots and record text, and stores that text beside the bag size.
 * On reading, the size is settled first and the slots are then filled by position, so a damaged
 * entry costs its own slot and does not shift the others. Whether a record exists at all is
 * decided before anything is decoded.
 */
#include "save/InventoryRecord.hpp"

#include <algorithm>
#include <limits>

#include "save/RecordWriter.hpp"

namespace furrow {

std::string InventoryRecord::Encode(const std::vector<Slot>& slots) {
    RecordWriter writer;
    for (const Slot& slot : slots) {
        writer.Entry();
        if (slot)
            writer.Name(slot->itemName).Int(slot->itemCount).Int(slot->charges.value_or(kNoCharges));
        else
            writer.Name(RecordFields::kEmptySlot);
    }
    return writer.Text();
}

// Without a stored size the answer is 10, even for 30 entries. A stored 20 is used as it is, while
// a stored 60 is out of range and gives way to the entry count: 12 entries give 12 slots, 3 give
// 10.
int InventoryRecord::SlotCount(std::optional<int> storedSize, size_t entryCount) {
    if (!storedSize) return kSizeWithoutKey;
    if (*storedSize >= kSmallestSize && *storedSize <= kLargestSize) return *storedSize;
    return int(std::clamp(entryCount, size_t(kSmallestSize), size_t(kLargestSize)));
}

DecodedRecord<InventoryRecord::Slot> InventoryRecord::Decode(std::string_view record,
                                                             std::optional<int> storedSize) {
    const std::vector<std::string_view> entries = RecordFields::Entries(record);
    DecodedRecord<Slot> decoded;
    decoded.entries.resize(size_t(SlotCount(storedSize, entries.size())));
    for (size_t k = 0; k < entries.size(); ++k) {
        if (k >= decoded.entries.size()) {
            decoded.skipped.push_back({k, 0, RecordProblem::NoSlotLeft});
            continue;
        }
        RecordFields fields(entries[k], k);
        decoded.entries[k] = ReadSlot(fields);
        // An entry with a count of 0 reads soundly, so its slot is empty without being noted as
        // skipped.
        if (!fields.Sound()) decoded.skipped.push_back(*fields.Problem());
    }
    return decoded;
}

InventoryRecord::Slot InventoryRecord::ReadSlot(RecordFields& fields) {
    if (fields.IsEmptySlot()) return std::nullopt;
    Item item{fields.Name(0), fields.Int(1), fields.Int(2)};
    fields.NoFieldsAfter(3);
    if (!fields.Sound() || item.itemCount <= 0) return std::nullopt;
    // The charges were always filled from field 2 above, so reading them is valid. The marker 1000
    // exceeds 25 and becomes none, while 7 stays 7.
    if (*item.charges > kMostCharges) item.charges.reset();
    return item;
}

std::optional<DecodedRecord<InventoryRecord::Slot>> InventoryRecord::Read(const SettingsStore& store) {
    const std::string key(kKey), sizeKey(kSizeKey);
    if (!store.HasKey(key)) return std::nullopt;
    std::optional<int> storedSize;
    // A size stored as text reads as the lowest integer, outside every bag size: a damaged size.
    if (store.HasKey(sizeKey)) storedSize = store.GetInt(sizeKey, std::numeric_limits<int>::min());
    return Decode(store.GetString(key), storedSize);
}

void InventoryRecord::Write(SettingsStore& store, const std::vector<Slot>& slots, int inventorySize) {
    store.SetString(std::string(kKey), Encode(slots));
    store.SetInt(std::string(kSizeKey), inventorySize);
}

}  // namespace furrow
