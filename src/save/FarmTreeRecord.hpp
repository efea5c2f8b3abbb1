#pragma once
// Farm trees ("FarmTrees"): one entry per tree, locationIndex,treeType,dayOfPlanting, all integers. The
// place is an index into the tree place list, so the indices are checked against that list where the
// trees are made again.
#include <string>
#include <string_view>
#include <vector>

#include "save/RecordFields.hpp"

namespace furrow {

class FarmTreeRecord {
public:
    static constexpr std::string_view kKey = "FarmTrees";

    struct Entry {
        int locationIndex = 0;
        int treeType = 0;       // which of the five tree kinds, 0 to 4
        int dayOfPlanting = 0;  // a total day count; -15 for the trees of a new game
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static std::string Encode(const std::vector<Entry>& trees);
    static DecodedRecord<Entry> Decode(std::string_view record);
};

}  // namespace furrow
