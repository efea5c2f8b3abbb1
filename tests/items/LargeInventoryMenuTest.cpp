/*
 * Exercises the full-size inventory panel in the shared scene: a test fills a bag, acts through a
 * slot's button or one of the menu's own methods, then reads the labels, the player's list and the
 * logged sounds. The equipped index, the list and the sounds change inside the call itself, so
 * they are read at once. The labels and the delete button are redrawn by a frame, so the tests run
 * Frames(1) before reading them. The fixture opens the panel through the sidebar first.
 */
#include "InventoryViewsFixture.hpp"

namespace furrow {
namespace {

using testing::InventoryViewsFixture;

class LargeInventoryMenuTest : public InventoryViewsFixture {
protected:
    LargeInventoryMenuTest() {
        menu = &Large();
        Bag(10);
        Put(0, "StoneHoe", 1, 1);
        Put(1, "Corn", 7, 5);
        Sidebar().OpenLargeInventory();  // as the bag button does; the panel's slots are found now
        // Opening the panel logs a sound of its own, so the log is cleared last and a test sees
        // only the sounds it causes.
        sounds->played.clear();
    }
    bool Tap(size_t i) { return SlotOf(menu->inventorySlots, i).GetComponent<Button>()->Click(); }
    std::string Quantity() const { return menu->itemQuantity->text; }
    std::string Description() const { return menu->itemDescription->text; }
    bool DeleteShown() const { return menu->deleteItemButton->activeSelf(); }
    LargeInventoryMenu* menu = nullptr;
};

TEST_F(LargeInventoryMenuTest, ATapSelectsTheSlotAndASecondTapKeepsIt) {
    Animation("Harvest");  // no condition on what the player is doing here
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Tap(1));
        EXPECT_EQ(player->currentEquipedItem, 1);
    }
    EXPECT_EQ(sounds->played, (std::vector<int>{16, 16}));
}

TEST_F(LargeInventoryMenuTest, TheDetailAreaShowsTheSelectedStackEmptySlotOrNothing) {
    // The bag has slots 0 to 9. Index 4 is inside it but empty and still gets a text, while 10,
    // the first index past the end, reads like 5000, the index that stands for nothing equipped.
    const struct {
        int equipped;
        const Sprite* icon;
        const char* quantity;
        const char* description;
        bool deletable;
    } cases[] = {
        {1, &itemSprite, "x 7", "About Corn", true},      {0, &itemSprite, "x 1", "About StoneHoe", true},
        {4, &transparentSprite, "", "Empty Slot", false}, {5000, &transparentSprite, "", "", false},
        {10, &transparentSprite, "", "", false},
    };
    for (const auto& c : cases) {
        player->currentEquipedItem = c.equipped;
        Frames(1);
        EXPECT_EQ(menu->itemIcon->sprite, c.icon) << c.equipped;
        EXPECT_EQ(Quantity(), c.quantity) << c.equipped;
        EXPECT_EQ(Description(), c.description) << c.equipped;
        EXPECT_EQ(DeleteShown(), c.deletable) << c.equipped;
    }
}

TEST_F(LargeInventoryMenuTest, TheHeaderCountsStacksAndSaysWhenTheBagIsFull) {
    const struct {
        int stacks, size;
        const char* title;
        const char* count;
    } cases[] = {
        {7, 10, "Inventory", "7/10"},
        {10, 10, "Inventory Full", "10/10"},
        {0, 10, "Inventory", "0/10"},
        {39, 40, "Inventory", "39/40"},
    };
    for (const auto& c : cases) {
        // Bag must start over with empty slots: the 0/10 case follows directly on a full bag of
        // ten.
        Bag(c.size);
        for (int i = 0; i < c.stacks; ++i) Put(size_t(i), "Stone", 1);
        Frames(1);
        EXPECT_EQ(menu->inventoryText->text, c.title) << c.stacks << "/" << c.size;
        EXPECT_EQ(menu->inventoryCountText->text, c.count);
    }
}

TEST_F(LargeInventoryMenuTest, DeletingDiscardsTheWholeStackAndLeavesTheEmptySlotSelected) {
    player->currentEquipedItem = 1;
    Frames(1);
    menu->DeteteButton();
    EXPECT_FALSE(player->inventoryList[1]);
    EXPECT_EQ(player->currentEquipedItem, 1);
    EXPECT_EQ(sounds->played, std::vector<int>{16});
    // The delete changed only the data, and this frame brings the labels up to date. The hoe in
    // slot 0 is the one stack left, hence 1/10.
    Frames(1);
    EXPECT_EQ(Description(), "Empty Slot");
    EXPECT_FALSE(DeleteShown()) << "nothing left to delete";
    EXPECT_EQ(menu->inventoryCountText->text, "1/10");
}

TEST_F(LargeInventoryMenuTest, ArrangingKeepsTheSelectedPositionWhateverLiesThereNow) {
    Bag(4);
    Put(0, "A", 1, 3);
    Put(1, "B", 1, 1);
    Put(3, "C", 1, 3);
    // The selection is an index, not a stack. A is selected here, but sorting by order gives B
    // (1), then C and A (both 3, the later slot first), so index 0 ends up on B.
    player->currentEquipedItem = 0;
    menu->Arrange();
    EXPECT_EQ(player->inventoryList[0]->name, "B");
    EXPECT_EQ(player->inventoryList[1]->name, "C");
    EXPECT_EQ(player->inventoryList[2]->name, "A");
    EXPECT_FALSE(player->inventoryList[3]);
    EXPECT_EQ(player->currentEquipedItem, 0);
    EXPECT_EQ(sounds->played, std::vector<int>{16});
    Frames(1);
    EXPECT_EQ(Description(), "About B");
}

TEST_F(LargeInventoryMenuTest, ClosingResumesTheLevelShowsTheHudAndStopsTheRedraw) {
    menu->Close();
    EXPECT_FALSE(largePanel->activeSelf());
    EXPECT_FALSE(lms->isPaused);
    EXPECT_TRUE(lms->listOfPermanentUIElements[0]->activeSelf());
    EXPECT_EQ(sounds->played, std::vector<int>{15});

    // No frame has run since the panel opened, so its count label is still blank. A redraw would
    // fill it in, which makes the blank text proof that none happened.
    Put(2, "Corn", 1);
    Frames(1);
    EXPECT_EQ(menu->inventoryCountText->text, "") << "a hidden panel does not tick";
}

}  // namespace
}  // namespace furrow
