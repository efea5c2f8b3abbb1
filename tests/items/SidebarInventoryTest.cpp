/*
 * Exercises the inventory strip shown during play: taps go through the slots' buttons and change
 * the player's equipped index, while a frame redraws the slots from the player's list. Index 5000
 * means that nothing is equipped. The last test follows the way from the strip to the large panel,
 * which pauses the level.
 */
#include "InventoryViewsFixture.hpp"

namespace furrow {
namespace {

using testing::InventoryViewsFixture;

class SidebarInventoryTest : public InventoryViewsFixture {
protected:
    SidebarInventoryTest() {
        Large();
        Bag(10);
        Put(0, "StoneHoe", 1);
        Put(1, "Corn", 3);
        sidebar = &Sidebar();
    }
    // A tap on the slot's button, as the UI delivers it.
    bool Tap(size_t i) { return SlotOf(sidebar->inventorySlots, i).GetComponent<Button>()->Click(); }
    SidebarInventory* sidebar = nullptr;
};

TEST_F(SidebarInventoryTest, ATapEquipsTheSlotAndASecondTapUnequipsIt) {
    // Tapping 1 twice gives 1, then 5000. Going from 0 to 1 switches directly, with no unequip
    // between. Slot 4 is empty, yet it can be equipped and released like the others.
    const struct {
        size_t slot;
        int equipped;
    } taps[] = {{1, 1}, {1, 5000}, {0, 0}, {1, 1}, {4, 4}, {4, 5000}};
    for (const auto& tap : taps) {
        EXPECT_TRUE(Tap(tap.slot));
        EXPECT_EQ(player->currentEquipedItem, tap.equipped) << "after a tap on " << tap.slot;
    }
    EXPECT_EQ(sounds->played, std::vector<int>(6, 16));
}

TEST_F(SidebarInventoryTest, TapsDuringAnActionAnimationAreIgnoredWithoutASound) {
    const struct {
        const char* animation;
        bool taken;
    } cases[] = {{"Idle", true}, {"Running", true}, {"CutHoeTill", false},
                 {"Sow", false}, {"Water", false},  {"Harvest", false},
                 {"", false}};
    for (const auto& c : cases) {
        // Reset for each case because a second tap on slot 2 would unequip it: without this, the
        // tap under "Running" would undo the one under "Idle".
        player->currentEquipedItem = 5000;
        sounds->played.clear();
        Animation(c.animation);
        Tap(2);
        EXPECT_EQ(player->currentEquipedItem, c.taken ? 2 : 5000) << c.animation;
        EXPECT_EQ(sounds->played.size(), c.taken ? 1u : 0u) << c.animation;
    }
}

TEST_F(SidebarInventoryTest, ALockedSlotTakesNoTap) {
    // Slot 10 is the first one past the ten-slot bag; the frame runs the redraw before the tap.
    Frames(1);
    EXPECT_FALSE(Tap(10));
    EXPECT_EQ(player->currentEquipedItem, 5000);
}

TEST_F(SidebarInventoryTest, EachTickRedrawsTheSlotsMarksTheSelectionAndSizesTheStrip) {
    player->currentEquipedItem = 1;
    Frames(1);
    EXPECT_EQ(CountText(SlotOf(sidebar->inventorySlots, 1)), "3");
    EXPECT_EQ(Background(SlotOf(sidebar->inventorySlots, 1)), &slotSelector);
    EXPECT_EQ(sidebar->containerTransform->sizeDelta, (Vector2{60, 600}));

    // The length of the list is the size of the bag. The strip grows by 60 per slot, from 600 for
    // ten to 1200 for twenty, and slot 15 becomes tappable.
    player->inventoryList.resize(20);  // a bigger bag
    player->inventoryList[1]->GetComponent<InventoryItemDescription>()->itemCount = 1;
    Frames(1);
    // A single unit shows no number.
    EXPECT_EQ(CountText(SlotOf(sidebar->inventorySlots, 1)), "");
    EXPECT_TRUE(Tappable(SlotOf(sidebar->inventorySlots, 15)));
    EXPECT_EQ(sidebar->containerTransform->sizeDelta, (Vector2{60, 1200}));
}

TEST_F(SidebarInventoryTest, OpeningTheLargeInventoryPausesTheLevelHidesTheHudAndStopsTheWalk) {
    player->wayPoints = std::vector<Vector3>{{1, 2, 0}};
    moveTarget->SetActive(true);
    sidebar->OpenLargeInventory();
    EXPECT_TRUE(largePanel->activeSelf());
    EXPECT_TRUE(lms->isPaused);
    EXPECT_FALSE(lms->listOfPermanentUIElements[0]->activeSelf());
    EXPECT_FALSE(player->wayPoints.has_value());
    EXPECT_FALSE(moveTarget->activeSelf());
    EXPECT_EQ(sounds->played, std::vector<int>{16});
}

}  // namespace
}  // namespace furrow
