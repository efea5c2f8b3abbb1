/*
 * Turns placed storage boxes into record text and back. Encode writes a box as its position and
 * then one name and count pair per slot; Decode reads the position first and sends each pair
 * through ReadSlot. An unsound position costs the whole box, an unsound pair only its own slot.
 */
#include "save/StorageBoxRecord.hpp"

#include "save/RecordWriter.hpp"

namespace furrow {

std::string StorageBoxRecord::Encode(const std::vector<Entry>& boxes) {
    RecordWriter writer;
    for (const Entry& box : boxes) {
        writer.Entry().Float(box.position.x).Float(box.position.y);
        for (const Slot& slot : box.slots) {
            if (slot)
                writer.Name(slot->itemName).Int(slot->itemCount);
            else
                writer.Name(RecordFields::kEmptySlot).Int(0);
        }
    }
    return writer.Text();
}

DecodedRecord<StorageBoxRecord::Entry> StorageBoxRecord::Decode(std::string_view record) {
    DecodedRecord<Entry> decoded;
    const std::vector<std::string_view> entries = RecordFields::Entries(record);
    for (size_t i = 0; i < entries.size(); ++i) {
        RecordFields fields(entries[i], i);
        if (fields.IsEmptySlot()) continue;
        Entry box{fields.Position(0), {}};
        if (!fields.Sound()) {
            decoded.skipped.push_back(*fields.Problem());
            continue;
        }
        // Fields 0 and 1 are the position, so the pairs start at fields 2, 4, 6 and so on.
        for (size_t first = 2; first < fields.Count(); first += 2) {
            RecordFields pair = fields.Pair(first);
            box.slots.push_back(ReadSlot(pair));
            // The empty slot is already in place by now, so noting the problem does not shift
            // later slots.
            if (!pair.Sound()) decoded.skipped.push_back(*pair.Problem());
        }
        decoded.entries.push_back(std::move(box));
    }
    return decoded;
}

StorageBoxRecord::Slot StorageBoxRecord::ReadSlot(RecordFields& pair) {
    if (pair.Holds(0, RecordFields::kEmptySlot)) return std::nullopt;
    Item item{pair.Name(0), pair.Int(1)};
    if (!pair.Sound() || item.itemCount <= 0) return std::nullopt;
    return item;
}

}  // namespace furrow
