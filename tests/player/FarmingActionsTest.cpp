// The farming actions: an action starts on arrival beside its cell (the player faces it, the animation
// starts, a better tool charges) and changes the cell only at the animation's impact event.
#include <algorithm>

#include "TapFixture.hpp"
#include "items/SeedsScript.hpp"
#include "items/StorageBoxInventory.hpp"
#include "player/ToolMarkerSetter.hpp"

namespace furrow {
namespace {

using testing::TapFixture;

constexpr const char* kWrongSeason = "Can't be planted in this season";
constexpr const char* kNoWater = "No water in watering can";
// These are matched against the numbers that Sounds() lists.
constexpr int kTillSound = 1, kChargeSound = 8, kWaterSound = 9, kSowSound = 17;

// A line of cells east of the marker, the marker's own first.
std::vector<Vector3> EastLine(int cells) {
    std::vector<Vector3> line;
    for (int x = 0; x < cells; ++x) line.push_back({float(x), 0, 0});
    return line;
}

// Adds tools, stored templates and cell lookups to the tap fixture. A test lays out a farm from
// rows of letters, puts an item in hand and stands the player beside a cell. It then calls the
// start of an action (Perform...) or the animation's event (...Func) directly, so that the two
// halves can be checked apart.
class FarmingActionsTest : public TapFixture {
protected:
    // Open ground all over, the player in the south-west corner.
    static std::vector<std::string> OpenFarm() {
        // Eight rows of twelve cells. The last row is y 0, so its first letter is cell (0, 0).
        std::vector<std::string> rows(8, "............");
        rows.back()[0] = '@';
        return rows;
    }

    void LoadFarm(const std::vector<std::string>& rows = DefaultFarm()) {
        // This comes first: it sets up the player, the scene and the season data that the lines
        // below write to.
        TapFixture::LoadFarm(rows);
        player->hoeEnergyCost = 2;
        player->wateringEnergyCost = 1;
        player->tilledGroundTemplate = &Template("TilledGround", "TilledGround", true);
        player->tillingMarkerTemplate = &Template("ToolMarker", "Untagged", false);
        player->wateringEffectTemplate = &Template("Splash", "Untagged", false);
        player->vibrateScript->vibrateTime = 0.1f;
        lms->weatherLMS = "Summer";
        // The day that newly sown crops are expected to record.
        lms->totalDayCount = 12;
        // The farm's crops live in this season, so their start keeps them as they were laid.
        for (CropScript* crop : scene->FindObjectsOfType<CropScript>()) crop->growWeather = "Summer";
    }

    // A stored object; a collider makes it something that takes its cell.
    GameObject& Template(const std::string& name, const std::string& tag, bool collider) {
        GameObject& t = scene->CreateTemplate(name);
        t.tag = tag;
        if (collider) t.AddComponent<BoxCollider2D>();
        // Chosen by name, so a template made under another name gets no soil script even if it has
        // the soil tag.
        if (name == "TilledGround") t.AddComponent<TilledGroundScript>();
        return t;
    }

    // A hoe or can in hand whose area is `area` whichever way the player faces.
    GameObject& Tool(const std::string& type, const std::string& name, const std::vector<Vector3>& area) {
        GameObject& item = Equip(type, name);
        auto& tool = item.AddComponent<ToolMarkerSetter>();
        // With one area for the four directions, a test need not care which way the player ends up
        // facing.
        tool.south = tool.east = tool.north = tool.west = area;
        return item;
    }
    // Puts the can in hand as well. Unless an area is given it covers the marker's own cell alone.
    WCcharge& Can(const std::string& name, int charges, const std::vector<Vector3>& area = EastLine(1)) {
        auto& can = Tool("WateringCan", name, area).AddComponent<WCcharge>();
        can.currentCharges = charges;
        can.maxCharges = 10;
        return can;
    }

    // The player stands west of the cell, facing it, with the marker on it: as an arrival leaves it.
    void StandWestOf(Cell target) {
        // Sets the places directly, with no tap and no walk, so the Perform and event methods can
        // be called straight away. The marker object gives the target cell.
        player->gameObject().SetPosition(CellCentre({target.x - 1, target.y, 0}));
        player->endPosObject->SetPosition(CellCentre(target));
    }

    // The cells of the live objects of that name (copies keep their template's name).
    std::vector<Cell> CellsOf(const std::string& name) const {
        std::vector<Cell> cells;
        // An object that is marked for destruction is skipped even though it stays in the scene
        // until the frame ends. Templates share the name of their copies, and the checks rely on
        // their not being in this list.
        for (const auto& o : scene->objects())
            if (o->name == name && !o->IsBeingDestroyed())
                cells.push_back(walkable->WorldToCell(o->Position()));
        // Sorted by x, then y, so results do not depend on creation order. Expected lists have to
        // be written in the same order.
        std::sort(cells.begin(), cells.end(),
                  [](Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        return cells;
    }
    // Duplicates count: two soils on one cell give 2, which is how tilling the same ground twice
    // would show.
    int CountAt(const std::string& name, Cell cell) const {
        const std::vector<Cell> cells = CellsOf(name);
        return int(std::count(cells.begin(), cells.end(), cell));
    }

    bool Playing(const char* animation) const { return player->anim->GetBool(animation); }
    bool Played(int sound) const { return std::count(Sounds().begin(), Sounds().end(), sound) > 0; }
    // Reads slot 0, which must hold the item. Tests start with three or four units and use at most
    // one, so the stack never runs out.
    int Units() const {
        const auto* item = player->inventoryList[0]->GetComponent<InventoryItemDescription>();
        return item->itemCount;
    }
};

// Tilling.

TEST_F(FarmingActionsTest, TheBasicHoeTillsItsOwnCellAtTheImpactWithNoMarkersAndSpendsEnergyThen) {
    LoadFarm(OpenFarm());
    Tool("Hoe", "WoddenHoe", EastLine(1));
    const Cell target{4, 6, 0};
    // Goes through the tap and the walk, unlike the tests that set the player's place directly.
    TapAndArrive(target);
    EXPECT_TRUE(Playing("CutHoeTill"));
    EXPECT_FLOAT_EQ(player->anim->speed, 1) << "a basic hoe does not charge";
    EXPECT_TRUE(player->groundMarkersList.empty());
    EXPECT_FALSE(Played(kChargeSound));
    EXPECT_EQ(CountAt("TilledGround", target), 0) << "nothing before the impact";
    EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 10) << "nor any energy spent";

    // The test calls the animation's event itself. Energy then drops from 10 by the hoe's cost of
    // 2.
    player->CutHoeTillFunc();
    EXPECT_EQ(CellsOf("TilledGround"), std::vector<Cell>{target});
    EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 8);
    EXPECT_TRUE(Played(kTillSound));
}

TEST_F(FarmingActionsTest, AnUpgradedHoeFacingNorthShowsAndTillsItsNorthOffsets) {
    LoadFarm(OpenFarm());
    GameObject& hoe = Tool("Hoe", "CopperHoe", {});
    auto* tool = hoe.GetComponent<ToolMarkerSetter>();
    // Added to the target (6, 2), these give (6, 2), (6, 3) and (5, 3). The other directions hold
    // an offset that leads to (6, 1), so using the wrong one would show.
    tool->north = {{0, 0, 0}, {0, 1, 0}, {-1, 1, 0}};
    tool->south = tool->east = tool->west = {{0, -1, 0}};
    const Cell target{6, 2, 0};
    // One cell south of the target, so the start of the action turns the player north, which is
    // direction 2.
    player->gameObject().SetPosition(CellCentre({6, 1, 0}));
    player->endPosObject->SetPosition(CellCentre(target));
    player->PerformTillingAction("CopperHoe", "Hoe");
    ASSERT_EQ(player->anim->GetInteger("FacingDirection"), 2);
    const std::vector<Cell> north{{5, 3, 0}, {6, 2, 0}, {6, 3, 0}};
    EXPECT_EQ(CellsOf("ToolMarker"), north);
    EXPECT_EQ(player->groundMarkersList.size(), 3u);

    player->CutHoeTillFunc();
    // The same list as for the markers: what was shown is what gets tilled.
    EXPECT_EQ(CellsOf("TilledGround"), north);
    EXPECT_TRUE(player->groundMarkersList.empty());
    // The list of markers empties at the impact itself; the frame lets the destroyed objects go.
    Frames(1);
    EXPECT_EQ(CellsOf("ToolMarker"), std::vector<Cell>{}) << "the markers are gone with the impact";
}

TEST_F(FarmingActionsTest, TheHoeSkipsAreaCellsThatAreTakenOrCannotBeFarmed) {
    // East of the target: open, soil, a crop, a stone, ground that cannot be farmed, a torch, open.
    LoadFarm({
        "............",  //
        "..@..tcs~x..",  //
    });
    Tool("Hoe", "GoldHoe", EastLine(8));
    // The row's letters start at x 0, so the player is at 2 and the eight cells of the area are x
    // 3 to 10.
    const Cell target{3, 0, 0};
    StandWestOf(target);
    player->PerformTillingAction("GoldHoe", "Hoe");
    player->CutHoeTillFunc();
    // Cells 5 and 6 have soil already and must still have one, not two. Cells 7 to 9 stay bare,
    // and 10 is tilled, so a blocked cell is skipped without ending the area.
    const struct {
        int x;
        int soil;  // tilled-ground objects on the cell afterwards
    } cells[] = {{3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 0}, {8, 0}, {9, 0}, {10, 1}};
    for (const auto& c : cells) EXPECT_EQ(CountAt("TilledGround", {c.x, 0, 0}), c.soil) << "x " << c.x;
}

TEST_F(FarmingActionsTest, TillingDoesNotStartOnATakenCell) {
    LoadFarm();
    Tool("Hoe", "CopperHoe", EastLine(2));
    StandWestOf(Where('s'));
    // A taken cell inside the area is merely skipped, but when the target itself is taken the
    // whole action is refused: no animation, sound or marker.
    player->PerformTillingAction("CopperHoe", "Hoe");
    EXPECT_FALSE(Playing("CutHoeTill"));
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(player->groundMarkersList.empty());
}

// Charging.

TEST_F(FarmingActionsTest, ChargingFreezesTheAnimationUntilTheShakeEnds) {
    LoadFarm(OpenFarm());
    Tool("Hoe", "StoneHoe", EastLine(2));
    StandWestOf({4, 6, 0});
    player->PerformTillingAction("StoneHoe", "Hoe");
    // Speed 0 holds the animation still, so its impact cannot come before the charge is over.
    EXPECT_FLOAT_EQ(player->anim->speed, 0);
    EXPECT_TRUE(Played(kChargeSound));
    EXPECT_GT(player->vibrateScript->vibrateCounter, 0) << "the player shakes";
    EXPECT_EQ(CellsOf("ToolMarker").size(), 2u);
    int frames = 0;
    // The limit of 100 frames lets the test fail instead of hanging if the shake never ends.
    while (player->vibrateScript->vibrateCounter > 0 && frames < 100) {
        EXPECT_FLOAT_EQ(player->anim->speed, 0) << "frame " << frames;
        Frames(1);
        ++frames;
    }
    // One more frame, since the animation may resume on the update after the counter runs out.
    Frames(1);
    EXPECT_FLOAT_EQ(player->anim->speed, 1) << "resumed when the shake ended";
    EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 10) << "the energy goes at the impact";
}

TEST_F(FarmingActionsTest, OnlyAChargingToolIsResumed) {
    LoadFarm();
    player->SetAnimations("Harvest");
    // Stopped by hand with no tool charging. The player's update must leave such a pause alone,
    // and not resume whatever it finds at speed 0.
    player->anim->speed = 0;
    Frames(1);
    EXPECT_FLOAT_EQ(player->anim->speed, 0);
}

// Watering.

TEST_F(FarmingActionsTest, AnUpgradedCanWatersOnlyTilledCellsForOneChargeAndOneWateringCost) {
    // East of the target: soil, open, watered soil, a crop on its soil, open.
    LoadFarm({
        "............",  //
        "..@t.w.c....",  //
    });
    // The area is x 3 to 8. Soil lies at 3, 5 and 7, and neither soil that is already wet nor soil
    // under a crop is left out.
    WCcharge& can = Can("CopperCan", 5, EastLine(6));
    StandWestOf({3, 0, 0});
    player->PerformWateringAction("CopperCan", "WateringCan");
    EXPECT_TRUE(Playing("Water"));
    // The charge goes at the start of the action, while the energy goes at the impact, from 10 to
    // 9.
    EXPECT_EQ(can.currentCharges, 4) << "one charge for the whole area";
    const std::vector<Cell> tilled{{3, 0, 0}, {5, 0, 0}, {7, 0, 0}};
    EXPECT_EQ(CellsOf("ToolMarker"), tilled);
    EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 10);

    player->WaterFunc();
    EXPECT_EQ(CellsOf("Splash"), tilled);
    EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 9);
    // The impact takes no second charge.
    EXPECT_EQ(can.currentCharges, 4);
    EXPECT_TRUE(Played(kWaterSound));
    EXPECT_TRUE(player->groundMarkersList.empty());
}

TEST_F(FarmingActionsTest, TheCanSplashesNoTilledCellThatCannotBeFarmed) {
    LoadFarm({
        "............",  //
        "..@tt.......",  //
    });
    // Cell 4 is tilled and yet marked as not farmable, so looking for soil alone would splash it.
    nonFarmable->SetTile({4, 0, 0}, block);
    Can("WoddenCan", 3, EastLine(2));
    StandWestOf({3, 0, 0});
    // The impact is called without a start before it, so no markers were laid and the cells have
    // to come from the can's own area.
    player->WaterFunc();
    EXPECT_EQ(CellsOf("Splash"), (std::vector<Cell>{{3, 0, 0}}));
}

TEST_F(FarmingActionsTest, TheStartOfWateringDependsOnTheSoilAndTheWaterLeft) {
    // The empty can is noticed before the ground is looked at: over open ground it still gives the
    // message, while a can with water does nothing there and says nothing. The last charge can be
    // used, leaving 0.
    const struct {
        const char* what;
        char cell;
        int charges;
        bool waters;
        int chargesAfter;
        const char* message;
    } cases[] = {
        {"dry soil", 't', 3, true, 2, ""},
        {"the last charge", 't', 1, true, 0, ""},
        {"watered soil: nothing, no cost", 'w', 3, false, 3, ""},
        {"an empty can", 't', 0, false, 0, kNoWater},
        {"an empty can over open ground", '.', 0, false, 0, kNoWater},
        {"open ground with water in the can", '.', 3, false, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh farm for every case, so no charge, message or animation carries over. The tested
        // letter lands at x 3, just east of the player.
        LoadFarm({
            "............",  //
            std::string("..@") + c.cell + "........",
        });
        WCcharge& can = Can("WoddenCan", c.charges);
        StandWestOf({3, 0, 0});
        player->PerformWateringAction("WoddenCan", "WateringCan");
        EXPECT_EQ(Playing("Water"), c.waters);
        EXPECT_EQ(can.currentCharges, c.chargesAfter);
        EXPECT_EQ(Message(), c.message);
        EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 10);
        EXPECT_FLOAT_EQ(player->anim->speed, 1) << "a basic can does not charge";
    }
}

// Sowing and fertilizing.

TEST_F(FarmingActionsTest, TheStartOfSowingChecksTheSoilTheSeasonAndTheFertilizer) {
    // The farm's season is Summer, so Monsoon seeds are refused with a message. The other refusals
    // are silent. Fertilizer carries no season and needs soil that has neither fertilizer nor a
    // crop.
    const struct {
        const char* what;
        const char* type;
        const char* season;  // of the seeds
        char cell;
        bool sows;
        const char* message;
    } cases[] = {
        {"seeds of the season on soil", "Seeds", "Summer", 't', true, ""},
        {"seeds of the next season", "Seeds", "Monsoon", 't', false, kWrongSeason},
        {"seeds on open ground", "Seeds", "Summer", '.', false, ""},
        {"fertilizer on soil", "Fertilizer", "", 't', true, ""},
        {"fertilizer on fertilized soil", "Fertilizer", "", 'f', false, ""},
        {"fertilizer on soil with a crop", "Fertilizer", "", 'c', false, ""},
        {"fertilizer on open ground", "Fertilizer", "", '.', false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFarm({
            "............",  //
            std::string("..@") + c.cell + "........",
        });
        GameObject& item = Equip(c.type, c.type, 4);
        // The season is read from this component, which the fertilizer cases do without.
        if (std::string(c.type) == "Seeds") item.AddComponent<SeedsScript>().season = c.season;
        StandWestOf({3, 0, 0});
        player->PerformPlantingAction(c.type, c.type);
        EXPECT_EQ(Playing("Sow"), c.sows);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(Units(), 4) << "nothing is used at the start";
    }
}

// Tests the sowing event by itself: SowFunc is called with no Perform call before it, so what the
// start would refuse is not filtered out here. The farm is bare, and a test puts what it needs on
// the sow cell before it sows.
class SowEventTest : public FarmingActionsTest {
protected:
    // The object tagged `tag` on the sow cell, with the component T.
    template <class T>
    T& PutOnSowCell(const std::string& tag) {
        return Put(tag, kSowCell).AddComponent<T>();
    }
    void Sow(const std::string& type, const std::string& name, const std::string& journal = "Null") {
        // Three units, so that one can be used and the slot still holds a stack to count.
        GameObject& item = Equip(type, name, 3);
        item.GetComponent<InventoryItemDescription>()->itemJournalName = journal;
        StandWestOf(kSowCell);
        player->SowFunc();
    }
    void ExpectUsed(bool used) {
        EXPECT_EQ(Units(), used ? 2 : 3) << (used ? "one unit used" : "nothing used");
        // Compares the whole list, so it also shows that the sound played once and no other did.
        // It fits one sowing after each LoadFarm.
        EXPECT_EQ(Sounds(), std::vector<int>{kSowSound}) << "the sow sound, whatever happened";
    }
    // Directly east of the player's letter in the rows below.
    static constexpr Cell kSowCell{3, 0, 0};
    static inline const std::vector<std::string> kRows{"............", "..@........."};
};

TEST_F(SowEventTest, SeedsSowACopyOfTheirCropCountedAsWateredOnItsSowingDay) {
    LoadFarm(kRows);
    GameObject& crop = scene->CreateTemplate("TomatoCrop");
    crop.tag = "CropObject";
    crop.AddComponent<CropScript>().cropGrowthDay = 0;
    GameObject& seeds = Equip("Seeds", "TomatoSeeds", 3);
    auto& data = seeds.AddComponent<SeedsScript>();
    // The sown crop takes its name from here, not from the template, whose object is called
    // "TomatoCrop".
    data.cropNameToPlant = "Tomato";
    data.cropTemplate = &crop;
    StandWestOf(kSowCell);
    player->SowFunc();
    ASSERT_EQ(CellsOf("TomatoCrop"), std::vector<Cell>{kSowCell});
    const auto* sown = scene->FindWithTag("CropObject")->GetComponent<CropScript>();
    EXPECT_EQ(sown->cropName, "Tomato");
    // Day 12 is the day count set by LoadFarm. The crop counts as watered that day although no can
    // was used.
    EXPECT_EQ(sown->cropPlantDay, 12);
    EXPECT_EQ(sown->lastDayWatered, 12);
    ExpectUsed(true);
}

TEST_F(SowEventTest, FertilizerFertilizesTheSoilUnderIt) {
    const struct {
        const char* what;
        bool soil;
    } cases[] = {{"on soil", true}, {"without soil", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFarm(kRows);
        // Null in the second case, where the cell is bare and the unit has to be kept.
        TilledGroundScript* soil = c.soil ? &PutOnSowCell<TilledGroundScript>("TilledGround") : nullptr;
        Sow("Fertilizer", "Fertilizer");
        if (soil) {
            EXPECT_TRUE(soil->isFertilized);
        }
        ExpectUsed(c.soil);
    }
}

TEST_F(SowEventTest, PlacedThingsAreCopiesOfTheirTemplatesOnTheCell) {
    const struct {
        const char* type;
        // A pointer to member, so that one loop can fill a different template field of the player
        // for each type.
        Ref<GameObject> PlayerScript::*placed;
    } cases[] = {
        {"Torch", &PlayerScript::torchObject},
        {"StorageBox", &PlayerScript::storageBoxObject},
        {"Cauldron", &PlayerScript::cauldronObject},
        {"BrewingBarrel", &PlayerScript::brewingBarrelObject},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        LoadFarm(kRows);
        // Differs from the name of the item in hand, so the lookup by name finds the placed copy
        // and not the item.
        const std::string placed = std::string("Placed") + c.type;
        GameObject& t = scene->CreateTemplate(placed);
        t.AddComponent<StorageBoxInventory>();  // only a box's is emptied; the others have none
        player->*c.placed = &t;
        Sow(c.type, c.type);
        EXPECT_EQ(CellsOf(placed), std::vector<Cell>{kSowCell});
        ExpectUsed(true);
    }
}

TEST_F(SowEventTest, ACropOrFruitLoadsFreeEquipmentThatAcceptsIt) {
    // What decides whether a unit is used is that equipment stands there, not that it accepts the
    // input: Corn and busy equipment both cost one. Without equipment the crop is kept.
    const struct {
        const char* what;
        const char* type;
        bool equipment, occupied;
        const char* journal;
        bool loaded;
        int index, minutes;
        bool used;
    } cases[] = {
        {"an accepted crop", "Crop", true, false, "Tomato", true, 1, 90, true},
        {"an accepted fruit", "Fruit", true, false, "Apple", true, 0, 60, true},
        {"an input it does not take is used up all the same", "Crop", true, false, "Corn", false, 0, 0, true},
        {"busy equipment keeps its work and the crop is used up", "Crop", true, true, "Tomato", false, 0, 0,
         true},
        {"no equipment", "Crop", false, false, "Tomato", false, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFarm(kRows);
        CraftingObjectScript* equipment = nullptr;
        if (c.equipment) {
            equipment = &PutOnSowCell<CraftingObjectScript>("CraftingEquipment");
            equipment->inputNames = {"Apple", "Tomato"};
            // Paired with the input names by position: Apple is index 0 and takes 60 minutes,
            // Tomato is index 1 and takes 90.
            equipment->craftingTimeList = {60, 90};
            equipment->isOccupied = c.occupied;
        }
        Sow(c.type, c.journal, c.journal);
        if (equipment) {
            // Equipment that was busy stays busy, with its index and minutes untouched at 0.
            EXPECT_EQ(equipment->isOccupied, c.loaded || c.occupied);
            EXPECT_EQ(equipment->indexOfItemBeingCrafted, c.index);
            EXPECT_EQ(equipment->craftingMinuteCounter, c.minutes);
        }
        ExpectUsed(c.used);
    }
}

TEST_F(SowEventTest, TrapsArePlacedOnEmptySpotsAndBaitedWhenPlaced) {
    // A trap goes on a spot that is "Empty" and bait on one that is "Placed"; in the other states
    // shown nothing changes and nothing is used. BreadBait is the odd case: the status stays
    // "Placed", yet a unit is used.
    const struct {
        const char* type;
        const char* name;
        const char* before;  // empty: no trap on the cell
        const char* after;
        bool used;
    } cases[] = {
        {"FishTrap", "FishTrap", "Empty", "Placed", true},
        {"FishTrap", "FishTrap", "Placed", "Placed", false},
        {"FishTrap", "FishTrap", "", "", false},
        {"Bait", "WormBait", "Placed", "Worm", true},
        {"Bait", "MaggotBait", "Placed", "Maggot", true},
        {"Bait", "PasteBait", "Placed", "Paste", true},
        {"Bait", "BreadBait", "Placed", "Placed", true},
        {"Bait", "PasteBait", "Empty", "Empty", false},
        {"Bait", "PasteBait", "Full1", "Full1", false},
        {"Bait", "PasteBait", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + (*c.before ? c.before : "no trap"));
        LoadFarm(kRows);
        FishTrapScript* trap = nullptr;
        // With an empty status no trap is made, and the status check further down is skipped.
        if (*c.before) {
            trap = &PutOnSowCell<FishTrapScript>("FishTrapObject");
            trap->currentStatus = c.before;
        }
        Sow(c.type, c.name);
        if (trap) {
            EXPECT_EQ(trap->currentStatus, c.after);
        }
        ExpectUsed(c.used);
    }
}

TEST_F(SowEventTest, AnythingElseDoesNothingButTheSound) {
    // "Hoe" has an action of its own, but the sowing event does not act on it any more than on an
    // unknown type.
    for (const char* type : {"Hoe", "Potion"}) {
        SCOPED_TRACE(type);
        LoadFarm(kRows);
        Sow(type, type);
        ExpectUsed(false);
    }
}

// Harvesting.

TEST_F(FarmingActionsTest, OnlyARipeCropStartsTheHarvest) {
    // Ripe crop, unripe crop and bare soil, in that order.
    const struct {
        char cell;
        bool harvests;
    } cases[] = {{'r', true}, {'c', false}, {'t', false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        LoadFarm({"............", std::string("..@") + c.cell + "........"});
        StandWestOf({3, 0, 0});
        player->PerformHarvestingAction();
        EXPECT_EQ(Playing("Harvest"), c.harvests);
        if (c.harvests) {
            // Direction 1 is east, as the player stands west of the crop. It is checked only when
            // the harvest starts.
            EXPECT_EQ(player->anim->GetInteger("FacingDirection"), 1) << "facing the crop";
        }
    }
}

TEST_F(FarmingActionsTest, TheHarvestEventHarvestsTheCropOnTheCell) {
    LoadFarm({"............", "..@r........"});
    StandWestOf({3, 0, 0});
    player->HarvestFunc();
    // The harvested crop leaves the scene when the frame ends, so the lookups wait for one.
    Frames(1);
    EXPECT_EQ(scene->FindWithTag("CropObject"), nullptr) << "a one-time crop is gone";
    EXPECT_NE(scene->FindWithTag("TilledGround"), nullptr) << "its soil stays";
}

}  // namespace
}  // namespace furrow
