// Placing, cutting and picking: placing starts the "Sow" animation on a free cell; the axe and the pick
// arm the object's handshake and strike it at the impact, and the pick takes crops, soil and traps
// itself, a crop before the soil under it.
#include <algorithm>

#include "TapFixture.hpp"
#include "items/StorageBoxInventory.hpp"
#include "presentation/InteractScript.hpp"

namespace furrow {
namespace {

using testing::TapFixture;

// These are the numbers that Sounds() lists, in the order the sounds were played.
constexpr int kRockSound = 0, kPickSound = 1, kOpenBoxSound = 6;
// A value of the animator's "FacingDirection"; 0 is south.
constexpr int kEast = 1;
// The two costs differ, so an energy check also tells which tool was charged: from 10, an axe hit
// leaves 7 and a pick hit leaves 6.
constexpr float kPickCost = 4, kAxeCost = 3;

using PlacingAction = void (PlayerScript::*)(const std::string& name, const std::string& type);

class PlacingActionsTest : public TapFixture {
protected:
    // Hides the base fixture's loader so that every load in these tests ends with the same costs.
    // They are set after the load because they belong to the player of the loaded level. A test
    // that wants another cost must set it after this call.
    void LoadFarm(const std::vector<std::string>& rows = DefaultFarm()) {
        TapFixture::LoadFarm(rows);
        player->pickEnergyCost = kPickCost;
        player->axeEnergyCost = kAxeCost;
    }

    // The player stands west of the cell, with the marker on it: as an arrival leaves it.
    void StandWestOf(Cell target) {
        // The player is put one cell to the west, so an action that turns toward the target faces
        // east. This replaces the walk for tests that call a Perform action directly.
        player->gameObject().SetPosition(CellCentre({target.x - 1, target.y, 0}));
        player->endPosObject->SetPosition(CellCentre(target));
    }

    // The handshake of the first object tagged `tag` on the cell, taking the tools given.
    InteractScript& Handshake(const std::string& tag, Cell cell,
                              std::vector<std::string> tools = {"StonePick"}) {
        // The object is found through the player's own lookup, so the component lands on the same
        // object that the actions will find. The object must already stand on the cell.
        GameObject* object = player->CheckAndGetInteractableObject(CellCentre(cell), tag);
        EXPECT_NE(object, nullptr) << tag;
        auto& handshake = object->AddComponent<InteractScript>();
        handshake.interactableItemsList = std::move(tools);
        return handshake;
    }
    InteractScript& PutWithHandshake(const std::string& tag, Cell cell) {
        Put(tag, cell);
        return Handshake(tag, cell);
    }
    // Fills slots from index 1 and leaves slot 0 empty, so a box with one stack holds it in the
    // second slot and a look at the first slot alone would call the box empty. With four slots,
    // stacks can be at most 3.
    StorageBoxInventory& Box(Cell cell, int stacks) {
        auto& box = Put("StorageBox", cell).AddComponent<StorageBoxInventory>();
        box.storageBoxList.resize(4);
        for (int i = 0; i < stacks; ++i) box.storageBoxList[size_t(i) + 1] = &scene->CreateObject("Wood");
        return box;
    }

    // A pick action from beside the cell and, when it starts the swing, its impact.
    void Pick(Cell cell, const std::string& pick = "StonePick") {
        // Equip takes the type first and the name second, while the Perform actions take the name
        // first.
        Equip("Pick", pick);
        StandWestOf(cell);
        // The swing flag stays on after an impact. Without this reset, a refused pick that follows
        // a hit would still read as swinging, and the impact below would run for it.
        player->SetAnimations("Idle");  // the swing of an earlier hit is over
        player->PerformPickAction(pick, "Pick");
        // The impact is called by hand in place of the animation. A refused pick, or a box that
        // opens instead, starts no swing and so gets no impact.
        if (Swinging()) player->CutHoeTillFunc();
        Frames(1);  // what the impact destroyed is gone
    }

    bool Swinging() const { return player->anim->GetBool("CutHoeTill"); }
    bool Placing() const { return player->anim->GetBool("Sow"); }
    int Facing() const { return player->anim->GetInteger("FacingDirection"); }
    bool Stands(const std::string& tag, Cell cell) const {
        return player->CheckForSpecificObject(CellCentre(cell), tag);
    }
};

// Placing.

TEST_F(PlacingActionsTest, EachPlaceableIsPutDownBesideTheTappedCellByTheSowAnimation) {
    for (const char* type : {"Torch", "StorageBox", "Cauldron", "BrewingBarrel"}) {
        SCOPED_TRACE(type);
        LoadFarm();
        Equip(type, type);
        // Two cells west of the tapped cell, so the player has to walk one cell and stop at x 1,
        // facing east. This test covers the whole way from the tap to the animation; the next one
        // calls the actions directly.
        player->gameObject().SetPosition(CellCentre({0, 3, 0}));
        TapAndArrive({2, 3, 0});
        EXPECT_TRUE(Placing());
        EXPECT_EQ(Facing(), kEast);
        EXPECT_EQ(walkable->WorldToCell(player->gameObject().Position()), (Cell{1, 3, 0})) << "beside it";
    }
}

TEST_F(PlacingActionsTest, EachPlacingActionPutsDownOnlyItsOwnKindsOnAFreeCell) {
    // The rows fall into three groups: the right kind on a free cell, the wrong kind on a free
    // cell, and the right kind on a taken cell. Each refusal therefore has a single cause.
    const struct {
        const char* what;
        PlacingAction action;
        const char* type;
        char cell;  // of the default farm
        bool places;
    } cases[] = {
        {"a torch", &PlayerScript::PerformTorchAction, "Torch", '.', true},
        {"a box", &PlayerScript::PerformStorageBxAction, "StorageBox", '.', true},
        {"a cauldron", &PlayerScript::PerformCraftingEquipmentAction, "Cauldron", '.', true},
        {"a barrel", &PlayerScript::PerformCraftingEquipmentAction, "BrewingBarrel", '.', true},
        {"the torch action with a box", &PlayerScript::PerformTorchAction, "StorageBox", '.', false},
        {"the box action with a torch", &PlayerScript::PerformStorageBxAction, "Torch", '.', false},
        {"the equipment action with a torch", &PlayerScript::PerformCraftingEquipmentAction, "Torch", '.',
         false},
        {"a torch on soil", &PlayerScript::PerformTorchAction, "Torch", 't', false},
        {"a box on a torch", &PlayerScript::PerformStorageBxAction, "StorageBox", 'x', false},
        {"a cauldron on a stone", &PlayerScript::PerformCraftingEquipmentAction, "Cauldron", 's', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFarm();
        Equip(c.type, c.type);
        // The dot stands for the free cell (4, 4); any other letter is looked up on the default
        // farm.
        const Cell cell = c.cell == '.' ? Cell{4, 4, 0} : Where(c.cell);
        StandWestOf(cell);
        PlayerScript& script = *player;
        (script.*c.action)(c.type, c.type);
        EXPECT_EQ(Placing(), c.places);
    }
}

TEST_F(PlacingActionsTest, ATrapIsSetOnAnEmptySpotAndBaitedOnceSet) {
    // Each type has exactly one status that lets it start: "Empty" for the trap and "Placed" for
    // the bait. A cell without a spot starts neither.
    const struct {
        const char* type;
        const char* status;  // empty: no trap spot on the cell
        bool starts;
    } cases[] = {
        {"FishTrap", "Empty", true}, {"FishTrap", "Placed", false}, {"FishTrap", "Worm", false},
        {"Bait", "Placed", true},    {"Bait", "Empty", false},      {"Bait", "Paste", false},
        {"Bait", "Full1", false},    {"FishTrap", "", false},       {"Bait", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " on " + (*c.status ? c.status : "no spot"));
        LoadFarm({"............", "@..........."});
        const Cell spot{3, 0, 0};
        // With an empty status no object is put on the cell at all, which is a different case from
        // a spot whose status is "Empty".
        if (*c.status) Put("FishTrapObject", spot).AddComponent<FishTrapScript>().currentStatus = c.status;
        // The type decides what is done here, so the name is a filler shared by both kinds.
        Equip(c.type, "Item");
        StandWestOf(spot);
        player->PerformFishTrapAction("Item", c.type);
        EXPECT_EQ(Placing(), c.starts);
        if (c.starts) {
            EXPECT_EQ(Facing(), kEast);
        }
    }
}

// The axe.

TEST_F(PlacingActionsTest, TheAxeArmsATreeThatTakesItAndStrikesItAtTheImpact) {
    LoadFarm();
    const Cell tree = Where('T');
    // The equipped axe is second in the list, so the whole list has to be searched, not just its
    // first entry.
    InteractScript& handshake = Handshake("Tree", tree, {"StoneAxe", "CopperAxe"});
    Equip("Axe", "CopperAxe");
    StandWestOf(tree);
    // The action only arms the tree: it starts the swing and writes the tool's name into the
    // handshake. The strike and its cost come with the impact, so a swing that never reaches its
    // impact costs nothing.
    player->PerformCuttingAction("CopperAxe", "Axe");
    EXPECT_TRUE(Swinging());
    EXPECT_EQ(handshake.equippedItemName, "CopperAxe");
    EXPECT_FALSE(handshake.shouldInteract) << "the strike waits for the impact";
    EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 10);

    // The impact raises shouldInteract on the armed tree and charges the axe: 10 - 3 = 7.
    player->CutHoeTillFunc();
    EXPECT_TRUE(handshake.shouldInteract);
    EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 10 - kAxeCost);
}

TEST_F(PlacingActionsTest, ATreeThatRefusesTheAxeOnlyTurnsThePlayerTowardIt) {
    // Each row breaks one condition and keeps the others: the tool is not listed, canIntereact is
    // off, shouldInteract is still set, or there is no handshake at all.
    const struct {
        const char* what;
        bool handshake, usable, pending;
        const char* listed;
    } cases[] = {
        {"a tool it does not take", true, true, false, "GoldAxe"},
        {"a falling tree", true, false, false, "StoneAxe"},
        {"a hit still pending", true, true, true, "StoneAxe"},
        {"a tree without a handshake", false, true, false, "StoneAxe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFarm();
        const Cell tree = Where('T');
        // The pointer stays null for the row without a handshake, so every later use of it is
        // guarded.
        InteractScript* handshake = c.handshake ? &Handshake("Tree", tree, {c.listed}) : nullptr;
        if (handshake) {
            handshake->canIntereact = c.usable;
            handshake->shouldInteract = c.pending;
        }
        Equip("Axe", "StoneAxe");
        player->gameObject().SetPosition(CellCentre({tree.x, tree.y + 1, 0}));  // north of it
        player->endPosObject->SetPosition(CellCentre(tree));
        player->PerformCuttingAction("StoneAxe", "Axe");
        EXPECT_FALSE(Swinging());
        EXPECT_EQ(Facing(), 0) << "facing south, toward the tree";
        if (handshake) {
            // An untouched name shows that the refusal came before the tree was armed, so no later
            // impact can strike it with this axe.
            EXPECT_EQ(handshake->equippedItemName, "");
        }
    }
}

TEST_F(PlacingActionsTest, TheAxeDoesNothingWhereNoTreeStands) {
    LoadFarm();
    Equip("Axe", "StoneAxe");
    StandWestOf({4, 4, 0});
    player->PerformCuttingAction("StoneAxe", "Axe");
    // No swing started, so the impact is called by hand: even then, with no tree on the cell, it
    // must charge nothing.
    player->AxeFunc();
    EXPECT_FALSE(Swinging());
    EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 10);
}

// The pick.

TEST_F(PlacingActionsTest, ARipeCropInThePicksWayIsHarvestedInstead) {
    LoadFarm();
    Equip("Pick", "StonePick");
    // The tap goes through the arrival, which is where the harvest is chosen over the equipped
    // pick.
    TapAndArrive(Where('r'));
    EXPECT_TRUE(player->anim->GetBool("Harvest"));
    EXPECT_FALSE(Swinging());
}

TEST_F(PlacingActionsTest, ThePickTakesAnUnripeCropFirstAndTheSoilWithTheSecondHit) {
    LoadFarm();
    const Cell crop = Where('c');
    Equip("Pick", "StonePick");
    // The first hit comes from a tap, so it also shows that an unripe crop, unlike a ripe one,
    // leaves the cell to the pick.
    TapAndArrive(crop);
    ASSERT_TRUE(Swinging());
    player->CutHoeTillFunc();
    // A destroyed object is gone only after a frame has run, so the cell is checked after this
    // one.
    Frames(1);
    EXPECT_FALSE(Stands("CropObject", crop));
    EXPECT_TRUE(Stands("TilledGround", crop)) << "the soil stays for now";
    EXPECT_EQ(Sounds(), std::vector<int>{kPickSound});
    EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 10 - kPickCost);

    // The crop no longer covers the soil, so the same pick on the same cell now takes the soil.
    // The energy goes 10, 6, 2.
    Pick(crop);
    EXPECT_FALSE(Stands("TilledGround", crop));
    EXPECT_EQ(Sounds(), (std::vector<int>{kPickSound, kPickSound}));
    EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 10 - 2 * kPickCost);
}

TEST_F(PlacingActionsTest, TheFirstThingInThePicksOrderIsTheOneHit) {
    LoadFarm({"............", "@..........."});
    const Cell cell{3, 0, 0};
    // Laid in the reverse of the pick's order, so the order, not the laying, decides.
    Put("CraftingEquipment", cell).AddComponent<CraftingObjectScript>();
    Put("FishTrapObject", cell).AddComponent<FishTrapScript>().currentStatus = "Placed";
    // The box is empty on purpose: one with a stack would open instead of taking a hit.
    Box(cell, 0);
    InteractScript& box = Handshake("StorageBox", cell);
    InteractScript& torch = PutWithHandshake("Torch", cell);
    InteractScript& rock = PutWithHandshake("RockObject", cell);
    Put("TilledGround", cell);
    Put("CropObject", cell).AddComponent<CropScript>();
    // At the usual cost of 4 the energy of 10 would be used up within three hits, and the fourth,
    // on the torch, needs some.
    player->pickEnergyCost = 1;  // enough for every hit
    Pick(cell);
    EXPECT_FALSE(Stands("CropObject", cell));
    EXPECT_TRUE(Stands("TilledGround", cell));
    Pick(cell);
    EXPECT_FALSE(Stands("TilledGround", cell));
    Pick(cell);
    EXPECT_TRUE(rock.shouldInteract);
    EXPECT_FALSE(torch.shouldInteract);
    // The rock's hit is still pending and would refuse another. Once the rock is inactive, the
    // lookup passes over it and reaches the torch.
    rock.gameObject().SetActive(false);  // as a broken rock leaves
    Pick(cell);
    EXPECT_TRUE(torch.shouldInteract);
    EXPECT_FALSE(box.shouldInteract);
    // One sound for each of the four hits: crop, soil, rock and torch. Only the rock has a sound
    // of its own.
    EXPECT_EQ(Sounds(), (std::vector<int>{kPickSound, kPickSound, kRockSound, kPickSound}));
}

TEST_F(PlacingActionsTest, ABoxThatHoldsAnythingOpensAndAnEmptyOneIsPickedUp) {
    // Contents are looked at before energy: a box with a stack opens even at 0 energy and costs
    // nothing. Only an empty box needs energy, and without it the player gets the alert and the
    // message.
    const struct {
        const char* what;
        int stacks;
        float energy;
        bool hit;
        std::vector<int> sounds;
        const char* message;
    } cases[] = {
        {"one stack: the box opens", 1, 10, false, {kOpenBoxSound}, ""},
        {"one stack and no energy: it opens all the same", 1, 0, false, {kOpenBoxSound}, ""},
        {"empty: picked up", 0, 10, true, {kPickSound}, ""},
        {"empty and no energy", 0, 0, false, {kAlertSound}, "No Energy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFarm({"............", "@..........."});
        const Cell cell{3, 0, 0};
        Box(cell, c.stacks);
        InteractScript& handshake = Handshake("StorageBox", cell);
        player->playerCurrentEnergy = c.energy;
        Pick(cell);
        // The empty box takes the hit on its own tick and is picked up: it is gone.
        EXPECT_EQ(Stands("StorageBox", cell), !c.hit);
        // The handshake belongs to the box and goes with it, so it may be read only when the box
        // still stands.
        if (!c.hit) {
            EXPECT_FALSE(handshake.shouldInteract);
            EXPECT_EQ(handshake.equippedItemName, "");
        }
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_EQ(Message(), c.message);
        // A picked-up box leaves 10 - 4 = 6; opening or refusing leaves the energy as it was.
        EXPECT_FLOAT_EQ(player->playerCurrentEnergy, c.hit ? c.energy - kPickCost : c.energy);
        EXPECT_EQ(Facing(), kEast);
    }
}

TEST_F(PlacingActionsTest, ATapOnABoxWithAnythingButThePickOpensIt) {
    LoadFarm();
    const Cell box = Where('B');
    walkable->SetTile(box, block);  // as a box takes its cell
    // The hoe is one example of a tool that is not the pick. No swing may start, since the box is
    // opened and not worked on.
    Equip("Hoe", "WoddenHoe");
    TapAndArrive(box);
    EXPECT_EQ(Sounds(), std::vector<int>{kOpenBoxSound});
    EXPECT_FALSE(Swinging());
}

TEST_F(PlacingActionsTest, OnlyASetTrapWithoutBaitIsTakenUp) {
    // Of the eight statuses only "Placed" may start a swing: a spot without a trap, a baited trap
    // and a full one all refuse the pick.
    for (const char* status : {"Placed", "Empty", "Worm", "Maggot", "Paste", "Full1", "Full2", "Full3"}) {
        SCOPED_TRACE(status);
        LoadFarm({"............", "@..........."});
        const Cell cell{3, 0, 0};
        Put("FishTrapObject", cell).AddComponent<FishTrapScript>().currentStatus = status;
        Equip("Pick", "StonePick");
        StandWestOf(cell);
        player->PerformPickAction("StonePick", "Pick");
        EXPECT_EQ(Swinging(), std::string(status) == "Placed");
    }
}

TEST_F(PlacingActionsTest, AFullTrapTappedWithThePickIsEmptiedByTheArrivalInstead) {
    LoadFarm();
    const Cell trap = Where('F');
    walkable->SetTile(trap, block);  // a trap stands in the water
    Equip("Pick", "StonePick");
    // The pick action itself refuses a full trap, as the test above shows, so the emptying has to
    // be decided on arrival. That is why this test taps instead of calling PerformPickAction.
    TapAndArrive(trap);
    EXPECT_TRUE(player->anim->GetBool("Harvest"));
    EXPECT_FALSE(Swinging());
}

TEST_F(PlacingActionsTest, BusyCraftingEquipmentIsRefusedAndIdleEquipmentIsStruck) {
    // The last two rows both have 0 minutes left and differ only in isOccupied. The refusal must
    // therefore follow that flag and not the counter, or a finished product could be lost with its
    // equipment.
    const struct {
        const char* what;
        bool occupied;
        int minutesLeft;
        bool hit;
    } cases[] = {
        {"working", true, 30, false},
        {"done but not collected", true, 0, false},
        {"idle", false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFarm({"............", "@..........."});
        const Cell cell{3, 0, 0};
        auto& equipment = Put("CraftingEquipment", cell).AddComponent<CraftingObjectScript>();
        equipment.isOccupied = c.occupied;
        equipment.craftingMinuteCounter = c.minutesLeft;
        // Equipment needs a handshake that lists the pick, as otherwise the idle row would have
        // nothing to strike through.
        Handshake("CraftingEquipment", cell);
        Pick(cell);
        EXPECT_EQ(Stands("CraftingEquipment", cell), !c.hit) << "struck equipment takes itself up";
        EXPECT_EQ(Sounds(), c.hit ? std::vector<int>{kPickSound} : std::vector<int>{});
        EXPECT_FLOAT_EQ(player->playerCurrentEnergy, c.hit ? 10 - kPickCost : 10);
    }
}

TEST_F(PlacingActionsTest, ARockTakesOnlyAPickItListsAndOneHitAtATime) {
    const struct {
        const char* what;
        const char* pick;
        bool pending;
        bool hit;
    } cases[] = {
        {"a pick it takes", "StonePick", false, true},
        {"too weak a pick", "WoddenPick", false, false},
        {"a hit still pending", "StonePick", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadFarm({"............", "@..........."});
        const Cell cell{3, 0, 0};
        InteractScript& rock = PutWithHandshake("RockObject", cell);
        // The flag is raised before the pick, as if an earlier hit had not been taken up yet. The
        // second hit must then be dropped without sound or cost.
        rock.shouldInteract = c.pending;
        Pick(cell, c.pick);
        // This can be read after Pick because the impact leaves the swing flag on.
        EXPECT_EQ(Swinging(), c.hit);
        EXPECT_EQ(Sounds(), c.hit ? std::vector<int>{kRockSound} : std::vector<int>{});
        EXPECT_EQ(Message(), "") << "a refused tool tells nothing";
        EXPECT_FLOAT_EQ(player->playerCurrentEnergy, c.hit ? 10 - kPickCost : 10);
    }
}

// With no energy left the pick still clears the farm of what needs no strength; what must be broken or
// carried waits for energy.
TEST_F(PlacingActionsTest, WithNoEnergyThePickStillTakesCropsSoilTrapsAndIdleEquipment) {
    // The hit column says whether the swing starts at 0 energy. The rock and the torch are refused
    // with a message instead.
    const struct {
        const char* tag;
        bool hit;
    } cases[] = {
        {"CropObject", true},        {"TilledGround", true}, {"FishTrapObject", true},
        {"CraftingEquipment", true}, {"RockObject", false},  {"Torch", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        LoadFarm({"............", "@..........."});
        const Cell cell{3, 0, 0};
        GameObject& object = Put(c.tag, cell);
        if (std::string(c.tag) == "FishTrapObject")
            object.AddComponent<FishTrapScript>().currentStatus = "Placed";
        if (std::string(c.tag) == "CraftingEquipment") object.AddComponent<CraftingObjectScript>();
        // Every object gets a handshake that takes this pick, so the rock and the torch can be
        // refused only for lack of energy.
        InteractScript& handshake = Handshake(c.tag, cell);
        player->playerCurrentEnergy = 0;
        Equip("Pick", "StonePick");
        StandWestOf(cell);
        player->PerformPickAction("StonePick", "Pick");
        EXPECT_EQ(Swinging(), c.hit);
        EXPECT_EQ(Message(), c.hit ? "" : "No Energy");
        // A refused object gets no impact, so nothing may change on it.
        if (c.hit) player->CutHoeTillFunc();
        Frames(1);
        const std::string tag = c.tag;
        // Being hit and being gone are not the same here: the trap starts the swing, but its
        // object still stands after the impact and its handshake is never signalled. Crop, soil
        // and equipment leave the cell.
        const bool taken = tag == "CropObject" || tag == "TilledGround" || tag == "CraftingEquipment";
        EXPECT_EQ(Stands(c.tag, cell), !taken);
        if (!taken) {
            EXPECT_FALSE(handshake.shouldInteract);
        }
        // The hits still run through the charge of 4, so this also checks that the energy stops at
        // 0 instead of going to -4.
        EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 0) << "energy never goes below 0";
    }
}

TEST_F(PlacingActionsTest, ThePickDoesNothingWhereNothingItWorksOnStands) {
    LoadFarm();
    // A tree stands on the cell, so the cell is not empty; it just holds nothing that the pick
    // works on.
    Pick(Where('T'));
    EXPECT_FALSE(Swinging());
    // Pick skipped the impact because no swing started, so it is called here by hand. With no
    // target it must make no sound and charge nothing.
    player->PickFunc();
    EXPECT_TRUE(Sounds().empty());
    EXPECT_FLOAT_EQ(player->playerCurrentEnergy, 10);
}

}  // namespace
}  // namespace furrow
