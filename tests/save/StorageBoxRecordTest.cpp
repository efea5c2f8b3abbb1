// Storage boxes: x,y and one name,count pair per slot. A damaged slot pair empties that slot only,
// and every later pair still goes to its own slot.
#include "save/StorageBoxRecord.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordPrinting.hpp"

namespace furrow {
namespace {

using P = RecordProblem;
using Item = StorageBoxRecord::Item;
constexpr std::nullopt_t kEmpty = std::nullopt;

TEST(StorageBoxRecord, RoundTrips) {
    const std::vector<std::pair<std::vector<StorageBoxRecord::Entry>, std::string>> cases{
        {{}, ""},
        {{{{12.5f, -3.5f}, {Item{"WormBait", 4}, kEmpty, Item{"StoneAxe", 1}}}},
         "12.5,-3.5,WormBait,4,null,0,StoneAxe,1"},
        // All slots empty: one "null,0" pair per slot.
        {{{{1, 2}, {kEmpty, kEmpty, kEmpty}}}, "1,2,null,0,null,0,null,0"},
        // The last two slots both full keep both items and both counts.
        {{{{1, 2}, {kEmpty, Item{"Hoe", 1}, Item{"Carrot", 30}}}, {{3, 4}, {Item{"Fish", 2}}}},
         "1,2,null,0,Hoe,1,Carrot,30;3,4,Fish,2"},
        {{{{0.5f, 0.5f}, {}}}, "0.5,0.5"},  // a box without slots
    };
    for (const auto& [boxes, text] : cases) {
        EXPECT_EQ(StorageBoxRecord::Encode(boxes), text);
        const auto decoded = StorageBoxRecord::Decode(text);
        EXPECT_EQ(decoded.entries, boxes) << text;
        EXPECT_EQ(decoded.skipped, std::vector<SkippedEntry>{}) << text;
    }
}

TEST(StorageBoxRecord, ADamagedPairEmptiesItsSlotAndTheLaterPairsKeepTheirs) {
    struct Case {
        std::string record;
        std::vector<StorageBoxRecord::Entry> loads;
        std::vector<SkippedEntry> skips;
    };
    const std::vector<Case> cases{
        {"1,2,Axe,x,Hoe,1", {{{1, 2}, {kEmpty, Item{"Hoe", 1}}}}, {{0, 3, P::NotANumber}}},
        {"1,2,,3,Hoe,1", {{{1, 2}, {kEmpty, Item{"Hoe", 1}}}}, {{0, 2, P::EmptyName}}},
        {"1,2,Axe,2147483648,Hoe,1", {{{1, 2}, {kEmpty, Item{"Hoe", 1}}}}, {{0, 3, P::OutOfRange}}},
        {"1,2,Axe,1,Hoe", {{{1, 2}, {Item{"Axe", 1}, kEmpty}}}, {{0, 5, P::TooFewFields}}},
        // A count of 0 or less leaves the slot empty; it is no damage.
        {"1,2,Axe,0,Hoe,-3,Fish,2", {{{1, 2}, {kEmpty, kEmpty, Item{"Fish", 2}}}}, {}},
        // The empty-slot pair is not read further.
        {"1,2,null,x", {{{1, 2}, {kEmpty}}}, {}},
        // A name the registry may not hold is kept; the loader looks it up.
        {"1,2,Unknown,3", {{{1, 2}, {Item{"Unknown", 3}}}}, {}},
    };
    for (const Case& c : cases) {
        const auto decoded = StorageBoxRecord::Decode(c.record);
        EXPECT_EQ(decoded.entries, c.loads) << c.record;
        EXPECT_EQ(decoded.skipped, c.skips) << c.record;
    }
}

TEST(StorageBoxRecord, ABoxWithoutAPositionIsSkippedAndTheOtherBoxesLoad) {
    struct Case {
        std::string record;
        std::vector<SkippedEntry> skips;
    };
    const std::vector<Case> cases{
        {"x,2,Axe,1;5,6,Hoe,1", {{0, 0, P::NotANumber}}}, {"1;5,6,Hoe,1", {{0, 1, P::TooFewFields}}},
        {";5,6,Hoe,1", {{0, 0, P::NotANumber}}},          {"null;5,6,Hoe,1", {}},
        {"5,6,Hoe,1;", {{1, 0, P::NotANumber}}},
    };
    for (const Case& c : cases) {
        const auto decoded = StorageBoxRecord::Decode(c.record);
        EXPECT_EQ(decoded.entries, (std::vector<StorageBoxRecord::Entry>{{{5, 6}, {Item{"Hoe", 1}}}}))
            << c.record;
        EXPECT_EQ(decoded.skipped, c.skips) << c.record;
    }
}

}  // namespace
}  // namespace furrow
