/*
 * Writes each tilled cell as x, y and the fertilized flag, and reads entries back through the
 * shared DecodeEach with a reader for one entry.
 */
#include "save/TilledGroundRecord.hpp"

#include "save/RecordWriter.hpp"

namespace furrow {

std::string TilledGroundRecord::Encode(const std::vector<Entry>& ground) {
    RecordWriter writer;
    for (const Entry& cell : ground)
        writer.Entry().Float(cell.position.x).Float(cell.position.y).Bool(cell.isFertilized);
    return writer.Text();
}

DecodedRecord<TilledGroundRecord::Entry> TilledGroundRecord::Decode(std::string_view record) {
    return RecordFields::DecodeEach<Entry>(
        record,
        [](RecordFields& fields) {
            Entry cell{fields.Position(0), fields.Bool(2)};
            // The position takes fields 0 and 1 and the flag 2.
            fields.NoFieldsAfter(3);
            return cell;
        },
        true);
}

}  // namespace furrow
