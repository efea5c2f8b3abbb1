/*
 * Checks the rules for inventory lists directly on hand-made lists, without running a frame. An
 * entry is either a reference to a stack or empty, and its index is its place in the bag, so
 * entries are cleared and never removed. Adding units takes two steps: merging into open stacks of
 * the same name, which lowers the carried count, and then placing an object with the remainder in
 * the first empty entry. The caller does both in that order.
 */
#include <limits>

#include "ItemsFixture.hpp"

namespace furrow {
namespace {

using testing::ItemsFixture;
using List = ItemStacks::List;

class ItemStacksTest : public ItemsFixture {};

// Three empty entries give 3 * 999 = 2997, and the stack of 4 out of 5 adds 1. With 5 passed as
// the size of an empty entry, the same list gives 3 * 5 + 1 = 16.
TEST_F(ItemStacksTest, RoomCountsEmptyEntriesAt999AndTheFreePartOfStacksOfTheSameName) {
    const Ref<GameObject> none;
    List list{none, none, none};
    EXPECT_EQ(ItemStacks::Room(list, "Bait"), 2997);  // whatever the item's own maximum (5 here)

    list.push_back(&Stack("Bait", 4, 5));
    EXPECT_EQ(ItemStacks::Room(list, "Bait"), 2998);
    list.push_back(&Stack("Bait", 5, 5));  // full: adds nothing
    EXPECT_EQ(ItemStacks::Room(list, "Bait"), 2998);
    list.push_back(&Stack("Corn", 1, 999));  // another kind: adds nothing
    EXPECT_EQ(ItemStacks::Room(list, "Bait"), 2998);
    // The shop counts empty entries with the offered item's own maximum instead.
    EXPECT_EQ(ItemStacks::Room(list, "Bait", 5), 16);
}

// The free part of the second stack is the largest int plus 5, which overflows before anything is
// summed. Room therefore has to limit both the single difference and the total.
TEST_F(ItemStacksTest, HugeMaximaAndDamagedCountsDoNotOverflow) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // A catalogue may give an item any maximum; a damaged save may give a stack a negative count.
    List list{&Stack("Gem", 0, kMost), &Stack("Gem", -5, kMost), Ref<GameObject>()};
    EXPECT_EQ(ItemStacks::Room(list, "Gem"), kMost) << "more room than an int holds reads as the most";
    InventoryItemDescription& carried = *Stack("Gem", 10).GetComponent<InventoryItemDescription>();
    EXPECT_EQ(ItemStacks::MergeInto(list, carried), 10);
    EXPECT_EQ(Count(list, 0), 10);
}

TEST_F(ItemStacksTest, NamesMatchExactlyAndCaseCounts) {
    List list{&Stack("StoneAxe", 0, 1), &Stack("Tomato", 3)};
    EXPECT_FALSE(ItemStacks::StackToJoin(list, "tomato"));
    // The result is an optional index, so a match at index 0 stays distinct from no match at all.
    EXPECT_EQ(ItemStacks::StackToJoin(list, "Tomato"), 1u);
    EXPECT_EQ(ItemStacks::Room(list, "tomato"), 0);
}

// A pickup of 3 meets a stack of 998 of 999 and an empty entry further on.
TEST_F(ItemStacksTest, UnitsFillTheStackFirstAndTheRestStartsANewStackInTheFirstEmptyEntry) {
    List list{&Stack("Corn", 5), &Stack("Tomato", 998), Ref<GameObject>(), Ref<GameObject>()};
    InventoryItemDescription& pickup = *Stack("Tomato", 3).GetComponent<InventoryItemDescription>();

    // Returns the number of units moved and takes them off the carried record: 999 - 998 = 1 moves
    // and 3 - 1 = 2 remain.
    EXPECT_EQ(ItemStacks::MergeInto(list, pickup), 1);
    EXPECT_EQ(Count(list, 1), 999);
    EXPECT_EQ(pickup.itemCount, 2);
    // Made with a count of 0, because PlaceNewStack sets the count itself. The list then refers to
    // this very object and not to a copy.
    GameObject& fresh = Stack("Tomato", 0);
    ASSERT_TRUE(ItemStacks::PlaceNewStack(list, fresh, pickup.itemCount));
    EXPECT_EQ(list[2].Get(), &fresh);
    EXPECT_EQ(Count(list, 2), 2);
    EXPECT_FALSE(list[3]);
    EXPECT_EQ(Count(list, 0), 5);  // another kind is never touched
}

TEST_F(ItemStacksTest, AWholePickupCanGoIntoOneStack) {
    List list{&Stack("Tomato", 10), Ref<GameObject>()};
    InventoryItemDescription& carried = *Stack("Tomato", 5).GetComponent<InventoryItemDescription>();
    EXPECT_EQ(ItemStacks::MergeInto(list, carried), 5);
    EXPECT_EQ(carried.itemCount, 0);
    EXPECT_EQ(Count(list, 0), 15);
    // Merging on its own never fills an empty entry, so a pickup that fits into an open stack
    // leaves it free.
    EXPECT_FALSE(list[1]);
}

TEST_F(ItemStacksTest, TheEarlierOfTwoOpenStacksFillsFirst) {
    List list{&Stack("Ore", 3, 5), &Stack("Ore", 1, 5)};
    InventoryItemDescription& carried = *Stack("Ore", 4, 5).GetComponent<InventoryItemDescription>();
    // The first stack takes 5 - 3 = 2 units and the second gets the other 2, ending at 1 + 2 = 3.
    ItemStacks::MergeInto(list, carried);
    EXPECT_EQ(Count(list, 0), 5);
    EXPECT_EQ(Count(list, 1), 3);
    EXPECT_EQ(carried.itemCount, 0);
}

TEST_F(ItemStacksTest, AFullListWithoutAFittingStackHasNoRoomAndTakesNothing) {
    List list{&Stack("Ore", 5, 5), &Stack("Corn", 2)};
    InventoryItemDescription& carried = *Stack("Ore", 1, 5).GetComponent<InventoryItemDescription>();
    EXPECT_EQ(ItemStacks::Room(list, "Ore"), 0);
    EXPECT_EQ(ItemStacks::MergeInto(list, carried), 0);
    // Without an empty entry the call reports false, so the caller must check the result before
    // treating the units as stored.
    EXPECT_FALSE(ItemStacks::PlaceNewStack(list, Stack("Ore", 0, 5), 1));
    EXPECT_EQ(carried.itemCount, 1);
}

// Seven units of an item whose stacks hold five: one empty entry offers 999, and a new stack is not capped.
TEST_F(ItemStacksTest, ANewStackTakesEveryRemainingUnitWithoutACap) {
    List list{Ref<GameObject>()};
    EXPECT_EQ(ItemStacks::Room(list, "Bait"), 999);
    ASSERT_TRUE(ItemStacks::PlaceNewStack(list, Stack("Bait", 0, 5), 7));
    EXPECT_EQ(Count(list, 0), 7);
    // The stack now holds 7 out of 5. Its free part counts as 0, not as -2.
    EXPECT_EQ(ItemStacks::Room(list, "Bait"), 0);
}

TEST_F(ItemStacksTest, StacksBeyondTheirMaximumTakeNoMoreAndNeverMerge) {
    List list{&Stack("Bait", 7, 5), &Stack("Bait", 2, 5)};
    EXPECT_EQ(ItemStacks::StackToJoin(list, "Bait"), 1u);
    // Only the second stack counts, with 5 - 2 = 3. If the overfull one counted as -2, the room
    // would come out as 1.
    EXPECT_EQ(ItemStacks::Room(list, "Bait"), 3);
}

TEST_F(ItemStacksTest, TakingTheLastUnitsEmptiesTheEntryAndKeepsEveryPosition) {
    GameObject& seeds = Stack("Seeds", 3);
    List list{&Stack("Corn", 1), &seeds, &Stack("Ore", 2)};
    // The return value is the number of units really taken. Of 3 seeds the first call takes 2; the
    // second asks for 5 and gets the 1 that is left.
    EXPECT_EQ(ItemStacks::TakeUnits(list, 1, 2), 2);
    EXPECT_EQ(Count(list, 1), 1);
    EXPECT_EQ(ItemStacks::TakeUnits(list, 1, 5), 1);
    EXPECT_FALSE(list[1]);
    // The emptied entry stays in the list, so the ore keeps index 2 and any index held elsewhere
    // still points at the same place.
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(Count(list, 0), 1);
    EXPECT_EQ(Count(list, 2), 2);
    EXPECT_EQ(ItemStacks::FirstEmpty(list), 1u);
    EXPECT_EQ(ItemStacks::TakeUnits(list, 1, 1), 0);  // nothing there
    EXPECT_EQ(ItemStacks::TakeUnits(list, 9, 1), 0);  // past the end
}

TEST_F(ItemStacksTest, AnEntryWhoseObjectIsGoneReadsAsEmpty) {
    GameObject& corn = Stack("Corn", 1);
    List list{&corn};
    scene->Destroy(&corn);
    // Destroy only marks the object; the flush carries it out. The list itself is never touched,
    // so it is the reference that must read as empty afterwards.
    scene->FlushDestroys();
    EXPECT_EQ(ItemStacks::StackAt(list, 0), nullptr);
    EXPECT_EQ(ItemStacks::FirstEmpty(list), 0u);
    EXPECT_EQ(ItemStacks::Room(list, "Corn"), 999);
}

}  // namespace
}  // namespace furrow
