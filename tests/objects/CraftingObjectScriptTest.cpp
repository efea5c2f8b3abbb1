// Cauldrons and brewing barrels: loaded equipment works its minutes and shows it, the product drops
// when it is collected, and only free equipment can be picked up again.
#include "objects/CraftingObjectScript.hpp"

#include "PlacedFixture.hpp"
#include "platform/Animator.hpp"
#include "platform/Scene.hpp"
#include "presentation/BezierCurveMovement.hpp"

namespace furrow {
namespace {

// A cauldron template that makes soup of tomatoes in 30 minutes, stew of pumpkins in 60 and has
// nothing to make of water, which takes no time.
class CraftingTest : public testing::PlacedFixture {
protected:
    CraftingTest() {
        Farm([this](Scene& s) {
            GameObject& t = s.CreateTemplate("Cauldron");
            t.tag = CraftingObjectScript::kTag;
            t.AddComponent<Animator>();
            t.AddComponent<InteractScript>().interactableItemsList = {kPick};
            auto& c = t.AddComponent<CraftingObjectScript>();
            // The three lists share an index. outputObjects stops one short, so Water's index 2
            // has a time but falls past the end of the products.
            c.inputNames = {"Tomato", "Pumpkin", "Water"};
            c.outputObjects = {&Item(s, "TomatoSoup"), &Item(s, "PumpkinStew")};
            c.craftingTimeList = {30, 60, 0};
            c.craftingEquipmentOriginalItem = &Item(s, "CauldronItem");
            c.typeOfCraftingObject = "Cauldron";
            cauldron = &t;
        });
    }
    // Loads a fresh scene on each call, so a test that loops starts each round with one cauldron
    // and nothing left over. Load comes first because the builder it runs sets the cauldron
    // pointer.
    CraftingObjectScript& Place() {
        Scene& s = Load();
        return *s.Instantiate(*cauldron, kCell).GetComponent<CraftingObjectScript>();
    }
    // Loads the input as the player's sow event does.
    static void LoadWith(CraftingObjectScript& c, int index) {
        c.indexOfItemBeingCrafted = index;
        // The index must lie within craftingTimeList, here 0 to 2; it is not checked.
        c.craftingMinuteCounter = c.craftingTimeList[size_t(index)];
        c.isOccupied = true;
    }
    // Reads the animator, not the script, so a frame has to pass before a change of state shows.
    // False, false is free; true, true is working; true, false is done and waiting to be
    // collected.
    static std::pair<bool, bool> Looks(const CraftingObjectScript& c) {
        return {c.anim->GetBool("isOccupied"), c.anim->GetBool("isCrafting")};
    }

    GameObject* cauldron = nullptr;
};

TEST_F(CraftingTest, PlacedEquipmentTakesItsCellOnBothMapsAndFindsItsAnimatorAndTheLevelManager) {
    CraftingObjectScript& c = Place();
    EXPECT_EQ(TileOn("Walkable"), block);
    EXPECT_EQ(TileOn("NPCWalkable"), block);
    EXPECT_EQ(c.anim.Get(), c.gameObject().GetComponent<Animator>());
    EXPECT_EQ(c.lms.Get(), lms);
}

TEST_F(CraftingTest, ShowsFreeThenWorkingUntilItsMinutesAreCountedThenDone) {
    CraftingObjectScript& c = Place();
    Frames(1);
    EXPECT_EQ(Looks(c), std::make_pair(false, false));
    LoadWith(c, 0);
    // Frames count no minutes here; the explicit calls do. The look is checked before each count,
    // so the last pass sees 1 minute left and the 30th count reaches 0.
    for (int minute = 0; minute < 30; ++minute) {
        Frames(1);
        ASSERT_EQ(Looks(c), std::make_pair(true, true)) << "after " << minute << " minutes";
        c.CountDownMinute();
    }
    Frames(1);
    EXPECT_EQ(c.craftingMinuteCounter, 0);
    EXPECT_EQ(Looks(c), std::make_pair(true, false));
    c.CountDownMinute();
    EXPECT_EQ(c.craftingMinuteCounter, 0) << "done work counts no further";
}

TEST_F(CraftingTest, AnInputOfNoMinutesIsDoneAtOnce) {
    CraftingObjectScript& c = Place();
    LoadWith(c, 2);
    Frames(1);
    EXPECT_EQ(Looks(c), std::make_pair(true, false));
}

TEST_F(CraftingTest, FreeEquipmentCountsNoMinutes) {
    CraftingObjectScript& c = Place();
    // The counter is set but isOccupied is still false, and that keeps the 5 from falling.
    c.craftingMinuteCounter = 5;
    c.CountDownMinute();
    EXPECT_EQ(c.craftingMinuteCounter, 5);
}

TEST_F(CraftingTest, CollectingDropsTheProductAroundTheEquipmentAndFreesIt) {
    CraftingObjectScript& c = Place();
    LoadWith(c, 1);
    // Skips the 60 minutes LoadWith has just set, so the work counts as done.
    c.craftingMinuteCounter = 0;
    c.PushOutCraftedItem();
    EXPECT_EQ(CopiesOf("PumpkinStew"), 1);
    EXPECT_EQ(CopiesOf("TomatoSoup"), 0);
    // The newest object is last in the list. Its name is asserted before its components are read,
    // because those lookups are dereferenced unchecked.
    const GameObject& drop = *engine.activeScene()->objects().back();
    ASSERT_EQ(drop.name, "PumpkinStew");
    EXPECT_TRUE(drop.activeSelf());
    EXPECT_EQ(drop.GetComponent<InventoryItemDescription>()->itemCount, 1) << "one unit, to join the bag";
    const auto& flight = *drop.GetComponent<BezierCurveMovement>();
    EXPECT_TRUE(flight.startMovement);
    EXPECT_EQ(flight.a, kCell.XY());
    EXPECT_LE(std::abs(flight.c.x - kCell.x), 1);
    EXPECT_LE(std::abs(flight.c.y - kCell.y), 0.5f);
    EXPECT_GE(flight.b.y, kCell.y + 8);
    EXPECT_FALSE(c.isOccupied);
    EXPECT_EQ(c.indexOfItemBeingCrafted, 0);
    EXPECT_EQ(c.craftingMinuteCounter, 0);
    Frames(1);
    EXPECT_EQ(Looks(c), std::make_pair(false, false));
}

TEST_F(CraftingTest, AnInputWithoutAProductIsEmptiedWithoutADrop) {
    // With two products, 2 is the first index past the end, 7 is far past it and -1 lies below the
    // list.
    for (int index : {2, 7, -1}) {
        SCOPED_TRACE(index);
        CraftingObjectScript& c = Place();
        // Set by hand, since LoadWith would use 7 and -1 to index craftingTimeList.
        c.isOccupied = true;
        c.indexOfItemBeingCrafted = index;
        const size_t before = engine.activeScene()->objects().size();
        c.PushOutCraftedItem();
        EXPECT_EQ(engine.activeScene()->objects().size(), before);
        EXPECT_FALSE(c.isOccupied);
        EXPECT_EQ(c.indexOfItemBeingCrafted, 0);
    }
}

TEST_F(CraftingTest, FreeEquipmentIsPickedUpItsItemThrownOutAndItsCellFreed) {
    CraftingObjectScript& c = Place();
    Frames(1);
    StrikeWithPick(c.gameObject());
    Frames(2);
    EXPECT_EQ(CopiesOf("Cauldron"), 0);
    EXPECT_EQ(CopiesOf("CauldronItem"), 1);
    EXPECT_EQ(TileOn("Walkable"), nullptr);
    EXPECT_EQ(TileOn("NPCWalkable"), nullptr);
}

TEST_F(CraftingTest, WorkingOrDoneEquipmentCannotBePickedUp) {
    // 12 is work in progress, 0 is work done but not collected; both replace the 30 that LoadWith
    // sets for tomatoes.
    for (int minutesLeft : {12, 0}) {
        SCOPED_TRACE(minutesLeft);
        CraftingObjectScript& c = Place();
        LoadWith(c, 0);
        c.craftingMinuteCounter = minutesLeft;
        // LoadWith does not touch the InteractScript; a frame has to run for canIntereact to
        // follow the loaded state.
        Frames(1);
        auto* interact = c.gameObject().GetComponent<InteractScript>();
        EXPECT_FALSE(interact->canIntereact);
        // The same tool picks up free equipment, so the refusal comes from the state and not from
        // the tool.
        EXPECT_FALSE(interact->Arm(kPick));
        Frames(2);
        EXPECT_EQ(CopiesOf("Cauldron"), 1);
        EXPECT_EQ(TileOn("Walkable"), block);
    }
}

}  // namespace
}  // namespace furrow
