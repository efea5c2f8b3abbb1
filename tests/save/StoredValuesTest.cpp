// The calendar and the player's single values: a missing key, or one holding the other kind of value,
// keeps what the scene set.
#include <gtest/gtest.h>

#include "platform/MemorySettingsStore.hpp"
#include "save/CalendarRecord.hpp"
#include "save/PlayerRecord.hpp"

namespace furrow {
namespace {

// A store in memory stands in for the saved settings, and the readers get the scene's values as
// their fallback. Each test gets a fresh fixture, so it starts with an empty store and writes the
// keys it needs.
class StoredValues : public ::testing::Test {
protected:
    MemorySettingsStore store;
    const CalendarRecord::Calendar scene{3, 0, 1, "Summer"};
};

TEST_F(StoredValues, TheCalendarRoundTripsUnderItsFourKeys) {
    // Every field differs from the fixture's scene calendar, so a read that fell back on any of
    // them would fail the last check.
    const CalendarRecord::Calendar ended{12, 57, 2, "Monsoon"};
    CalendarRecord::Write(store, ended);
    EXPECT_EQ(store.GetInt("CurrentDay"), 12);
    EXPECT_EQ(store.GetInt("TotalDayCount"), 57);
    EXPECT_EQ(store.GetInt("CurrentYear"), 2);
    EXPECT_EQ(store.GetString("WeatherIndex"), "Monsoon");  // the season's name, never a number
    EXPECT_EQ(CalendarRecord::Read(store, scene), ended);
}

TEST_F(StoredValues, ANewGameKeepsTheScenesCalendar) {
    EXPECT_EQ(CalendarRecord::Read(store, scene), scene);
}

TEST_F(StoredValues, EachCalendarValueIsTakenOnItsOwnAndAValueOfTheOtherKindIsIgnored) {
    // Only this key holds the right kind of value, so 40 replaces the scene's 0. The text "12"
    // leaves day 3, the number 2 leaves "Summer", and the missing CurrentYear leaves 1.
    store.SetInt("TotalDayCount", 40);
    store.SetString("CurrentDay", "12");
    store.SetInt("WeatherIndex", 2);
    EXPECT_EQ(CalendarRecord::Read(store, scene), (CalendarRecord::Calendar{3, 40, 1, "Summer"}));
}

TEST_F(StoredValues, GoldAndSoldItemsKeepTheScenesValuesUntilStored) {
    EXPECT_EQ(PlayerRecord::ReadGold(store, 250), 250);
    EXPECT_EQ(PlayerRecord::ReadSoldItems(store, "Carrot"), "Carrot");
    // Gold below 0 is stored and read back as it is, not raised to 0.
    PlayerRecord::WriteGold(store, -5);
    PlayerRecord::WriteSoldItems(store, "Carrot;Fish;Wood");
    EXPECT_EQ(PlayerRecord::ReadGold(store, 250), -5);
    EXPECT_EQ(PlayerRecord::ReadSoldItems(store, ""), "Carrot;Fish;Wood");
    // Overwriting with the other kind brings back the caller's fallback, not the last good value:
    // 250 again, not -5.
    store.SetString("PlayerTotalGold", "lots");
    store.SetInt("TotalItemsSold", 3);
    EXPECT_EQ(PlayerRecord::ReadGold(store, 250), 250);
    EXPECT_EQ(PlayerRecord::ReadSoldItems(store, "Carrot"), "Carrot");
}

TEST_F(StoredValues, OnlyAStoredValueAbove0IsAPenalty) {
    EXPECT_FALSE(PlayerRecord::ReadPenalty(store));  // missing
    PlayerRecord::WritePenalty(store, true);
    EXPECT_EQ(store.GetInt("PlacePlayerPenalty"), 1);
    EXPECT_TRUE(PlayerRecord::ReadPenalty(store));
    PlayerRecord::WritePenalty(store, false);
    EXPECT_EQ(store.GetInt("PlacePlayerPenalty"), 0);
    EXPECT_FALSE(PlayerRecord::ReadPenalty(store));
    // A plain nonzero test would take -3 for a penalty; only numbers above 0 count.
    store.SetInt("PlacePlayerPenalty", -3);
    EXPECT_FALSE(PlayerRecord::ReadPenalty(store));
    store.SetString("PlacePlayerPenalty", "1");
    EXPECT_FALSE(PlayerRecord::ReadPenalty(store));
}

}  // namespace
}  // namespace furrow
