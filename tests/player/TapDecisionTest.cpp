// A tap chooses how the character walks up to the tapped cell, and the arrival acts on what is there.
#include "TapFixture.hpp"
#include "items/SeedsScript.hpp"

namespace furrow {
namespace {

using testing::TapFixture;

// Both hints are compared whole with the message on screen, so a change to the game's wording has
// to be repeated here.
constexpr const char* kRefillHint = "Equip watering can and click on white square to refill";
constexpr const char* kFishingHint =
    "(i) Place fish trap (ii) Add bait (iii) Return next day to gather trapped fish";

// The expected outcome of a tap. ExpectApproach tells the walking outcomes apart by two facts: the
// cell where the path ends, and whether the target cell holds a tile afterwards.
enum class Approach {
    Beside,            // stops next to the cell, which is left free
    BesideKeepsBlock,  // stops next to the cell, which stays blocked (a tree's)
    Plain,             // walks onto the cell, or beside it when it is blocked, leaving the map as it was
    Potion,            // no walk: the potion is drunk
};

// One row of the tables below, filled in by position. Since count comes before farmable, a row
// that sets farmable must write the count as well, as in "1, false".
struct ApproachCase {
    const char* what;
    const char* type;  // of the equipped item; empty: nothing equipped
    const char* name;
    char target;  // a letter of the default farm
    bool onFarm;
    Approach approach;
    int count = 1;         // of the equipped item
    bool farmable = true;  // false: the target cell is marked as ground that cannot be farmed
};

class TapDecisionTest : public TapFixture {
protected:
    // True when the larger of the two axis distances is exactly 1. Diagonal neighbours count, so
    // (3, 4) and (4, 5) are adjacent, but a cell is not next to itself.
    bool IsNextTo(Cell a, Cell b) const { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) == 1; }

    // Runs one row: it builds a fresh farm, makes a single tap and judges the planned path without
    // walking it. The potion and the player's own cell are dealt with first, because neither
    // leaves a path to inspect.
    void ExpectApproach(const ApproachCase& c) {
        SCOPED_TRACE(c.what);
        // Reloading for every row keeps a tile left behind by one approach from blocking the next
        // row's path.
        LoadFarm();
        // An empty type string leaves the player with nothing equipped.
        if (*c.type) Equip(c.type, c.name, c.count);
        player->playerIsOnFarm = c.onFarm;
        // With 4 energy and a potion worth 5, the energy reads 9 if the potion was drunk and 4 if
        // it was not.
        player->playerCurrentEnergy = 4;
        player->energyPotionPts = 5;
        const Cell target = Where(c.target);
        if (!c.farmable) nonFarmable->SetTile(target, block);
        // Recorded before the tap, because the approach itself may place or remove a tile on the
        // target.
        const bool blocked = walkable->HasTile(target);
        ClickWorld(CellCentre(target));
        if (c.approach == Approach::Potion) {
            EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 9);
            EXPECT_FALSE(player->wayPoints);
            EXPECT_FALSE(player->endPosObject->activeSelf());
            return;
        }
        EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 4) << "nothing drunk";
        // The player already stands there, so the path is finished within the tap's own frame and
        // no last waypoint is left to examine.
        if (target == Where('@')) {
            EXPECT_FALSE(player->wayPoints) << "the walk onto the player's own cell is over at once";
            return;
        }
        ASSERT_TRUE(player->wayPoints) << "a path";
        ASSERT_FALSE(player->wayPoints->empty());
        // The last waypoint tells where the walk will end, so the frames of the walk need not be
        // run.
        const Cell end = walkable->WorldToCell(player->wayPoints->back());
        switch (c.approach) {
            // The search treats the target as blocked and frees it afterwards. Both halves are
            // checked, since a tile left behind would close the cell to later walks.
            case Approach::Beside:
                EXPECT_TRUE(IsNextTo(end, target));
                EXPECT_FALSE(walkable->HasTile(target)) << "the cell is free after the search";
                break;
            case Approach::BesideKeepsBlock:
                EXPECT_TRUE(IsNextTo(end, target));
                EXPECT_TRUE(walkable->HasTile(target)) << "the cell stays blocked";
                break;
            case Approach::Plain:
                // A cell that was already blocked, such as the rock's, turns a plain walk into one
                // that ends next to it.
                if (blocked)
                    EXPECT_TRUE(IsNextTo(end, target));
                else
                    EXPECT_EQ(end, target);
                EXPECT_EQ(walkable->HasTile(target), blocked) << "the map is as it was";
                break;
            // Handled by the early return above; the label keeps the switch complete over the
            // enum.
            case Approach::Potion:
                break;
        }
    }
};

TEST_F(TapDecisionTest, WhatIsHeldAndWhatLiesOnTheCellChooseTheApproach) {
    constexpr bool farm = true, away = false;
    using enum Approach;
    // Neighbouring rows mostly change one condition, so a failure points at the rule that broke. A
    // ripe crop wins over the item in hand: hoe and seeds both stop beside it, and so does an
    // empty hand, even off the farm. A fruit tree is likewise approached with anything in hand, on
    // or off the farm, whereas the axe needs the farm to pick a tree. The can with a count of 0
    // gets a plain walk although its target is dry soil.
    const ApproachCase cases[] = {
        // Tilling.
        {"a hoe on open ground", "Hoe", "WoddenHoe", '.', farm, Beside},
        {"a hoe off the farm", "Hoe", "WoddenHoe", '.', away, Plain},
        {"a hoe where nothing may be farmed", "Hoe", "WoddenHoe", '~', farm, Plain},
        {"a hoe on soil already tilled", "Hoe", "WoddenHoe", 't', farm, Plain},
        {"a hoe on a ripe crop harvests", "Hoe", "WoddenHoe", 'r', farm, Beside},
        // Sowing and fertilizing.
        {"seeds on tilled soil", "Seeds", "TomatoSeeds", 't', farm, Beside},
        {"seeds on soil with a crop", "Seeds", "TomatoSeeds", 'c', farm, Plain},
        {"seeds on a ripe crop harvest it", "Seeds", "TomatoSeeds", 'r', farm, Beside},
        {"seeds on open ground", "Seeds", "TomatoSeeds", '.', farm, Plain},
        {"seeds off the farm", "Seeds", "TomatoSeeds", 't', away, Plain},
        {"fertilizer on tilled soil", "Fertilizer", "Fertilizer", 't', farm, Beside},
        {"fertilizer on fertilized soil", "Fertilizer", "Fertilizer", 'f', farm, Plain},
        {"fertilizer on soil with a crop", "Fertilizer", "Fertilizer", 'c', farm, Plain},
        // Watering.
        {"a watering can on dry soil", "WateringCan", "WoddenCan", 't', farm, Beside},
        {"a watering can on watered soil", "WateringCan", "WoddenCan", 'w', farm, Plain},
        {"a watering can on open ground", "WateringCan", "WoddenCan", '.', farm, Plain},
        {"a watering can off the farm", "WateringCan", "WoddenCan", 't', away, Plain},
        {"a watering can counted empty", "WateringCan", "WoddenCan", 't', farm, Plain, 0},
        // Harvesting, with anything in hand and anywhere.
        {"nothing in hand on a ripe crop", "", "", 'r', farm, Beside},
        {"a ripe crop off the farm", "", "", 'r', away, Beside},
        {"a crop not ripe yet", "", "", 'c', farm, Plain},
        // Felling and shaking: the tree's cell stays its own.
        {"an axe on a tree", "Axe", "StoneAxe", 'T', farm, BesideKeepsBlock},
        {"an axe on a tree off the farm", "Axe", "StoneAxe", 'T', away, Plain},
        {"an axe on open ground", "Axe", "StoneAxe", '.', farm, Plain},
        {"anything on a fruit tree", "", "", 'A', farm, BesideKeepsBlock},
        {"a fruit tree off the farm", "Hoe", "WoddenHoe", 'A', away, BesideKeepsBlock},
        // The pick, anywhere.
        {"a pick on a stone", "Pick", "StonePick", 's', away, Beside},
        {"a pick on tilled soil", "Pick", "StonePick", 't', farm, Beside},
        {"a pick on a crop", "Pick", "StonePick", 'c', farm, Beside},
        {"a pick on a torch", "Pick", "StonePick", 'x', farm, Beside},
        {"a pick on a rock, whose cell is blocked", "Pick", "StonePick", 'o', farm, Plain},
        {"a pick on open ground", "Pick", "StonePick", '.', farm, Plain},
        // Placing.
        {"a torch on open ground", "Torch", "Torch", '.', farm, Beside},
        {"a torch off the farm", "Torch", "Torch", '.', away, Plain},
        {"a torch on a stone", "Torch", "Torch", 's', farm, Plain},
        {"a storage box on open ground", "StorageBox", "StorageBox", '.', farm, Beside},
        {"a cauldron on open ground", "Cauldron", "Cauldron", '.', farm, Beside},
        {"a brewing barrel on open ground", "BrewingBarrel", "BrewingBarrel", '.', farm, Beside},
        {"a brewing barrel where nothing may be farmed", "BrewingBarrel", "BrewingBarrel", '~', farm, Plain},
        // Counters and the well are walked to.
        {"a stall at the market", "", "", 'h', away, Plain},
        {"the selling crate", "Hoe", "WoddenHoe", '$', farm, Plain},
        {"the well", "", "", 'W', farm, Plain},
        {"the bag table at the market", "", "", 'b', away, Plain},
        // The player itself.
        {"an energy potion on the player", "Potion", "EnergyPotion", '@', farm, Potion},
        {"an energy potion off the farm", "Potion", "EnergyPotion", '@', away, Potion},
        {"another potion on the player", "Potion", "Tonic", '@', farm, Plain},
        {"an energy potion on open ground", "Potion", "EnergyPotion", '.', farm, Plain},
    };
    for (const ApproachCase& c : cases) ExpectApproach(c);
}

TEST_F(TapDecisionTest, GroundThatCannotBeFarmedIsWalkedOntoWhateverStandsThere) {
    using enum Approach;
    // In the table above, the same pairs of item and target make the player stop beside the cell.
    // Marking the ground as not farmable turns the first five into plain walks, and only the ripe
    // crop keeps its approach.
    const ApproachCase cases[] = {
        {"seeds on tilled soil", "Seeds", "TomatoSeeds", 't', true, Plain, 1, false},
        {"a watering can on dry soil", "WateringCan", "WoddenCan", 't', true, Plain, 1, false},
        {"an axe on a tree", "Axe", "StoneAxe", 'T', true, Plain, 1, false},
        {"a fruit tree", "", "", 'A', true, Plain, 1, false},
        {"a pick on a stone", "Pick", "StonePick", 's', true, Plain, 1, false},
        {"a ripe crop is harvested all the same", "", "", 'r', true, Beside, 1, false},
    };
    for (const ApproachCase& c : cases) ExpectApproach(c);
}

class PotionTest : public TapFixture {};

TEST_F(PotionTest, DrinkingTopsEnergyUpToTheMaximumUsesOnePotionAndHidesTheMarker) {
    // The maximum here is 10. Starting from 8, a potion worth 5 would give 13, which is cut to 10
    // and still costs one potion. Starting from 10, the potion is refused and the count stays at
    // 2.
    const struct {
        float energy;
        float after;
        const char* message;
        int countAfter;
    } cases[] = {
        {4, 9, "Energy Increased", 1},
        {8, 10, "Energy Increased", 1},  // capped at the maximum
        {0, 5, "Energy Increased", 1},
        {10, 10, "Energy is Full", 2},  // nothing used up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.energy);
        LoadFarm();
        GameObject& potion = Equip("Potion", "EnergyPotion", 2);
        player->playerCurrentEnergy = c.energy;
        player->energyPotionPts = 5;
        ClickWorld(player->gameObject().Position());
        EXPECT_FLOAT_EQ(player->playerCurrentEnergy, c.after);
        // The fill is a share of the maximum of 10, so 9 energy shows as 0.9.
        EXPECT_FLOAT_EQ(energyBar->fillAmount, c.after / 10) << "the bar shows it";
        EXPECT_EQ(Message(), c.message);
        // Two potions were equipped so that at least one unit remains and the item can still be
        // read here.
        EXPECT_EQ(potion.GetComponent<InventoryItemDescription>()->itemCount, c.countAfter);
        EXPECT_FALSE(player->endPosObject->activeSelf());
        EXPECT_FALSE(player->wayPoints);
    }
}

TEST_F(PotionTest, TheLastPotionEmptiesItsSlot) {
    LoadFarm();
    Equip("Potion", "EnergyPotion", 1);
    player->playerCurrentEnergy = 1;
    ClickWorld(player->gameObject().Position());
    // Using up the only unit clears the slot itself and does not leave a stack counted 0.
    EXPECT_FALSE(player->inventoryList[0]);
}

TEST_F(PotionTest, APotionDrunkOnTheWayLetsTheWalkGoOn) {
    LoadFarm();
    Equip("Potion", "EnergyPotion", 3);
    player->playerCurrentEnergy = 2;
    player->energyPotionPts = 5;
    const Vector3 goal = CellCentre({11, 0, 0});
    ClickWorld(goal);
    // Enough frames to leave the starting cell but too few to reach the goal; the later checks
    // need a walk still in progress.
    Frames(24);
    const Vector3 here = player->gameObject().Position();
    // The tap must hit the cell the player is in now. The starting cell would be an ordinary
    // target and would replace the path.
    ClickWorld(CellCentre(walkable->WorldToCell(here)));
    EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 7);
    ASSERT_TRUE(player->wayPoints) << "the walk goes on";
    // Drinking must leave the existing path alone, so its last waypoint is still the first tap's
    // goal.
    EXPECT_EQ(player->wayPoints->back(), goal);
    WalkUntilStill();
    EXPECT_EQ(player->gameObject().Position(), goal);
    EXPECT_FALSE(player->wayPoints) << "the walk is over";
    Frames(1);
    EXPECT_TRUE(player->anim->GetBool("Idle")) << "and the character stands still";
}

// Adds views of the pause flag and the HUD for tests that walk all the way and then look at what
// the arrival did.
class ArrivalTest : public TapFixture {
protected:
    bool Paused() const { return lms->isPaused; }
    // Gives one value per HUD entry in the order of hud, so expected lists are matched by
    // position.
    std::vector<bool> HudShown() const {
        std::vector<bool> shown;
        for (const GameObject* o : hud) shown.push_back(o->activeSelf());
        return shown;
    }
};

TEST_F(ArrivalTest, TheWellFillsAWateringCanThatIsNotFull) {
    // Only a can below its maximum of 8 is filled and makes the filling sound. A full can gives
    // neither sound nor message, while a hoe or an empty hand brings the alert and the hint.
    const struct {
        const char* what;
        const char* type;  // empty: nothing equipped
        bool isCan;
        int charges;
        int chargesAfter;
        std::vector<int> sounds;
        const char* message;
    } cases[] = {
        {"a can half full", "WateringCan", true, 3, 8, {18}, ""},
        {"an empty can", "WateringCan", true, 0, 8, {18}, ""},
        {"a full can is left alone", "WateringCan", true, 8, 8, {}, ""},
        {"a hoe", "Hoe", false, 0, 0, {kAlertSound}, kRefillHint},
        {"nothing in hand", "", false, 0, 0, {kAlertSound}, kRefillHint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFarm();
        // Stays null for the rows without a can, which skips the check of the charges below.
        WCcharge* can = nullptr;
        if (*c.type) {
            GameObject& item = Equip(c.type, "Item");
            if (c.isCan) {
                // The charges live in a component of their own, separate from the item's count, so
                // it is added and set before the walk.
                can = &item.AddComponent<WCcharge>();
                can->currentCharges = c.charges;
                can->maxCharges = 8;
            }
        }
        TapAndArrive(Where('W'));
        if (can) {
            EXPECT_EQ(can->currentCharges, c.chargesAfter);
        }
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(Message(), c.message);
    }
}

TEST_F(ArrivalTest, AnEmptySlotStillSelectedIsNoCanAtTheWell) {
    LoadFarm();
    Equip("WateringCan", "WoddenCan");
    // The selected index still points at slot 0, which no longer holds anything. The arrival must
    // answer as it does for an empty hand and must not read through the slot.
    player->inventoryList[0].Reset();
    TapAndArrive(Where('W'));
    EXPECT_EQ(Message(), kRefillHint);
}

TEST_F(ArrivalTest, TheFishSignExplainsFishing) {
    LoadFarm();
    // Nothing is equipped, so the sign's explanation does not depend on an item.
    TapAndArrive(Where('i'));
    EXPECT_EQ(Message(), kFishingHint);
}

TEST_F(ArrivalTest, ACounterOpensItsScreenPausesTheLevelAndHidesTheHud) {
    // The last column lists the HUD entries in order, with false for hidden. The bag table leaves
    // the second entry visible; the other two counters hide all three.
    const struct {
        char counter;
        bool onFarm;
        std::vector<int> sounds;
        std::vector<bool> hud;
    } cases[] = {
        {'$', true, {14}, {false, false, false}},
        {'h', false, {}, {false, false, false}},   // the shop plays its own sound as it opens
        {'b', false, {13}, {false, true, false}},  // one entry stays in sight behind the prompt
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        LoadFarm();
        player->playerIsOnFarm = c.onFarm;
        TapAndArrive(Where(c.counter));
        EXPECT_TRUE(Paused());
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(HudShown(), c.hud);
        // The crate's panel must open for the crate alone, so the other counters also prove that
        // it stays closed.
        EXPECT_EQ(sellingCratePanel->activeSelf(), c.counter == '$');
    }
}

TEST_F(ArrivalTest, AStallOrBagTableWithoutItsCounterOpensNothing) {
    for (const char* tag : {"ShopObject", "BagTable"}) {
        SCOPED_TRACE(tag);
        LoadFarm();
        player->playerIsOnFarm = false;
        // Put supplies the tagged object but no counter script, so the tag by itself must not be
        // enough to open a screen.
        Put(tag, {11, 6, 0});  // no seller or bag shop above it
        TapAndArrive({11, 6, 0});
        // Pause, sound and HUD are all checked, because a step carried out only in part, such as a
        // pause with no screen, would be wrong too.
        EXPECT_FALSE(Paused());
        EXPECT_EQ(Sounds(), std::vector<int>{});
        EXPECT_EQ(HudShown(), (std::vector<bool>{true, true, true}));
    }
}

TEST_F(ArrivalTest, AFruitTreeIsShakenWithItsSound) {
    LoadFarm();
    TapAndArrive(Where('A'));
    EXPECT_EQ(Sounds(), std::vector<int>{20});
    // Unlike the counters, the tree opens no screen, so the level keeps running.
    EXPECT_FALSE(Paused());
}

TEST_F(ArrivalTest, AFullFishTrapIsEmptiedByTheHarvestAnimationFacingIt) {
    // The three Full statuses are harvested. The others must not start the animation, though the
    // walk and the arrival are the same.
    const struct {
        const char* status;
        bool harvests;
    } cases[] = {
        {"Full1", true},  {"Full2", true},   {"Full3", true},
        {"Empty", false}, {"Placed", false}, {"Worm", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        LoadFarm();
        const Cell trap = Where('F');
        // The result is used without a null check, so the farm's trap needs a collider and the
        // right tag at its cell centre.
        player->CheckAndGetInteractableObject(CellCentre(trap), "FishTrapObject")
            ->GetComponent<FishTrapScript>()
            ->currentStatus = c.status;
        walkable->SetTile(trap, block);  // the plain walk stops beside it, to the north
        // The player starts on the cell directly north of the trap, where the walk would end
        // anyway. The way to face is then known to be south.
        player->gameObject().SetPosition(CellCentre(trap + Cell{0, 1, 0}));
        TapAndArrive(trap);
        EXPECT_EQ(player->anim->GetBool("Harvest"), c.harvests);
        if (c.harvests) {
            EXPECT_EQ(player->anim->GetInteger("FacingDirection"), 0) << "south, at the trap";
        }
    }
}

TEST_F(ArrivalTest, FinishedCraftingIsCollectedAndFreeEquipmentTakesACropInHand) {
    // A counter of 0 does not by itself mean finished work, as the free equipment has 0 as well;
    // the farm letter sets which of the two it is. Where work is finished, collecting it comes
    // before adding the crop in hand, so the second row expects Harvest and not Sow.
    const struct {
        const char* what;
        char equipment;
        const char* type;  // empty: nothing equipped
        int minutesLeft;
        const char* animation;  // "Idle": none started
    } cases[] = {
        {"finished work", 'k', "", 0, "Harvest"},
        {"finished work, a crop in hand", 'k', "Crop", 0, "Harvest"},
        {"work still going", 'k', "Crop", 5, "Idle"},
        {"free equipment, a crop in hand", 'K', "Crop", 0, "Sow"},
        {"free equipment, a fruit in hand", 'K', "Fruit", 0, "Sow"},
        {"free equipment, a hoe in hand", 'K', "Hoe", 0, "Idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFarm();
        if (*c.type) Equip(c.type, "Thing");
        const Cell at = Where(c.equipment);
        // The minutes are set after the farm is built and before the tap, so the arrival meets
        // equipment already in the row's state.
        player->CheckAndGetInteractableObject(CellCentre(at), "CraftingEquipment")
            ->GetComponent<CraftingObjectScript>()
            ->craftingMinuteCounter = c.minutesLeft;
        ClickWorld(CellCentre(at));
        WalkUntilStill();
        // All three flags are compared, which also catches two animations being on at once.
        for (const char* animation : {"Idle", "Sow", "Harvest"})
            EXPECT_EQ(player->anim->GetBool(animation), std::string(animation) == c.animation) << animation;
    }
}

// A cell that holds the well, the selling crate, a fruit tree, the fish sign and the bag table.
class CrowdedCellTest : public ArrivalTest {
protected:
    // Puts five things on one cell, so an arrival that stopped at the first match would miss the
    // rest. Call it before using cell or can.
    void LoadCrowdedCell() {
        LoadFarm({"@...", "....", "...."});
        cell = {3, 0, 0};
        Put("Well", cell);
        Put("SellingCrate", cell);
        Put("FruitTree", cell).AddComponent<FruitTreesScript>();
        Put("FishSign", cell);
        PutCounter<BagShopScript>("BagTable", cell);
        // The can is equipped so that the well fills it and does not show the refill hint. Its
        // charges keep their starting value, which the ripe crop test expects to be 0.
        can = &Equip("WateringCan", "WoddenCan").AddComponent<WCcharge>();
        can->maxCharges = 8;
    }
    Cell cell{};
    // Points at a component of the equipped item and does not own it. It is null until
    // LoadCrowdedCell has run.
    WCcharge* can = nullptr;
};

TEST_F(CrowdedCellTest, EveryStepThatTheCellCallsForActsInOneArrivalInItsOrder) {
    LoadCrowdedCell();
    TapAndArrive(cell);
    EXPECT_EQ(can->currentCharges, 8) << "refilled";
    // Well, selling crate, fruit tree, then the fish sign's message with its alert, then the bag table.
    EXPECT_EQ(Sounds(), (std::vector<int>{18, 14, 20, kAlertSound, 13}));
    // The fish sign's text is still showing at the end, so the bag table, which acts after it,
    // must not replace the message.
    EXPECT_EQ(Message(), kFishingHint);
    EXPECT_TRUE(sellingCratePanel->activeSelf());
    EXPECT_TRUE(Paused());
    // However many steps ran, the walk ends once: the marker is hidden and the path is cleared.
    EXPECT_FALSE(player->endPosObject->activeSelf());
    EXPECT_FALSE(player->wayPoints);
}

TEST_F(CrowdedCellTest, ARipeCropThereSuppressesEveryStepThatWantsItUnripe) {
    LoadCrowdedCell();
    Put("TilledGround", cell).AddComponent<TilledGroundScript>();
    // The soil and the ripe crop join the same five objects, so the crop is the only difference
    // from the test before.
    Put("CropObject", cell).AddComponent<CropScript>().isHarvestable = true;
    TapAndArrive(cell);
    // The can stays empty and no sound is heard, so neither the well nor any later step ran,
    // although each of them acts here without the crop.
    EXPECT_EQ(can->currentCharges, 0);
    EXPECT_EQ(Sounds(), std::vector<int>{});
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(sellingCratePanel->activeSelf());
    EXPECT_FALSE(Paused());
}

class EnergyTest : public ArrivalTest {
protected:
    // Seeds of this season and a can with water, so only the energy can stop their actions.
    void RealTool(GameObject& item) {
        // The type decides which component the tool needs. Other types are left as they are.
        const std::string type = item.GetComponent<InventoryItemDescription>()->itemType;
        // Matching the level's current season keeps the seeds from being turned down for being out
        // of season, which would hide the effect of the energy.
        if (type == "Seeds") item.AddComponent<SeedsScript>().season = lms->weatherLMS;
        if (type == "WateringCan") item.AddComponent<WCcharge>().currentCharges = 1;
    }
};

TEST_F(EnergyTest, WithoutEnergyTheActionsThatNeedItShowNoEnergyInstead) {
    // The flag marks the actions that must report missing energy. Harvesting needs energy whatever
    // is in hand, whereas placing a torch and plain walking do not.
    const struct {
        const char* what;
        const char* type;
        char target;
        bool noEnergyMessage;
    } cases[] = {
        {"tilling", "Hoe", '.', true},
        {"sowing", "Seeds", 't', true},
        {"fertilizing", "Fertilizer", 't', true},
        {"watering", "WateringCan", 't', true},
        {"felling", "Axe", 'T', true},
        {"harvesting", "", 'r', true},
        {"harvesting with a hoe in hand", "Hoe", 'r', true},
        {"picking tests energy by itself", "Pick", 's', false},
        {"placing a torch needs none", "Torch", '.', false},
        {"a plain walk", "Hoe", 'c', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each action runs twice. With 0 energy the message must appear where the row says so;
        // with 3 it must not, which ties the message to the energy and not to the tool or the
        // target.
        for (const float energy : {0.0f, 3.0f}) {
            LoadFarm();
            if (*c.type) RealTool(Equip(c.type, "Tool"));
            player->playerCurrentEnergy = energy;
            TapAndArrive(Where(c.target));
            // The message is expected only when the row asks for it and the energy is 0; every
            // other combination expects empty text.
            EXPECT_EQ(Message(), c.noEnergyMessage && energy == 0 ? "No Energy" : "") << "energy " << energy;
            EXPECT_FALSE(player->endPosObject->activeSelf());
        }
    }
}

TEST_F(EnergyTest, OffTheFarmTheAxeStillReachesATreeThatBlocksItsCell) {
    LoadFarm();
    const Cell tree = Where('T');
    // Off the farm the axe gets a plain walk, which would step onto a free cell. The tile makes
    // that walk end beside the tree, within reach for the arrival to cut.
    walkable->SetTile(tree, block);  // as the level's trees do
    Equip("Axe", "StoneAxe");
    player->playerIsOnFarm = false;
    // With no energy, an attempt to cut shows up as a message while the tree stays standing, which
    // the tile check at the end confirms.
    player->playerCurrentEnergy = 0;
    ClickWorld(CellCentre(tree));
    ASSERT_TRUE(player->wayPoints);
    EXPECT_NE(walkable->WorldToCell(player->wayPoints->back()), tree) << "the plain walk ends beside it";
    WalkUntilStill();
    EXPECT_EQ(Message(), "No Energy") << "the arrival tried to cut";
    EXPECT_TRUE(walkable->HasTile(tree));
}

TEST_F(EnergyTest, AHoeTappedOnThePlayersOwnCellTillsNothing) {
    LoadFarm();
    Equip("Hoe", "WoddenHoe");
    // Zero energy makes any attempt to till visible as "No Energy". An empty message therefore
    // shows that no attempt was made, not merely that tilling failed.
    player->playerCurrentEnergy = 0;
    ClickWorld(player->gameObject().Position());
    WalkUntilStill();
    EXPECT_EQ(Message(), "") << "the arrival is near: no action on the player's own cell";
    EXPECT_FALSE(player->endPosObject->activeSelf());
}

}  // namespace
}  // namespace furrow
