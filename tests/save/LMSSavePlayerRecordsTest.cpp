// The calendar and the player's records across a night on the game's own level: what the day end
// writes is what the next morning reads, a saved bag replaces the new game's kit, and a damaged record
// loads what is sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SavedLevelFixture.hpp"
#include "items/WCcharge.hpp"
#include "save/CalendarRecord.hpp"
#include "save/InventoryRecord.hpp"
#include "save/PlayerRecord.hpp"

namespace furrow::testing {
namespace {

using Slots = std::vector<std::string>;

// A bag of `size` slots: the named ones first, the rest empty.
Slots BagOf(Slots named, size_t size) {
    // Bag() shows an empty slot as a dash. A size below the number of named slots would drop the
    // last ones.
    named.resize(size, "-");
    return named;
}

// It allows a bag to be written as a padded front part followed by the items in its last slots.
Slots operator+(Slots first, const Slots& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

class PlayerRecordsTest : public SavedLevelFixture {};

TEST_F(PlayerRecordsTest, ANewGameStartsWithTheKitAndTheSceneCalendar) {
    Load();
    EXPECT_EQ(Bag(), BagOf({"WoddenHoe x1", "WoddenCan x1", "StoneAxe x1", "StonePick x1", "TomatoSeeds x5",
                            "PotatoSeeds x5"},
                           10));
    EXPECT_EQ(lms->totalDayCount, 1);
    EXPECT_EQ(lms->currentDay, 1);
    EXPECT_EQ(lms->weatherLMS, "Summer");
    EXPECT_FALSE(save->GetPlayerPenalty());
}

TEST_F(PlayerRecordsTest, TheDaysBagGoldJournalAndCalendarCrossTheNight) {
    Load();
    // The list and the size are changed together, since both are saved. Clearing the list drops
    // the kit from the bag, and the count of stacks at the end checks that no copies remain.
    player->inventoryList.assign(20, {});
    player->inventorySize = 20;
    PutInBag(0, "TomatoSeeds", 3);
    // Four is below the 10 charges a stone can holds, so a can reset to its template's charges
    // would be noticed.
    PutInBag(4, "StoneCan", 1).GetComponent<WCcharge>()->currentCharges = 4;
    PutInBag(19, "Tomato", 12);
    player->playerTotalGold = 1234;
    lms->soldItems = "Tomato;Potato";
    // Ending the day outside the house is what sets the penalty checked after the night.
    player->playerIsInHouse = false;

    EndTheDay();

    // Slot 4 and the last slot, 19, keep their places across the night, with the gaps between them
    // still empty.
    EXPECT_EQ(Bag(), BagOf({"TomatoSeeds x3", "-", "-", "-", "StoneCan x1"}, 19) + Slots{"Tomato x12"});
    EXPECT_EQ(player->inventorySize, 20);
    EXPECT_EQ(player->inventoryList[4]->GetComponent<WCcharge>()->currentCharges, 4);
    EXPECT_EQ(player->playerTotalGold, 1234);
    EXPECT_EQ(lms->soldItems, "Tomato;Potato");
    EXPECT_EQ(lms->totalDayCount, 2);
    EXPECT_EQ(lms->currentDay, 2);
    EXPECT_TRUE(save->GetPlayerPenalty()) << "the night was spent outside";
    EXPECT_EQ(StacksInScene(), 3u) << "the kit's copies are not left behind in the scene";
}

TEST_F(PlayerRecordsTest, AContinuedGameNeverGetsTheKitAgain) {
    Load();
    // Ten empty slots are still a saved bag, and the morning must not take them for a new game.
    player->inventoryList.assign(10, {});  // the player has sold or thrown away everything
    EndTheDay();
    EXPECT_EQ(Bag(), BagOf({}, 10));
    EXPECT_EQ(StacksInScene(), 0u);
}

TEST_F(PlayerRecordsTest, TheStoredRecordsAreTheWrittenFormat) {
    Load();
    player->inventoryList.assign(10, {});
    PutInBag(0, "WormBait", 3);
    PutInBag(2, "CopperCan", 1).GetComponent<WCcharge>()->currentCharges = 7;
    PutInBag(3, "StoneAxe", 1);
    player->playerTotalGold = 15;
    EndTheDay();
    // The can writes its own 7 charges and the other items the marker 1000. Empty slots at the end
    // are written out too, so the record always has as many entries as the bag has slots.
    EXPECT_EQ(store.GetString("PlayerInventory"),
              "WormBait,3,1000;null;CopperCan,1,7;StoneAxe,1,1000;null;null;null;null;null;null");
    EXPECT_EQ(store.GetInt("PlayerInventorySize"), 10);
    EXPECT_EQ(store.GetInt("PlayerTotalGold"), 15);
    EXPECT_EQ(store.GetInt("CurrentDay"), 1) << "the day that ended; the morning adds one";
    EXPECT_EQ(store.GetString("WeatherIndex"), "Summer");
}

TEST_F(PlayerRecordsTest, TheDayEndKeepsThePreviousDayAsTheBackup) {
    Load();
    player->playerTotalGold = 10;
    EndTheDay();
    // The backup is taken from what the store held before the day end wrote to it, and on the
    // first night that was nothing.
    EXPECT_EQ(store.Backup(), std::vector<SettingsStore::Entry>{}) << "a new game has no day before";
    player->playerTotalGold = 20;
    EndTheDay();
    const std::vector<SettingsStore::Entry> backup = store.Backup();
    auto held = [&](const std::string& key) {
        for (const SettingsStore::Entry& e : backup)
            if (e.key == key) return e.number;
        // No expected value is -1, so a key missing from the backup fails the checks instead of
        // passing as a zero.
        return -1;
    };
    // After the second night the backup holds the first day's 10 gold and day 1, while the store
    // itself has moved on to day 2.
    EXPECT_EQ(held("PlayerTotalGold"), 10);
    EXPECT_EQ(held("CurrentDay"), 1);
    EXPECT_EQ(store.GetInt("CurrentDay"), 2);
}

// Each case is a stored bag as an older build or a damaged file may hold it.
TEST_F(PlayerRecordsTest, ADamagedBagLoadsWhatIsSoundAndNeverWritesPastItsSlots) {
    struct Case {
        const char* name;
        std::string record;
        std::optional<int> size;
        Slots loads;
    };
    // In the first case the size 1 is no bag size, so three entries are raised to 10 slots, and
    // the run of x has too few fields and empties only slot 1. Size 99 is refused as well, and
    // there the twelve entries give twelve slots.
    const std::vector<Case> cases{
        {"more entries than slots", "StoneAxe,1,1000;" + std::string(30, 'x') + ";StonePick,1,1000", 1,
         BagOf({"StoneAxe x1", "-", "StonePick x1"}, 10)},
        {"entries past the stored size are dropped",
         "StoneAxe,1,1000;null;null;null;null;null;null;null;null;null;StonePick,1,1000", 10,
         BagOf({"StoneAxe x1"}, 10)},
        {"too few fields, no name, an unknown name", "StoneAxe,1;,2,1000;Dragon,1,1000;Tomato,2,1000", 10,
         BagOf({"-", "-", "-", "Tomato x2"}, 10)},
        {"a count of 0 or less, or one that overflows",
         "Tomato,0,1000;Tomato,-3,1000;Tomato,99999999999,1000;Tomato,1e3,1000;Tomato,7,1000", 10,
         BagOf({"-", "-", "-", "-", "Tomato x7"}, 10)},
        {"a size above the bags takes the entries",
         "Tomato,1,1000;null;null;null;null;null;null;null;null;null;"
         "null;Corn,1,1000",
         99, BagOf({"Tomato x1"}, 11) + Slots{"Corn x1"}},
        {"the empty record", "", 20, BagOf({}, 20)},
        {"no size stored", "Tomato,1,1000", std::nullopt, BagOf({"Tomato x1"}, 10)},
    };
    for (const Case& c : cases) {
        // Clearing the store keeps an earlier case's size from reaching the case that stores none.
        store.DeleteAll();
        store.SetString("PlayerInventory", c.record);
        if (c.size) store.SetInt("PlayerInventorySize", *c.size);
        Load();
        EXPECT_EQ(Bag(), c.loads) << c.name;
        EXPECT_EQ(player->inventorySize, int(c.loads.size())) << c.name;
    }
}

TEST_F(PlayerRecordsTest, ACansChargesAreHeldToWhatItHolds) {
    // Limits apply in two steps. The record reads 25 as real charges, which the loader then lowers
    // to the can's 10, while 1000 means no charges are stored and the template's own stay.
    store.SetString("PlayerInventory",
                    "StoneCan,1,-4;StoneCan,1,25;StoneCan,1,3;StoneCan,1,1000;StoneAxe,1,5");
    Load();
    auto charges = [&](size_t slot) {
        return player->inventoryList[slot]->GetComponent<WCcharge>()->currentCharges;
    };
    EXPECT_EQ(charges(0), 0);
    EXPECT_EQ(charges(1), 10) << "the stone can holds 10";
    EXPECT_EQ(charges(2), 3);
    EXPECT_EQ(charges(3), 10) << "the marker keeps the template's charges";
    EXPECT_EQ(Bag()[4], "StoneAxe x1") << "an item without charges ignores the field";
}

TEST_F(PlayerRecordsTest, StoredValuesOfTheWrongKindKeepTheScenes) {
    // Numbers are stored as text here and text as numbers. Even "3", which could be read as a day,
    // is not converted, so the day stays 1 and the gold stays at the scene's 500.
    store.SetString("CurrentDay", "3");
    store.SetString("PlayerTotalGold", "lots");
    store.SetInt("WeatherIndex", 2);
    store.SetInt("TotalItemsSold", 4);
    store.SetString("PlacePlayerPenalty", "1");
    Load();
    EXPECT_EQ(lms->currentDay, 1);
    EXPECT_EQ(lms->weatherLMS, "Summer");
    EXPECT_EQ(player->playerTotalGold, 500);
    EXPECT_EQ(lms->soldItems, "");
    EXPECT_FALSE(save->GetPlayerPenalty());
}

}  // namespace
}  // namespace furrow::testing
