// The slot filling and selection marking every inventory-like panel shares, seen through the
// sidebar's slots, and the arranging of a list.
#include "InventoryViewsFixture.hpp"
#include "items/InventorySlotView.hpp"
#include "items/InventorySlots.hpp"

namespace furrow {
namespace {

using testing::InventoryViewsFixture;

class InventorySlotsTest : public InventoryViewsFixture {};

TEST_F(InventorySlotsTest, AStackShowsItsIconItsTextAndItsCountOnlyAboveOne) {
    struct Case {
        int count;
        const char* shown;
    };
    // A single item shows no number. All the cases reuse one slot, so each SetInventory also has
    // to replace the count left by the case before.
    const Case cases[] = {{1, ""}, {2, "2"}, {12, "12"}, {999, "999"}};
    Bag(10);
    SidebarInventory& sidebar = Sidebar();
    for (const Case& c : cases) {
        Put(0, "Tomato", c.count);
        sidebar.SetInventory();
        const GameObject& slot = SlotOf(sidebar.inventorySlots, 0);
        EXPECT_EQ(CountText(slot), c.shown) << c.count;
        EXPECT_EQ(Icon(slot), &itemSprite);
        EXPECT_EQ(Holder(slot), "About Tomato");
        EXPECT_TRUE(Tappable(slot));
    }
}

TEST_F(InventorySlotsTest, ATenSlotBagLocksTheOtherThirtyViewsAndEmptyEntriesSaySo) {
    Bag(10);
    Put(3, "Corn", 5);
    SidebarInventory& sidebar = Sidebar();
    sidebar.SetInventory();
    ASSERT_EQ(sidebar.inventorySlots.size(), 40u);
    // The bag has 10 entries and the panel 40 views, so views 0 to 9 mirror the bag and 10 to 39
    // are locked. Slot 3 holds the corn and is skipped. An empty slot still takes taps; a locked
    // one does not.
    for (size_t i = 0; i < 40; ++i) {
        const GameObject& slot = SlotOf(sidebar.inventorySlots, i);
        if (i == 3) continue;
        if (i < 10) {
            EXPECT_EQ(Icon(slot), &transparentSprite) << i;
            EXPECT_EQ(Holder(slot), "Empty Slot") << i;
            EXPECT_TRUE(Tappable(slot)) << i;
        } else {
            EXPECT_EQ(Icon(slot), &lockSprite) << i;
            EXPECT_EQ(Holder(slot), "Locked. Upgrage inventory bag to use.") << i;
            EXPECT_FALSE(Tappable(slot)) << i << ": a locked slot takes no taps";
        }
        EXPECT_EQ(CountText(slot), "") << i;
        EXPECT_FALSE(ChargeBar(slot).activeSelf()) << i;
    }
}

TEST_F(InventorySlotsTest, AWateringCanShowsItsChargesAndEverythingElseHidesTheBar) {
    struct Case {
        int current, max;
        float fill;
    };
    // The fill is current / max, so 3 of 4 gives 0.75. A can with a max of 0 shows an empty bar,
    // where a plain division by zero would give no usable fill. Even at 0 charges the bar itself
    // stays visible.
    const Case cases[] = {{3, 4, 0.75f}, {0, 4, 0}, {4, 4, 1}, {1, 3, 1.0f / 3}, {2, 0, 0}};
    Bag(10);
    SidebarInventory& sidebar = Sidebar();
    const GameObject& slot = SlotOf(sidebar.inventorySlots, 0);
    for (const Case& c : cases) {
        PutCan(0, c.current, c.max);
        sidebar.SetInventory();
        EXPECT_TRUE(ChargeBar(slot).activeSelf()) << c.current << "/" << c.max;
        EXPECT_FLOAT_EQ(ChargeFill(slot), c.fill) << c.current << "/" << c.max;
    }
    Put(0, "TomatoSeeds", 3);
    sidebar.SetInventory();
    EXPECT_FALSE(ChargeBar(slot).activeSelf()) << "a can moved away takes its bar with it";
    PutCan(0, 1, 4);
    // Emptying the entry is a separate way to lose the can: the bar has to go when nothing takes
    // its place, just as when seeds do.
    ItemStacks::Empty(player->inventoryList, 0);
    sidebar.SetInventory();
    EXPECT_FALSE(ChargeBar(slot).activeSelf());
}

TEST_F(InventorySlotsTest, TheEquippedSlotIsMarkedAndSlotsPastTheBagKeepTheirBackground) {
    struct Case {
        int equipped;
        int marked;  // -1: none
    };
    // Slots 0 to 9 exist in the bag, so 9 is the last that can be marked and 10 the first that
    // can't. For an index outside the bag, negative ones included, no slot is marked and all ten
    // get the plain background.
    const Case cases[] = {{0, 0}, {4, 4}, {9, 9}, {10, -1}, {5000, -1}, {-1, -1}};
    Bag(10);
    SidebarInventory& sidebar = Sidebar();
    const Sprite pastTheBag{"untouched"};
    for (const Case& c : cases) {
        for (size_t i = 10; i < 40; ++i)
            InventorySlotView(SlotOf(sidebar.inventorySlots, i)).SetBackground(&pastTheBag);
        player->currentEquipedItem = c.equipped;
        sidebar.SetInventorySelector();
        for (size_t i = 0; i < 40; ++i) {
            // A marked value of -1 equals no slot index, so the slots in the bag are then all
            // expected to be plain.
            const Sprite* expected = i >= 10 ? &pastTheBag : int(i) == c.marked ? &slotSelector : &slotBG;
            EXPECT_EQ(Background(SlotOf(sidebar.inventorySlots, i)), expected) << c.equipped << " slot " << i;
        }
    }
}

TEST_F(InventorySlotsTest, APanelUsesOnlyAsManyViewsAsItsSizeAndTheContainerHolds) {
    Bag(40);
    // Entry 5 is the sixth, just past the five views of this panel. Its view exists in the
    // container, and its text must stay blank although the bag has corn for it.
    Put(5, "Corn", 2);
    SidebarInventory& sidebar = Sidebar(5);
    sidebar.SetInventory();
    EXPECT_EQ(sidebar.inventorySlots.size(), 5u);
    EXPECT_EQ(Holder(*sidebar.container->Child(5)), "") << "a view beyond the panel's size is left alone";
    // Without a container there are no views to prepare, and the result is an empty list.
    EXPECT_TRUE(InventorySlots::Prepare(nullptr, 40).empty());
}

// Stacks named by letters with their sort orders; "." is an empty entry.
struct ArrangeCase {
    // The number beside "." is not used, because no stack is put into that entry.
    std::vector<std::pair<std::string, int>> before;
    std::vector<std::string> after;
};

TEST_F(InventorySlotsTest, ArrangingPutsStacksFirstBySmallestOrderWithEqualOnesSwapped) {
    // Smaller orders come first, negative ones included, and empty entries go to the end. Stacks
    // of equal order come out reversed: A and C, both 3, end as C, A, and four stacks of order 0
    // come out as D, C, B, A. The sort is deliberately checked as not keeping ties in place, so a
    // stable sort would fail here.
    const ArrangeCase cases[] = {
        {{{"A", 3}, {"B", 1}, {"C", 3}}, {"B", "C", "A"}},
        {{{"A", 3}, {".", 0}, {"B", 1}, {".", 0}, {"C", 3}}, {"B", "C", "A", ".", "."}},
        {{{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}}, {"D", "C", "B", "A"}},
        {{{"A", 5}, {"B", -2}, {".", 0}}, {"B", "A", "."}},
        {{{".", 0}, {".", 0}}, {".", "."}},
        {{}, {}},
    };
    for (const ArrangeCase& c : cases) {
        // The bag is sized to the case, down to no entries at all, which Arrange has to accept.
        Bag(int(c.before.size()));
        for (size_t i = 0; i < c.before.size(); ++i)
            if (c.before[i].first != ".") Put(i, c.before[i].first, 1, c.before[i].second);
        InventorySlots::Arrange(player->inventoryList);
        std::vector<std::string> names;
        for (const Ref<GameObject>& entry : player->inventoryList) names.push_back(entry ? entry->name : ".");
        EXPECT_EQ(names, c.after);
    }
}

TEST_F(InventorySlotsTest, ArrangingMovesStacksWholeAndNeverMergesThem) {
    Bag(3);
    Put(0, "Corn", 4, 2);
    Put(2, "Corn", 7, 2);
    InventorySlots::Arrange(player->inventoryList);
    // Two stacks of the same item and order trade places, 7 before 4, and are not joined into one
    // of 11. The gap between them moves to the end, where Count reports -1 for an empty entry.
    EXPECT_EQ(Count(player->inventoryList, 0), 7);
    EXPECT_EQ(Count(player->inventoryList, 1), 4);
    EXPECT_EQ(Count(player->inventoryList, 2), -1);
}

}  // namespace
}  // namespace furrow
