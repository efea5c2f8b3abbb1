/*
 * Converts farm trees to record text and back as three integers each.
 */
#include "save/FarmTreeRecord.hpp"

#include "save/RecordWriter.hpp"

namespace furrow {

std::string FarmTreeRecord::Encode(const std::vector<Entry>& trees) {
    RecordWriter writer;
    for (const Entry& tree : trees)
        writer.Entry().Int(tree.locationIndex).Int(tree.treeType).Int(tree.dayOfPlanting);
    return writer.Text();
}

DecodedRecord<FarmTreeRecord::Entry> FarmTreeRecord::Decode(std::string_view record) {
    return RecordFields::DecodeEach<Entry>(record, [](RecordFields& fields) {
        // Only the form of the entry is judged here; a tree type of 9 would pass, so range checks
        // are left to the user of the entries.
        Entry tree{fields.Int(0), fields.Int(1), fields.Int(2)};
        fields.NoFieldsAfter(3);
        return tree;
    });
}

}  // namespace furrow
