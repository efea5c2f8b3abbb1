#pragma once
// Placed torches ("TorchesInScene"): one entry per torch, its position x,y.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.hpp"
#include "save/RecordFields.hpp"

namespace furrow {

class TorchRecord {
public:
    static constexpr std::string_view kKey = "TorchesInScene";

    struct Entry {
        Vector2 position;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static std::string Encode(const std::vector<Entry>& torches);
    static DecodedRecord<Entry> Decode(std::string_view record);
};

}  // namespace furrow
