/*
 * Exercises the storage-box screen, which moves units between a box's list and the player's
 * inventory, and the placed box itself. A move takes three steps: a tap selects a side and an
 * entry, a frame sets the slider's maximum from the stack and the room opposite, and the take or
 * keep button moves the chosen amount. The screen object is shared by the boxes, so its selection
 * outlives a closing and is read against whichever list is attached next. Several tests add up the
 * units on both sides to show that none are lost or made.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "StorageBoxFixture.hpp"

namespace furrow {
namespace {

using testing::StorageBoxFixture;

class StorageBoxScriptTest : public StorageBoxFixture {
protected:
    // Opens the box, as the player's open-box action does, and lets the screen draw once.
    void Open(StorageBoxInventory& box) {
        box.OpenStorageBox();
        Frames(1);
        // A test that opens its box this way finds only its own taps and button presses in the
        // log.
        sounds->played.clear();
    }
    // Every unit of `itemName` in a list.
    static int Units(const ItemStacks::List& list, const std::string& itemName) {
        // Adds up partial stacks too, so a total can be compared before and after a move however
        // the units were spread. Empty entries give a null stack and are skipped.
        int units = 0;
        for (size_t i = 0; i < list.size(); ++i)
            if (const InventoryItemDescription* s = ItemStacks::StackAt(list, i);
                s && s->itemName == itemName)
                units += s->itemCount;
        return units;
    }
};

TEST_F(StorageBoxScriptTest, TheScreenStartsHiddenAndOpeningPausesTheLevelBehindIt) {
    EXPECT_FALSE(screenObject->activeSelf());
    // The fixture builds the panel with alpha 0, so a value of 1 shows that the screen's own setup
    // ran before it hid itself.
    EXPECT_EQ(screenObject->GetComponent<CanvasGroup>()->alpha, 1);
    StorageBoxInventory& box = Box(20);
    // Called directly, without a frame after it: showing the screen, pausing the level and hiding
    // the HUD all take effect within the call.
    box.OpenStorageBox();
    EXPECT_TRUE(screenObject->activeSelf());
    EXPECT_TRUE(lms->isPaused);
    EXPECT_FALSE(lms->listOfPermanentUIElements[0]->activeSelf());
    EXPECT_EQ(screen->storageInventory.Get(), &box);
    screen->Close();
    EXPECT_FALSE(screenObject->activeSelf());
    EXPECT_FALSE(lms->isPaused);
    EXPECT_TRUE(lms->listOfPermanentUIElements[0]->activeSelf());
    EXPECT_EQ(sounds->played, std::vector<int>{15});
    EXPECT_EQ(screen->storageInventory.Get(), &box) << "the box stays attached until another opens";
}

TEST_F(StorageBoxScriptTest, BothSidesShowTheirListsAndSlotsPastABoxAreLocked) {
    StorageBoxInventory& box = Box(20);
    Keep(box, 2, "Wood", 30);
    Put(0, "Corn", 7);
    Open(box);
    const GameObject& kept = SlotOf(screen->storageBoxSlots, 2);
    EXPECT_EQ(CountText(kept), "30");
    EXPECT_EQ(Holder(SlotOf(screen->storageBoxSlots, 3)), "Empty Slot");
    // A box of 20 slots fills views 0 to 19, so 20 is the first locked one of the forty. For the
    // ten-slot bag it is view 10.
    EXPECT_EQ(Icon(SlotOf(screen->storageBoxSlots, 20)), &lockSprite);
    EXPECT_EQ(Holder(SlotOf(screen->storageBoxSlots, 20)), "Locked. Upgrage inventory bag to use.");
    EXPECT_FALSE(Tappable(SlotOf(screen->storageBoxSlots, 20)));
    EXPECT_EQ(CountText(SlotOf(screen->inventorySlots, 0)), "7");
    EXPECT_EQ(Icon(SlotOf(screen->inventorySlots, 10)), &lockSprite);
}

TEST_F(StorageBoxScriptTest, ATapSelectsItsSideWithASoundAndTheAmountStartsAtZero) {
    StorageBoxInventory& box = Box(20);
    Keep(box, 3, "Wood", 30);
    Open(box);
    // A value other than 0, so that the reset made by the tap can be seen.
    screen->slider->value = 5;
    TapBox(3);
    EXPECT_EQ(screen->selectedListName, "StorageBox");
    EXPECT_EQ(screen->currentSelectedItem, 3);
    EXPECT_EQ(screen->slider->value, 0);
    TapInventory(6);
    EXPECT_EQ(screen->selectedListName, "Inventory");
    EXPECT_EQ(screen->currentSelectedItem, 6);
    EXPECT_EQ(sounds->played, (std::vector<int>{16, 16}));
    Frames(1);
    // Checks all forty views of both sides, because entry 6 exists on each and the marker must
    // appear on the inventory's side alone.
    for (size_t i = 0; i < 40; ++i) {
        EXPECT_EQ(Background(SlotOf(screen->inventorySlots, i)), i == 6 ? &slotSelector : &slotBG) << i;
        EXPECT_EQ(Background(SlotOf(screen->storageBoxSlots, i)), &slotBG) << i;
    }
}

TEST_F(StorageBoxScriptTest, TheRightHandPanelOffersTheMoveOrSaysWhyNot) {
    StorageBoxInventory& box = Box(20);
    Keep(box, 0, "Wood", 30);
    Open(box);

    TapBox(1);
    Frames(1);
    EXPECT_FALSE(ControlsShown());
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(Message(), "Empty Slot");

    TapBox(0);
    Frames(1);
    EXPECT_TRUE(ControlsShown());
    EXPECT_FALSE(MessageShown());
    // A single empty entry already counts as room for 999 units, so the 30 units in the selected
    // stack set the limit.
    EXPECT_EQ(screen->slider->maxValue, 30) << "an empty entry counts 999";
    EXPECT_EQ(screen->takeKeepButtonText->text, "Take");

    // The stone stacks are far from full, but wood cannot join them, and with no entry empty there
    // is no room for it.
    for (size_t i = 0; i < 10; ++i) Put(i, "Stone", 1);  // no empty entry, no wood
    Frames(1);
    EXPECT_FALSE(ControlsShown());
    EXPECT_EQ(Message(), "Inventory Full");

    // Both entries hold corn, so the selected stone finds no room here, although the first stack
    // has only one unit.
    StorageBoxInventory& full = Box(2, {8.5f, 3.5f, 0});
    Keep(full, 0, "Corn", 1);
    Keep(full, 1, "Corn", 999);
    Open(full);
    TapInventory(0);
    Frames(1);
    EXPECT_EQ(Message(), "Storage Box Full");
    // Five stones of 999 leave room for 994 more, so the limit is now the single stone that is
    // selected.
    Keep(full, 0, "Stone", 5);  // a stone stack that is not full offers room
    Frames(1);
    EXPECT_TRUE(ControlsShown());
    EXPECT_EQ(screen->takeKeepButtonText->text, "Keep");
    EXPECT_EQ(screen->slider->maxValue, 1) << "the selected stack holds one";
}

TEST_F(StorageBoxScriptTest, TakingFillsTheStackOfItsKindAndStartsANewOneInTheFirstEmptyEntry) {
    StorageBoxInventory& box = Box(20);
    Keep(box, 4, "Wood", 30);
    Put(0, "Stone", 2);
    Put(1, "Wood", 995);
    Put(2, "Corn", 1);
    Open(box);
    // Of the ten units, four bring the wood in slot 1 from 995 to its maximum of 999. The other
    // six start a stack in slot 3, the first empty entry, and 20 stay in the box.
    Move(true, 4, 10);
    EXPECT_EQ(Count(player->inventoryList, 1), 999);
    EXPECT_EQ(Count(player->inventoryList, 3), 6);
    EXPECT_EQ(player->inventoryList[3]->GetComponent<InventoryItemDescription>()->itemName, "Wood");
    EXPECT_EQ(Count(box.storageBoxList, 4), 20);
    // One sound comes from the tap and one from the take button.
    EXPECT_EQ(sounds->played, (std::vector<int>{16, 16}));
    EXPECT_EQ(screen->slider->value, 0);
}

TEST_F(StorageBoxScriptTest, KeepingAWholeStackJoinsTheBoxsStackAndEmptiesTheEntry) {
    StorageBoxInventory& box = Box(20);
    Keep(box, 7, "Corn", 3);
    Put(2, "Corn", 5);
    Open(box);
    // All five units go, so the box's stack grows from 3 to 8 and the inventory entry becomes an
    // empty reference instead of a stack of zero.
    Move(false, 2, 5);
    EXPECT_EQ(Count(box.storageBoxList, 7), 8);
    EXPECT_FALSE(player->inventoryList[2]);
    Frames(1);
    EXPECT_EQ(Message(), "Empty Slot") << "the selection stays on the emptied entry";
}

TEST_F(StorageBoxScriptTest, AMovedWateringCanKeepsItsCharges) {
    StorageBoxInventory& box = Box(20);
    PutCan(0, 3, 4);
    Open(box);
    Move(false, 0, 1);
    // Stops the test if the entry is empty, since the next line reads through it.
    ASSERT_TRUE(box.storageBoxList[0]);
    EXPECT_EQ(box.storageBoxList[0]->GetComponent<WCcharge>()->currentCharges, 3);
    EXPECT_FALSE(player->inventoryList[0]);
}

TEST_F(StorageBoxScriptTest, NoAmountOrAnEmptySelectionMovesNothing) {
    StorageBoxInventory& box = Box(20);
    Keep(box, 0, "Wood", 30);
    Open(box);
    TapBox(0);
    Frames(1);
    // First refusal: a valid stack is selected, but no amount is chosen. The second, below, has an
    // amount but an empty entry, and the press still sets the slider back to 0.
    screen->TakeKeepButton();  // the amount is still 0
    TapBox(5);
    Frames(1);
    // Written straight to the slider, because Amount would cap it at the current maximum.
    screen->slider->value = 3;
    screen->TakeKeepButton();
    EXPECT_EQ(Count(box.storageBoxList, 0), 30);
    EXPECT_EQ(Units(player->inventoryList, "Wood"), 0);
    EXPECT_EQ(screen->slider->value, 0);
    EXPECT_EQ(sounds->played, (std::vector<int>{16, 16})) << "only the taps sound";
}

// A stack whose own maximum lies under the room's count (999 per empty entry) needs more entries than
// the other side has: the move stops at the first unit that finds no place, the rest stays where it
// was and no unit is lost.
TEST_F(StorageBoxScriptTest, AMoveStopsAtTheFirstUnitThatFindsNoPlaceAndLosesNothing) {
    StorageBoxInventory& box = Box(1);
    Put(0, "Egg", 30);
    player->inventoryList[0]->GetComponent<InventoryItemDescription>()->maxItemCount = 10;
    Open(box);
    TapInventory(0);
    Frames(1);
    // The slider offers all 30 because the empty entry counts as 999, while a stack of eggs here
    // takes only 10. The move therefore ends with 10 in the box and 20 left behind.
    EXPECT_EQ(screen->slider->maxValue, 30);
    Amount(30);
    screen->TakeKeepButton();
    EXPECT_EQ(Count(box.storageBoxList, 0), 10);
    EXPECT_EQ(Count(player->inventoryList, 0), 20);
    EXPECT_EQ(screen->slider->value, 0);
}

TEST_F(StorageBoxScriptTest, MovingUnitsCountsWhatMovedAndKeepsEveryUnit) {
    // In "FillsTheStacksFirst" the stacks of 18 and 19 out of 20 have room for 3 units, so the
    // other 7 need the empty entry. In "MoreEntriesThanThereAre" two empty entries of 10 take 20
    // of the 30. A stack of 1500 with a maximum of 999 moves 999 and keeps 501, and asking for 9
    // units of a stack of 4 moves 4.
    const struct {
        const char* name;
        int count, maxItemCount, units;
        std::vector<int> destination;  // counts of "Egg" stacks there, -1 an empty entry, 0 another kind
        int moved;
    } cases[] = {
        {"IntoOneEmptyEntry", 30, 999, 30, {-1}, 30},
        {"FillsTheStacksFirst", 10, 20, 10, {18, 0, -1, 19}, 10},
        {"MoreEntriesThanThereAre", 30, 10, 30, {-1, 0, -1}, 20},
        {"NoPlaceAtAll", 5, 10, 5, {0, 10}, 0},
        {"AStackAboveItsMaximum", 1500, 999, 1500, {-1}, 999},
        {"FewerUnitsThanAsked", 4, 999, 9, {-1}, 4},
    };
    for (const auto& c : cases) {
        ItemStacks::List source{Ref<GameObject>(&Stack("Egg", c.count, c.maxItemCount))};
        ItemStacks::List destination;
        // A negative count becomes an empty entry. Zero becomes a stack of one stone, raised from
        // 0 by std::max so that the entry is really taken by another kind.
        for (int held : c.destination)
            destination.push_back(held < 0 ? Ref<GameObject>()
                                           : Ref<GameObject>(&Stack(held == 0 ? "Stone" : "Egg",
                                                                    std::max(held, 1), c.maxItemCount)));
        const int before = Units(destination, "Egg");
        const int moved =
            StorageBoxScript::MoveUnits(source, 0, destination, c.units, [this](const GameObject& s) {
                // The new stack starts at zero and MoveUnits adds the units to it. Any other
                // starting count would upset the totals checked below.
                GameObject& copy = Stack("Egg", 0, s.GetComponent<InventoryItemDescription>()->maxItemCount);
                return &copy;
            });
        EXPECT_EQ(moved, c.moved) << c.name;
        EXPECT_EQ(Units(destination, "Egg"), before + c.moved) << c.name;
        EXPECT_EQ(Units(source, "Egg"), c.count - c.moved) << c.name;
        // The source entry must be empty exactly when the whole stack moved; after a partial move
        // it still refers to the rest.
        EXPECT_EQ(source[0].Get() == nullptr, c.count == c.moved)
            << c.name << ": emptied once nothing is left";
    }
}

// The selection stays as the screen's last use left it, on either side.
TEST_F(StorageBoxScriptTest, TheSelectionCarriesOverToTheNextBoxOpened) {
    StorageBoxInventory& first = Box(20);
    StorageBoxInventory& second = Box(20, {8.5f, 3.5f, 0});
    Keep(second, 6, "Wood", 4);
    Open(first);
    // Entry 6 of the first box is empty, so what carries over is just the side and the index. In
    // the second box the same index finds four units of wood, and the slider's maximum becomes 4
    // without another tap.
    TapBox(6);
    screen->Close();
    Open(second);
    EXPECT_EQ(screen->selectedListName, "StorageBox");
    EXPECT_EQ(screen->currentSelectedItem, 6);
    EXPECT_TRUE(ControlsShown());
    EXPECT_EQ(screen->slider->maxValue, 4);
    EXPECT_EQ(Background(SlotOf(screen->storageBoxSlots, 6)), &slotSelector);
}

// A box with fewer slots than the one before: the carried selection lies past its list and reads as
// no selection; nothing is marked, nothing moves.
TEST_F(StorageBoxScriptTest, ASelectionPastTheEndOfAShorterBoxReadsAsNone) {
    StorageBoxInventory& big = Box(20);
    StorageBoxInventory& small = Box(5, {8.5f, 3.5f, 0});
    Keep(big, 15, "Wood", 30);
    Open(big);
    // Index 15 is valid in the box of 20 slots but lies past the end of the box of 5 opened next.
    TapBox(15);
    screen->Close();
    Open(small);
    EXPECT_EQ(Message(), "Empty Slot");
    EXPECT_FALSE(ControlsShown());
    for (size_t i = 0; i < 40; ++i) EXPECT_EQ(Background(SlotOf(screen->storageBoxSlots, i)), &slotBG) << i;
    screen->slider->value = 3;
    screen->TakeKeepButton();
    // The press must neither read past the shorter list nor reach back into the first box, whose
    // 30 units stay in place.
    EXPECT_EQ(Units(player->inventoryList, "Wood"), 0);
    EXPECT_EQ(Count(big.storageBoxList, 15), 30);
}

TEST_F(StorageBoxScriptTest, ThePlusAndMinusButtonsStepWithinZeroAndTheMaximum) {
    StorageBoxInventory& box = Box(20);
    Keep(box, 0, "Wood", 2);
    Open(box);
    TapBox(0);
    Frames(1);
    // With two units selected, the value starts at 0 and minus leaves it there, plus goes to 1 and
    // 2, a further plus is held at 2, and minus returns to 1.
    const struct {
        bool plus;
        float value;
    } steps[] = {{false, 0}, {true, 1}, {true, 2}, {true, 2}, {false, 1}};
    for (const auto& step : steps) {
        step.plus ? screen->AddItemsButton() : screen->SubtractItemsButton();
        EXPECT_EQ(screen->slider->value, step.value);
    }
    // A full step from 1.6 would pass the maximum of 2, so the value stops at 2.
    screen->slider->value = 1.6f;  // a drag ends between whole units
    screen->AddItemsButton();
    EXPECT_EQ(screen->slider->value, 2);
    Frames(1);
    EXPECT_EQ(screen->itemCount->text, "x 2");
}

TEST_F(StorageBoxScriptTest, EachSideIsArrangedOnItsOwn) {
    StorageBoxInventory& box = Box(4);
    // Orders 3, 1, empty and 3 come out as B, C, A and then the gap: lower orders go first, and of
    // two equal ones the later slot leads.
    Keep(box, 0, "A", 1).order = 3;
    Keep(box, 1, "B", 1).order = 1;
    Keep(box, 3, "C", 1).order = 3;
    Put(0, "Z", 1, 9);
    Put(2, "Y", 1, 2);
    Open(box);
    screen->ArrangeBox();
    EXPECT_EQ(box.storageBoxList[0]->name, "B");
    EXPECT_EQ(box.storageBoxList[1]->name, "C");
    EXPECT_EQ(box.storageBoxList[2]->name, "A");
    EXPECT_FALSE(box.storageBoxList[3]);
    // Arranging the box leaves Z (order 9) ahead of Y (order 2) in the inventory until that side
    // is arranged by its own button.
    EXPECT_EQ(player->inventoryList[0]->name, "Z") << "the inventory keeps its order";
    screen->ArrangeInventory();
    EXPECT_EQ(player->inventoryList[0]->name, "Y");
    EXPECT_EQ(player->inventoryList[1]->name, "Z");
    EXPECT_EQ(sounds->played, (std::vector<int>{16, 16}));
}

TEST_F(StorageBoxScriptTest, TheHeaderCountsStacksAndBlinksWhenTheBagIsFull) {
    StorageBoxInventory& box = Box(20);
    for (size_t i = 0; i < 7; ++i) Put(i, "Stone", 1);
    Open(box);
    EXPECT_EQ(screen->inventoryText->text, "Inventory");
    EXPECT_EQ(screen->inventoryCountText->text, "7/10");
    EXPECT_EQ(screen->inventoryTxtGroup->alpha, 1);
    for (size_t i = 7; i < 10; ++i) Put(i, "Stone", 1);
    Frames(1);
    EXPECT_EQ(screen->inventoryText->text, "Inventory Full");
    // The full bag's count has spaces around the slash, unlike the 7/10 above, and the texts are
    // compared exactly.
    EXPECT_EQ(screen->inventoryCountText->text, "10 / 10");
    // A triangle wave of two seconds: over eight frames of a quarter second it goes once down to 0 and
    // up to 1 (or up and down), a quarter at a time, and comes back to where it began.
    std::vector<float> alphas{screen->inventoryTxtGroup->alpha};
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        alphas.push_back(screen->inventoryTxtGroup->alpha);
    }
    EXPECT_FLOAT_EQ(alphas.front(), alphas.back());
    // The test does not depend on where in the wave the first sample falls, so it searches the
    // samples for the lowest and highest values.
    EXPECT_FLOAT_EQ(*std::min_element(alphas.begin(), alphas.end()), 0);
    EXPECT_FLOAT_EQ(*std::max_element(alphas.begin(), alphas.end()), 1);
    for (size_t i = 1; i < alphas.size(); ++i)
        EXPECT_FLOAT_EQ(std::fabs(alphas[i] - alphas[i - 1]), 0.25f) << i;
}

// The box itself.
TEST_F(StorageBoxScriptTest, ABoxTakesItsCellAndOnlyAnEmptyBoxMayBePickedUp) {
    const Vector3 at{4.5f, 3.5f, 0};
    StorageBoxInventory& box = Box(20, at);
    EXPECT_EQ(At("Walkable", at), block);
    EXPECT_EQ(At("NPCWalkable", at), block);
    auto& interact = *box.gameObject().GetComponent<InteractScript>();
    Keep(box, 9, "Wood", 1);
    // Keep writes straight into the box's list, so a frame has to pass before the interaction flag
    // reflects the contents.
    Frames(1);
    EXPECT_FALSE(interact.canIntereact);
    EXPECT_FALSE(interact.Arm("StonePick")) << "a box that holds anything refuses the pick";
    // Called although Arm refused, to show that the box also checks its contents when struck.
    interact.Strike();  // even a strike that got through leaves it standing
    Frames(1);
    EXPECT_TRUE(box.gameObject().ActiveInHierarchy());
    EXPECT_EQ(At("Walkable", at), block);
}

TEST_F(StorageBoxScriptTest, PickingUpAnEmptyBoxThrowsOutItsItemAndFreesTheCell) {
    const Vector3 at{4.5f, 3.5f, 0};
    StorageBoxInventory& box = Box(20, at);
    GameObject& boxObject = box.gameObject();
    auto& interact = *boxObject.GetComponent<InteractScript>();
    Frames(1);
    ASSERT_TRUE(interact.Arm("StonePick"));
    interact.Strike();
    Frames(1);
    EXPECT_EQ(At("Walkable", at), nullptr);
    EXPECT_EQ(At("NPCWalkable", at), nullptr);
    EXPECT_TRUE(scene->FindGameObjectsWithTag(StorageBoxInventory::kTag).empty()) << "the box is gone";
    std::vector<const GameObject*> thrown;
    // The placed box was created under the name "Box", so it cannot be mistaken for the item it
    // throws out.
    for (const auto& o : scene->objects())
        if (o->name == "StorageBox" && o->ActiveInHierarchy()) thrown.push_back(o.get());
    // Exactly one item may appear, and the lines below read the first element.
    ASSERT_EQ(thrown.size(), 1u);
    const auto& flight = *thrown[0]->GetComponent<BezierCurveMovement>();
    EXPECT_EQ(flight.a, (Vector2{at.x, at.y}));
    // The end of the flight is checked as a range: for a box at (4.5, 3.5) that allows x from 3.5
    // to 5.5 and y from 3 to 4.
    EXPECT_LE(std::fabs(flight.c.x - at.x), 1.0f);
    EXPECT_LE(std::fabs(flight.c.y - at.y), 0.5f);
    EXPECT_FLOAT_EQ(flight.b.x, flight.c.x);
    EXPECT_GE(flight.b.y, at.y + 8);
    EXPECT_LE(flight.b.y, at.y + 10);
}

TEST_F(StorageBoxScriptTest, AFreshlyPlacedBoxIsEmptyWhateverItsTemplateHeld) {
    StorageBoxInventory& box = Box(6);
    Keep(box, 0, "Wood", 5);
    Keep(box, 5, "Corn", 1);
    box.ClearInventory();
    // Clearing empties the entries but keeps all six, because the length of the list is the number
    // of slots the box offers.
    EXPECT_EQ(box.storageBoxList.size(), 6u);
    for (const Ref<GameObject>& entry : box.storageBoxList) EXPECT_FALSE(entry);
}

}  // namespace
}  // namespace furrow
