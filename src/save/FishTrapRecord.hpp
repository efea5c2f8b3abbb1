#pragma once
// The statuses of the pier's fish traps ("FishTraps"): one entry per trap of the scene's list, in list
// order, each the trap's status ("Empty", "Placed", a bait, "Full1" ...). The traps themselves are
// scene objects and are never made again.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/RecordFields.hpp"

namespace furrow {

class FishTrapRecord {
public:
    static constexpr std::string_view kKey = "FishTraps";

    using Status = std::optional<std::string>;  // none: the trap keeps the status the scene gave it

    static std::string Encode(const std::vector<std::string>& statuses);
    // Exactly `trapCount` statuses: entry k is trap k's. An entry that does not read, and every trap
    // past the record's end, keeps its scene status; entries beyond the last trap are noted.
    static DecodedRecord<Status> Decode(std::string_view record, size_t trapCount);
    // The status a saved one has by the next morning: a baited trap has filled with the catch of its
    // bait, "Placed" and the full ones stay, anything else is an empty place.
    static std::string AfterTheNight(std::string_view saved);
};

}  // namespace furrow
