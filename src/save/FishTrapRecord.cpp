/*
 * Stores one status per fish trap, matched to its trap by position alone, and works out separately
 * what a saved status becomes overnight.
 */
#include "save/FishTrapRecord.hpp"

#include "save/RecordWriter.hpp"

namespace furrow {

std::string FishTrapRecord::Encode(const std::vector<std::string>& statuses) {
    RecordWriter writer;
    for (const std::string& status : statuses) writer.Entry().Name(status);
    return writer.Text();
}

// Each result maps to itself, so applying this twice gives the same status as once: "Worm" becomes
// "Full3" and then stays "Full3".
std::string FishTrapRecord::AfterTheNight(std::string_view saved) {
    if (saved == "Full1" || saved == "Paste") return "Full1";
    if (saved == "Full2" || saved == "Maggot") return "Full2";
    if (saved == "Full3" || saved == "Worm") return "Full3";
    if (saved == "Placed") return "Placed";
    return "Empty";
}

DecodedRecord<FishTrapRecord::Status> FishTrapRecord::Decode(std::string_view record, size_t trapCount) {
    const std::vector<std::string_view> entries = RecordFields::Entries(record);
    DecodedRecord<Status> decoded;
    // All statuses start as none. With three traps and two sound entries the third stays none;
    // with five entries, entries 3 and 4 are noted as having no slot.
    decoded.entries.resize(trapCount);
    for (size_t k = 0; k < entries.size(); ++k) {
        if (k >= trapCount) {
            decoded.skipped.push_back({k, 0, RecordProblem::NoSlotLeft});
            continue;
        }
        RecordFields fields(entries[k], k);
        std::string status = fields.Name(0);
        fields.NoFieldsAfter(1);
        if (fields.Sound())
            decoded.entries[k] = std::move(status);
        else
            decoded.skipped.push_back(*fields.Problem());
    }
    return decoded;
}

}  // namespace furrow
