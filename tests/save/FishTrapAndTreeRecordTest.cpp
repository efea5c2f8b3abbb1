// The fish traps' statuses, one entry per trap of the scene's list, and the farm trees, one entry per
// tree as three integers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RecordPrinting.hpp"
#include "save/FishTrapRecord.hpp"

namespace furrow {
namespace {

using P = RecordProblem;
using Statuses = std::vector<FishTrapRecord::Status>;

TEST(FishTrapRecord, RoundTrips) {
    const std::vector<std::string> statuses{"Empty", "Placed", "Worm", "Full2"};
    EXPECT_EQ(FishTrapRecord::Encode(statuses), "Empty;Placed;Worm;Full2");
    const auto decoded = FishTrapRecord::Decode("Empty;Placed;Worm;Full2", 4);
    EXPECT_EQ(decoded.entries, (Statuses{"Empty", "Placed", "Worm", "Full2"}));
    EXPECT_EQ(decoded.skipped, std::vector<SkippedEntry>{});
    EXPECT_EQ(FishTrapRecord::Encode({}), "");
}

TEST(FishTrapRecord, EachTrapTakesItsOwnEntryAndADamagedOneKeepsTheScenesStatus) {
    struct Case {
        std::string record;
        size_t traps;
        Statuses loads;
        std::vector<SkippedEntry> skips;
    };
    const std::vector<Case> cases{
        {"", 3, {std::nullopt, std::nullopt, std::nullopt}, {}},
        {"Worm", 3, {"Worm", std::nullopt, std::nullopt}, {}},  // fewer entries than traps
        {"Worm;Paste;Full1;Full3", 2, {"Worm", "Paste"}, {{2, 0, P::NoSlotLeft}, {3, 0, P::NoSlotLeft}}},
        {"Worm;;Full1", 3, {"Worm", std::nullopt, "Full1"}, {{1, 0, P::EmptyName}}},
        {"Worm,Paste;Full1", 2, {std::nullopt, "Full1"}, {{0, 1, P::TooManyFields}}},
        {"Whatever;Full1", 2, {"Whatever", "Full1"}, {}},  // any other name loads; the trap reads it as empty
        {"Worm", 0, {}, {{0, 0, P::NoSlotLeft}}},
    };
    for (const Case& c : cases) {
        const auto decoded = FishTrapRecord::Decode(c.record, c.traps);
        EXPECT_EQ(decoded.entries, c.loads) << c.record;
        EXPECT_EQ(decoded.skipped, c.skips) << c.record;
    }
}

TEST(FarmTreeRecord, RoundTrips) {
    const std::vector<FarmTreeRecord::Entry> trees{{7, 2, -15}, {12, 0, 20}, {0, 4, 1}};
    EXPECT_EQ(FarmTreeRecord::Encode(trees), "7,2,-15;12,0,20;0,4,1");
    const auto decoded = FarmTreeRecord::Decode("7,2,-15;12,0,20;0,4,1");
    EXPECT_EQ(decoded.entries, trees);
    EXPECT_EQ(decoded.skipped, std::vector<SkippedEntry>{});
    EXPECT_EQ(FarmTreeRecord::Encode({}), "");
    EXPECT_TRUE(FarmTreeRecord::Decode("").entries.empty());
}

TEST(FarmTreeRecord, DamagedEntriesAreSkippedAndTheRestLoads) {
    struct Case {
        std::string record;
        std::vector<SkippedEntry> skips;
    };
    // Each record holds one damaged tree and the sound tree 7,2,-15.
    const std::vector<Case> cases{
        {"1,2;7,2,-15", {{0, 2, P::TooFewFields}}},
        {"1,2,3,4;7,2,-15", {{0, 3, P::TooManyFields}}},
        {"x,2,3;7,2,-15", {{0, 0, P::NotANumber}}},
        {"1,2,4294967296;7,2,-15", {{0, 2, P::OutOfRange}}},
        {"1.5,2,3;7,2,-15", {{0, 0, P::NotANumber}}},
        {"null;7,2,-15", {{0, 0, P::NotANumber}}},  // no empty-slot marker among trees
        {"7,2,-15;", {{1, 0, P::NotANumber}}},
    };
    for (const Case& c : cases) {
        const auto decoded = FarmTreeRecord::Decode(c.record);
        EXPECT_EQ(decoded.entries, (std::vector<FarmTreeRecord::Entry>{{7, 2, -15}})) << c.record;
        EXPECT_EQ(decoded.skipped, c.skips) << c.record;
    }
    // Indices are loaded as stored: the place list and the tree kinds are checked where trees are made.
    EXPECT_EQ(FarmTreeRecord::Decode("-1,9,0").entries, (std::vector<FarmTreeRecord::Entry>{{-1, 9, 0}}));
}

}  // namespace
}  // namespace furrow
