#pragma once
// Tilled ground ("TilledGroundInScene"): one entry per tilled cell, x,y,isFertilized. Whether it was
// watered is not kept: every morning's soil starts dry.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.hpp"
#include "save/RecordFields.hpp"

namespace furrow {

class TilledGroundRecord {
public:
    static constexpr std::string_view kKey = "TilledGroundInScene";

    struct Entry {
        Vector2 position;
        bool isFertilized = false;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static std::string Encode(const std::vector<Entry>& ground);
    static DecodedRecord<Entry> Decode(std::string_view record);
};

}  // namespace furrow
