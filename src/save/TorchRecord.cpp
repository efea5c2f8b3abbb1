/*
 * Writes each torch as its x and y, and reads entries back through the shared DecodeEach with a
 * reader for one entry.
 */
#include "save/TorchRecord.hpp"

#include "save/RecordWriter.hpp"

namespace furrow {

std::string TorchRecord::Encode(const std::vector<Entry>& torches) {
    RecordWriter writer;
    for (const Entry& torch : torches) writer.Entry().Float(torch.position.x).Float(torch.position.y);
    return writer.Text();
}

DecodedRecord<TorchRecord::Entry> TorchRecord::Decode(std::string_view record) {
    return RecordFields::DecodeEach<Entry>(
        record,
        [](RecordFields& fields) {
            Entry torch{fields.Position(0)};
            // The position takes fields 0 and 1, so nothing may follow.
            fields.NoFieldsAfter(2);
            return torch;
        },
        true);
}

}  // namespace furrow
