/*
 * Turns placed equipment into record text and back; Decode reads by index, so its numbers must
 * follow the order in which Encode writes.
 */
#include "save/CraftingEquipmentRecord.hpp"

#include "save/RecordWriter.hpp"

namespace furrow {

std::string CraftingEquipmentRecord::Encode(const std::vector<Entry>& equipment) {
    RecordWriter writer;
    for (const Entry& piece : equipment) {
        writer.Entry().Float(piece.position.x).Float(piece.position.y).Name(piece.typeOfCraftingObject);
        writer.Bool(piece.isOccupied).Int(piece.indexOfItemBeingCrafted).Int(piece.craftingMinuteCounter);
    }
    return writer.Text();
}

DecodedRecord<CraftingEquipmentRecord::Entry> CraftingEquipmentRecord::Decode(std::string_view record) {
    return RecordFields::DecodeEach<Entry>(
        record,
        [](RecordFields& fields) {
            // The position takes fields 0 and 1, so the name is field 2 and the minutes field 5,
            // which makes six fields in all.
            Entry piece{fields.Position(0), fields.Name(2), fields.Bool(3), fields.Int(4), fields.Int(5)};
            fields.NoFieldsAfter(6);
            return piece;
        },
        true);
}

}  // namespace furrow
