// The inventory on the real level, headless: a tap on the sidebar equips a slot; the bag button opens
// the paused large inventory, where a slot is selected, its stack deleted and the list arranged; the
// close button gives the level back. Every step is pressed by its button's path, as a player taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioRun.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

// Drives the inventory screens through one scripted run of 62 frames and checks the state after
// each stage. SetUpTestSuite writes the bag, then presses one button every ten frames and dumps
// shortly after the stages under test; the dumps are read into a vector that the tests index by
// Moment. The presses build on each other: the slot equipped in the sidebar is the one the opened
// screen details, and the slot selected there is the one deleted and kept through arranging. The
// tests themselves only read.
constexpr const char* kPanel = "InventoryScreen/LargeInventory/Panel";

class InventoryScenario : public ::testing::Test {
protected:
    // The run must exist before the script is put together, because Dump asks it for the file
    // paths.
    static void SetUpTestSuite() {
        run = new ScenarioRun;
        const std::string panel = kPanel;
        // The kit's stacks in a shuffled bag, so arranging has work to do.
        const std::string script =
            "2 set Player:PlayerScript.inventoryList=[\"PotatoSeeds\", null, \"StoneAxe\", \"WoddenHoe\", "
            "null, "
            "\"TomatoSeeds\", \"StonePick\", \"WoddenCan\", null, null]\n"
            "10 press HUD/Sidebar/Viewport/Container/Slot5\n" +
            Dump(11, "sidebar") + "20 press HUD/BagButton\n" + Dump(22, "open") + "30 press " + panel +
            "/Grid/Slot2\n" + "40 press " + panel + "/Detail/DeleteButton\n" + Dump(41, "deleted") +
            "50 press " + panel + "/ArrangeButton\n" + Dump(51, "arranged") + "60 press " + panel +
            "/CloseButton\n" + Dump(61, "closed");
        // The last dump is at frame 61, counted from 0, so 62 frames are needed. The files are
        // then read in the order of Moment, since each enumerator is used as an index into dumps;
        // a new stage has to go at the same place in both.
        ASSERT_TRUE(run->Play("MainLevel", script, 62));
        for (const char* name : {"sidebar", "open", "deleted", "arranged", "closed"})
            dumps.push_back(ScenarioRun::ReadDump(run->File(std::string(name) + ".json")));
    }
    static void TearDownTestSuite() {
        delete run;
        dumps.clear();
    }
    // Builds the script line that requests a dump; the file's base name must match the one in the
    // setup's reading loop.
    static std::string Dump(int frame, const std::string& name) {
        return std::to_string(frame) + " dump " + run->File(name + ".json") + "\n";
    }
    enum Moment { kSidebar, kOpen, kDeleted, kArranged, kClosed };
    static const json& Player(Moment m) { return ScenarioRun::Fields(dumps[m], "Player", "PlayerScript"); }
    static int Equipped(Moment m) { return Player(m)["currentEquipedItem"].get<int>(); }
    // Flattens the bag to names with "." for an empty slot, so that one comparison checks both the
    // contents and the positions.
    static std::vector<std::string> Bag(Moment m) {
        std::vector<std::string> names;
        for (const json& entry : Player(m)["inventoryList"])
            names.push_back(entry.is_null() ? "." : entry.get<std::string>());
        return names;
    }
    // The path is relative to the large inventory's panel.
    static std::string Text(Moment m, const std::string& path) {
        return ScenarioRun::Fields(dumps[m], std::string(kPanel) + "/" + path, "Label")["text"]
            .get<std::string>();
    }
    static bool Paused(Moment m) {
        return ScenarioRun::Fields(dumps[m], "LevelManager", "LevelManagerScript")["isPaused"].get<bool>();
    }

    static inline ScenarioRun* run = nullptr;
    static inline std::vector<json> dumps;
};

TEST_F(InventoryScenario, ASidebarTapEquipsTheSlot) {
    // The number in a slot's object name is its index in the bag, from 0: Slot5 is TomatoSeeds in
    // the shuffled list.
    EXPECT_EQ(Equipped(kSidebar), 5);
    EXPECT_EQ(ScenarioRun::Fields(dumps[kSidebar], "HUD/Sidebar/Viewport/Container/Slot5", "Image")["sprite"],
              "ui/slot_small_selected");
}

TEST_F(InventoryScenario, TheBagButtonOpensThePausedLargeInventoryOverAHiddenHud) {
    EXPECT_TRUE(ScenarioRun::Active(dumps[kOpen], "InventoryScreen/LargeInventory"));
    EXPECT_TRUE(Paused(kOpen));
    EXPECT_FALSE(ScenarioRun::Active(dumps[kOpen], "HUD/Sidebar"));
    EXPECT_TRUE(
        ScenarioRun::Fields(dumps[kOpen], "UIMaster", "UIMasterScript")["inventoryOpened"].get<bool>());
    EXPECT_EQ(Text(kOpen, "Title"), "Inventory");
    // Six of the ten entries in the shuffled list are not null.
    EXPECT_EQ(Text(kOpen, "Count"), "6/10");
    EXPECT_EQ(Text(kOpen, "Detail/Quantity"), "x 5") << "the five seeds equipped from the sidebar";
    // Slot12 lies beyond the bag's ten slots, 0 to 9, so the grid shows it as locked.
    EXPECT_EQ(ScenarioRun::Fields(dumps[kOpen], std::string(kPanel) + "/Grid/Slot12/Description",
                                  "InventoryItemDescriptionText")["itemDescription"],
              "Locked. Upgrage inventory bag to use.");
}

TEST_F(InventoryScenario, DeletingTheSelectedStackLeavesAnEmptySelectedSlot) {
    // Selecting a slot in the grid also equips it: the press on Slot2 moved the index from 5 to 2.
    EXPECT_EQ(Equipped(kDeleted), 2);
    // Deleting empties slot 2, which held StoneAxe, without closing the gap; the other stacks keep
    // their slots.
    EXPECT_EQ(Bag(kDeleted), (std::vector<std::string>{"PotatoSeeds", ".", ".", "WoddenHoe", ".",
                                                       "TomatoSeeds", "StonePick", "WoddenCan", ".", "."}));
    EXPECT_EQ(Text(kDeleted, "Detail/Description"), "Empty Slot");
    EXPECT_EQ(Text(kDeleted, "Count"), "5/10");
    // With nothing left in the selected slot there is nothing to delete, so the button is hidden.
    EXPECT_FALSE(ScenarioRun::Active(dumps[kDeleted], std::string(kPanel) + "/Detail/DeleteButton"));
}

TEST_F(InventoryScenario, ArrangingSortsTheStacksToTheFrontAndTheSelectionKeepsItsPlace) {
    EXPECT_EQ(Bag(kArranged), (std::vector<std::string>{"WoddenHoe", "WoddenCan", "StonePick", "TomatoSeeds",
                                                        "PotatoSeeds", ".", ".", ".", ".", "."}));
    // The selection is an index and does not follow a stack. Slot 2 was empty before arranging and
    // now holds StonePick, so the detail text must change with it.
    EXPECT_EQ(Equipped(kArranged), 2);
    // rfind with position 0 can match only at the start, so this checks the beginning of the
    // description and leaves the rest free.
    EXPECT_EQ(Text(kArranged, "Detail/Description").rfind("A sturdy stone pickaxe", 0), 0u)
        << Text(kArranged, "Detail/Description");
}

TEST_F(InventoryScenario, ClosingGivesTheLevelBack) {
    EXPECT_FALSE(ScenarioRun::Active(dumps[kClosed], "InventoryScreen/LargeInventory"));
    EXPECT_FALSE(Paused(kClosed));
    EXPECT_TRUE(ScenarioRun::Active(dumps[kClosed], "HUD/Sidebar"));
    EXPECT_FALSE(
        ScenarioRun::Fields(dumps[kClosed], "UIMaster", "UIMasterScript")["inventoryOpened"].get<bool>());
}

}  // namespace
}  // namespace furrow
