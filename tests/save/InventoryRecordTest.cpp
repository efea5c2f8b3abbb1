// The player's inventory: one entry per slot, "null" for an empty one, name,count,charges otherwise.
// Entry k always fills slot k, so a damaged entry empties its own slot and moves no other item.
#include "save/InventoryRecord.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RecordPrinting.hpp"
#include "platform/MemorySettingsStore.hpp"

namespace furrow {
namespace {

using P = RecordProblem;
using Item = InventoryRecord::Item;
using Slots = std::vector<InventoryRecord::Slot>;
constexpr std::nullopt_t kEmpty = std::nullopt;

// Each slot is a default-made optional, which holds no item.
Slots EmptySlots(size_t n) {
    return Slots(n);
}

// The slots followed by empty ones up to the smallest bag.
Slots InASmallBag(Slots slots) {
    // This would also cut a longer list, so it fits only cases of at most ten slots.
    slots.resize(10);
    return slots;
}

TEST(InventoryRecord, RoundTrips) {
    const std::vector<std::pair<Slots, std::string>> cases{
        // A can writes its charges, every other item the marker 1000.
        {{Item{"WormBait", 3, {}}, kEmpty, Item{"CopperCan", 1, 7}, Item{"StoneAxe", 1, {}}},
         "WormBait,3,1000;null;CopperCan,1,7;StoneAxe,1,1000"},
        {EmptySlots(10), "null;null;null;null;null;null;null;null;null;null"},
        {{Item{"WoddenCan", 1, 0}}, "WoddenCan,1,0"},  // a can with 0 charges keeps 0
    };
    // Encode writes exactly one entry for each slot it is given, while Decode fills up to the
    // requested ten. That is why the text is compared with the short list and the decoded slots
    // with the padded one.
    for (const auto& [slots, text] : cases) {
        EXPECT_EQ(InventoryRecord::Encode(slots), text);
        const auto decoded = InventoryRecord::Decode(text, 10);
        EXPECT_EQ(decoded.entries, InASmallBag(slots)) << text;
        EXPECT_EQ(decoded.skipped, std::vector<SkippedEntry>{}) << text;
    }
}

TEST(InventoryRecord, ChargesAbove25MeanNone) {
    // 25 is the last number read as charges and 26 the first that means none. A negative number
    // passes through Decode unchanged.
    const auto decoded = InventoryRecord::Decode("Can,1,25;Can,1,26;Can,1,1000;Can,1,-4", 10);
    EXPECT_EQ(decoded.entries[0], (Item{"Can", 1, 25}));
    EXPECT_EQ(decoded.entries[1], (Item{"Can", 1, {}}));
    EXPECT_EQ(decoded.entries[2], (Item{"Can", 1, {}}));
    EXPECT_EQ(decoded.entries[3], (Item{"Can", 1, -4}));  // as stored: the loader holds it to 0..max
}

TEST(InventoryRecord, TheSlotCountIsTheStoredBagSizeOrFollowsTheRecord) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        size_t entries;
        int slots;
    };
    // A stored size from 10 to 40 wins over the number of entries. Outside that range the entries
    // decide, held to the same limits: -7 with 99 entries gives 40. With no size at all the answer
    // is 10, even for 25 entries.
    const std::vector<Case> cases{
        {"no size stored", std::nullopt, 25, 10},
        {"a bag size", 20, 3, 20},
        {"the smallest bag", 10, 40, 10},
        {"the largest bag", 40, 0, 40},
        {"below the bags: the entries", 5, 17, 17},
        {"above the bags: the entries", 41, 30, 30},
        {"too few entries: the smallest", 0, 3, 10},
        {"too many entries: the largest", -7, 99, 40},
    };
    for (const Case& c : cases) EXPECT_EQ(InventoryRecord::SlotCount(c.stored, c.entries), c.slots) << c.name;
}

TEST(InventoryRecord, ADamagedEntryEmptiesItsOwnSlotOnly) {
    struct Case {
        std::string record;
        Slots loads;
        std::vector<SkippedEntry> skips;
    };
    const Item hoe{"Hoe", 1, {}};
    // A skip names the entry, the field and the problem, both counted from 0. Hoe,1 ends before
    // field 2, and in Hoe,1,1000,5 the first surplus field is 3.
    const std::vector<Case> cases{
        {"", EmptySlots(10), {}},  // the empty string gives all slots empty
        {"Hoe,1;Hoe,1,1000", {kEmpty, hoe}, {{0, 2, P::TooFewFields}}},
        {"Hoe;Hoe,1,1000", {kEmpty, hoe}, {{0, 1, P::TooFewFields}}},
        {",1,1000;Hoe,1,1000", {kEmpty, hoe}, {{0, 0, P::EmptyName}}},
        {"Hoe,x,1000;Hoe,1,1000", {kEmpty, hoe}, {{0, 1, P::NotANumber}}},
        {"Hoe,1,x;Hoe,1,1000", {kEmpty, hoe}, {{0, 2, P::NotANumber}}},
        {"Hoe,99999999999,1000;Hoe,1,1000", {kEmpty, hoe}, {{0, 1, P::OutOfRange}}},
        {"Hoe,1,1000,5;Hoe,1,1000", {kEmpty, hoe}, {{0, 3, P::TooManyFields}}},
        {";Hoe,1,1000", {kEmpty, hoe}, {{0, 0, P::EmptyName}}},
        {"Null;Hoe,1,1000", {kEmpty, hoe}, {{0, 1, P::TooFewFields}}},  // the marker is lowercase
        // A count of 0 or less leaves the slot empty; it is no damage.
        {"Hoe,0,1000;Hoe,-2,1000;Hoe,1,1000", {kEmpty, kEmpty, hoe}, {}},
    };
    for (const Case& c : cases) {
        const auto decoded = InventoryRecord::Decode(c.record, 10);
        EXPECT_EQ(decoded.entries, InASmallBag(c.loads)) << '"' << c.record << '"';
        EXPECT_EQ(decoded.skipped, c.skips) << '"' << c.record << '"';
    }
}

TEST(InventoryRecord, EntriesBeyondTheLastSlotAreNotedAndNeverWrittenPastTheList) {
    std::string record;
    // The count is the entry's number plus one, so each item shows which entry it came from: slot
    // 9 must hold the item with count 10. Entries 10 and 11 have no slot.
    for (int i = 0; i < 12; ++i) record += (i ? ";Hoe," : "Hoe,") + std::to_string(i + 1) + ",1000";
    const auto decoded = InventoryRecord::Decode(record, 10);
    // The test stops here on a wrong size, since the next line reads slot 9.
    ASSERT_EQ(decoded.entries.size(), 10u);
    EXPECT_EQ(decoded.entries[9], (Item{"Hoe", 10, {}}));
    EXPECT_EQ(decoded.skipped, (std::vector<SkippedEntry>{{10, 0, P::NoSlotLeft}, {11, 0, P::NoSlotLeft}}));
}

// Each test gets a fixture of its own, so no key stored by one is seen by another.
class InventoryRecordStore : public ::testing::Test {
protected:
    MemorySettingsStore store;
};

TEST_F(InventoryRecordStore, NoRecordStoredKeepsTheScenesInventory) {
    // A size alone does not count as a saved inventory. The result is then no value at all, unlike
    // an empty record, which decodes to empty slots.
    store.SetInt("PlayerInventorySize", 20);
    EXPECT_FALSE(InventoryRecord::Read(store).has_value());
}

TEST_F(InventoryRecordStore, WritesTheRecordAndTheSizeAndReadsThemBack) {
    // The last of the twenty slots is filled, so a list cut short or shifted on the way through
    // the store shows up.
    const Slots slots{Item{"Hoe", 1, {}},
                      kEmpty,
                      Item{"CopperCan", 1, 3},
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      Item{"Fish", 4, {}}};
    InventoryRecord::Write(store, slots, 20);
    EXPECT_EQ(store.GetInt("PlayerInventorySize"), 20);
    const auto read = InventoryRecord::Read(store);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->entries, slots);
}

TEST_F(InventoryRecordStore, AMissingOrDamagedSizeFollowsTheRules) {
    // All three checks expect 10, but by different rules: the first has no size, while the other
    // two have an unusable one and raise the three entries to the smallest bag.
    store.SetString("PlayerInventory", "Hoe,1,1000;null;null");
    EXPECT_EQ(InventoryRecord::Read(store)->entries.size(), 10u);  // no size: 10
    store.SetString("PlayerInventorySize", "twenty");
    EXPECT_EQ(InventoryRecord::Read(store)->entries.size(), 10u);  // text: the entries, held to 10..40
    store.SetInt("PlayerInventorySize", 1000);
    EXPECT_EQ(InventoryRecord::Read(store)->entries.size(), 10u);
}

}  // namespace
}  // namespace furrow
