// The tap decision and the arrival, the hub of everything the player does: what lies on the tapped
// cell and what the player holds decide whether the character walks onto the cell or stops beside it
// (the approach), and what it does when it gets there (the arrival steps).
#include <algorithm>
#include <string>
#include <string_view>

#include "items/InventoryFullReminder.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/SoundCue.hpp"
#include "items/WCcharge.hpp"
#include "level/LevelManagerScript.hpp"
#include "objects/CraftingObjectScript.hpp"
#include "objects/FishTrapScript.hpp"
#include "objects/FruitTreesScript.hpp"
#include "objects/TilledGroundScript.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "player/TapTarget.hpp"
#include "trade/BagShopScript.hpp"
#include "trade/NPC_Seller.hpp"
#include "trade/SellingCartScript.hpp"

namespace furrow {

namespace {

constexpr float kMessageSeconds = 5;
constexpr std::string_view kEnergyPotion = "EnergyPotion";
constexpr const char* kEnergyIncreased = "Energy Increased";
constexpr const char* kEnergyFull = "Energy is Full";
constexpr const char* kRefillHint = "Equip watering can and click on white square to refill";
constexpr const char* kFishingHint =
    "(i) Place fish trap (ii) Add bait (iii) Return next day to gather trapped fish";
// Sound effects by index.
constexpr int kBagTableSound = 13;
constexpr int kSellingCrateSound = 14;
constexpr int kRefillSound = 18;
constexpr int kFruitTreeSound = 20;

void ShowMessage(const PlayerScript& player, const std::string& text) {
    InventoryFullReminder::Show(player.GetScene(), text, kMessageSeconds);
}

void PlaySound(const PlayerScript& player, int index) {
    SoundCue::Play(player.GetScene(), index);
}

// The approach tests, each about P, the target cell and the equipped item.

bool Till(const TapTarget& at) {
    return at.Holds({"Hoe"}) && at.IsClear() && at.IsAway() && at.IsFree() && at.IsFarmable() &&
           at.IsOnFarm();
}

bool Sow(const TapTarget& at) {
    if (!at.Holds({"Seeds", "Fertilizer"}) || !at.Has("TilledGround")) return false;
    // A crop on the soil takes the space, so seeds are not sown under it.
    if (!at.IsClearBut("TilledGround") || !at.IsFree() || !at.IsFarmable() || !at.IsAway()) return false;
    if (!at.IsOnFarm()) return false;
    if (!at.Holds({"Fertilizer"})) return true;
    const auto* soil = at.FirstWith<TilledGroundScript>("TilledGround");
    return soil && !soil->isFertilized && !at.Has("CropObject");
}

bool HasWater(const TapTarget& at) {
    const InventoryItemDescription* can = at.EquippedStack();
    return can && can->itemCount >= 1;
}

bool Water(const TapTarget& at) {
    if (!at.Holds({"WateringCan"}) || !at.Has("TilledGround")) return false;
    if (!at.IsFree() || !at.IsFarmable() || !at.IsAway() || !at.IsOnFarm()) return false;
    const auto* soil = at.FirstWith<TilledGroundScript>("TilledGround");
    return soil && !soil->isWatered && HasWater(at);
}

// Reached only when tilling, sowing and watering do not hold, since the tests are tried in order.
bool Harvest(const TapTarget& at) {
    return at.IsRipe();
}

bool Axe(const TapTarget& at) {
    return at.Holds({"Axe"}) && at.Has("Tree") && at.IsAway() && at.IsFarmable() && at.IsOnFarm();
}

bool FruitTree(const TapTarget& at) {
    return at.Has("FruitTree") && at.IsAway() && at.IsFarmable();
}

bool Pick(const TapTarget& at) {
    if (!at.Holds({"Pick"})) return false;
    const bool pickable =
        at.Has("CropObject") || at.Has("TilledGround") || at.Has("Stone") || at.Has("Torch");
    return pickable && at.IsFree() && at.IsFarmable() && at.IsAway();
}

// A torch, storage box, cauldron or brewing barrel to put down on the cell.
bool Place(const TapTarget& at) {
    return at.Holds({"Torch", "StorageBox", "Cauldron", "BrewingBarrel"}) && at.IsClear() && at.IsFree() &&
           at.IsFarmable() && at.IsAway() && at.IsOnFarm();
}

bool Shop(const TapTarget& at) {
    return at.Has("ShopObject") && at.IsAway() && at.IsFarmable() && !at.IsOnFarm();
}

bool SellingCrate(const TapTarget& at) {
    return at.Has("SellingCrate") && at.IsAway() && at.IsFarmable() && at.IsOnFarm();
}

bool Well(const TapTarget& at) {
    return at.Has("Well") && at.IsAway() && at.IsFarmable() && at.IsOnFarm();
}

bool BagTable(const TapTarget& at) {
    return at.Has("BagTable") && at.IsAway() && at.IsFarmable() && !at.IsOnFarm();
}

// The player itself was tapped, with an energy potion in hand, and no counter stands there.
bool Potion(const TapTarget& at) {
    return at.Name() == kEnergyPotion && at.Has("Player") && !at.Has("ShopObject") &&
           !at.Has("SellingCrate") && !at.Has("BagTable");
}

enum class Approach {
    Beside,             // a path to a cell next to the target, which is free again afterwards
    BesideBlockedCell,  // the same, but the target cell stays blocked: it is a tree's
    Plain,              // a path to the target, or to a free cell near it when it is blocked
    DrinkPotion,
};

struct ApproachTest {
    bool (*holds)(const TapTarget&);
    Approach approach;
};

// Tried in this order; the first test that holds decides.
constexpr ApproachTest kApproachTests[] = {
    {&Till, Approach::Beside},
    {&Sow, Approach::Beside},
    {&Water, Approach::Beside},
    {&Harvest, Approach::Beside},
    {&Axe, Approach::BesideBlockedCell},
    {&FruitTree, Approach::BesideBlockedCell},
    {&Pick, Approach::Beside},
    {&Place, Approach::Beside},
    {&Shop, Approach::Plain},
    {&SellingCrate, Approach::Plain},
    {&Well, Approach::Plain},
    {&BagTable, Approach::Plain},
    {&Potion, Approach::DrinkPotion},
};

Approach ChooseApproach(const TapTarget& at) {
    for (const ApproachTest& test : kApproachTests)
        if (test.holds(at)) return test.approach;
    // A target that no test accepts is still walked to; the arrival does what the cell calls for.
    return Approach::Plain;
}

// Tops energy up to the maximum; at full energy the potion is kept.
void DrinkEnergyPotion(PlayerScript& player) {
    if (player.playerCurrentEnergy >= player.playerMaxEnergy) {
        ShowMessage(player, kEnergyFull);
        return;
    }
    player.playerCurrentEnergy =
        std::min(player.playerMaxEnergy, player.playerCurrentEnergy + player.energyPotionPts);
    player.DecrementInventoryConsumables();
    player.ReducePlayerEnergy(0);  // only refreshes the bar
    ShowMessage(player, kEnergyIncreased);
}

// The arrival steps.

using Action = void (PlayerScript::*)(const std::string& name, const std::string& type);

// An action that an equipped item type starts on arrival; with `needsEnergy` it is refused, with the
// low-energy message, when the player has none left.
struct TypeAction {
    std::string_view type;
    Action action;
    bool needsEnergy;
};

constexpr TypeAction kFarmingActions[] = {
    {"Hoe", &PlayerScript::PerformTillingAction, true},
    {"Seeds", &PlayerScript::PerformPlantingAction, true},
    {"Fertilizer", &PlayerScript::PerformPlantingAction, true},
    {"WateringCan", &PlayerScript::PerformWateringAction, true},
};

constexpr TypeAction kToolActions[] = {
    {"Pick", &PlayerScript::PerformPickAction, false},  // it tests the energy itself, per hit
    {"Torch", &PlayerScript::PerformTorchAction, false},
    {"StorageBox", &PlayerScript::PerformStorageBxAction, false},
    {"Cauldron", &PlayerScript::PerformCraftingEquipmentAction, false},
    {"BrewingBarrel", &PlayerScript::PerformCraftingEquipmentAction, false},
    {"FishTrap", &PlayerScript::PerformFishTrapAction, false},
    {"Bait", &PlayerScript::PerformFishTrapAction, false},
    {"Axe", &PlayerScript::PerformCuttingAction, true},
};

bool HasEnergy(const PlayerScript& player) {
    return player.playerCurrentEnergy > 0;
}

template <size_t N>
void ActByType(PlayerScript& player, const TapTarget& at, const TypeAction (&actions)[N]) {
    const std::string type = at.Type();
    for (const TypeAction& a : actions) {
        if (a.type != type) continue;
        if (a.needsEnergy && !HasEnergy(player))
            player.CallLowEnergyMessage();
        else
            (player.*a.action)(at.Name(), type);
        return;
    }
}

// A screen opened by walking up to something pauses the level and hides the HUD lists behind it.
void PauseBehindScreen(PlayerScript& player) {
    if (!player.lms) return;
    player.lms->DeactivatePermanentUI();
    player.lms->isPaused = true;
}

void Face(PlayerScript& player, const TapTarget& at) {
    player.SetFacingDirection(at.Centre());
}

// The stall and the bag table keep their component two levels above the tapped object.
template <class T>
T* OnGrandparent(const GameObject* tapped) {
    const GameObject* parent = tapped ? tapped->parent() : nullptr;
    const GameObject* grandparent = parent ? parent->parent() : nullptr;
    return grandparent ? grandparent->GetComponent<T>() : nullptr;
}

void Farm(PlayerScript& player, const TapTarget& at) {
    if (at.IsFree() && at.IsFarmable() && !at.IsRipe() && !at.IsNear())
        ActByType(player, at, kFarmingActions);
}

void UseToolOrPlace(PlayerScript& player, const TapTarget& at) {
    if (!at.IsNear() && !at.IsRipe()) ActByType(player, at, kToolActions);
}

void OpenShop(PlayerScript& player, const TapTarget& at) {
    if (at.IsRipe()) return;
    auto* seller = OnGrandparent<NPC_Seller>(at.First("ShopObject"));
    if (!seller) return;
    seller->SetShop();
    PauseBehindScreen(player);
}

void RefillAtWell(PlayerScript& player, const TapTarget& at) {
    if (at.IsRipe() || !at.Has("Well")) return;
    const InventoryItemDescription* item = at.EquippedStack();
    auto* can = item ? item->gameObject().GetComponent<WCcharge>() : nullptr;
    if (!can) {
        ShowMessage(player, kRefillHint);
        return;
    }
    if (can->currentCharges >= can->maxCharges) return;  // a full can is left alone
    can->currentCharges = can->maxCharges;
    PlaySound(player, kRefillSound);
}

void OpenSellingCrate(PlayerScript& player, const TapTarget& at) {
    GameObject* panel = player.sellingCrateObj.Get();
    if (at.IsRipe() || !at.Has("SellingCrate") || !panel) return;
    panel->SetActive(true);
    if (auto* cart = panel->GetComponent<SellingCartScript>()) cart->SetIconAndItemDescription();
    PlaySound(player, kSellingCrateSound);
    PauseBehindScreen(player);
}

void ShakeFruitTree(PlayerScript& player, const TapTarget& at) {
    if (at.IsRipe()) return;
    auto* tree = at.FirstWith<FruitTreesScript>("FruitTree");
    if (!tree) return;
    tree->FruitTreeInteract();
    PlaySound(player, kFruitTreeSound);
}

void ReadFishSign(PlayerScript& player, const TapTarget& at) {
    if (!at.IsRipe() && at.Has("FishSign")) ShowMessage(player, kFishingHint);
}

void EmptyFullFishTrap(PlayerScript& player, const TapTarget& at) {
    if (at.IsRipe()) return;
    const auto* trap = at.FirstWith<FishTrapScript>("FishTrapObject");
    if (!trap) return;
    const std::string& status = trap->currentStatus;
    if (status != "Full1" && status != "Full2" && status != "Full3") return;
    Face(player, at);
    player.SetAnimations("Harvest");  // the animation's event takes the catch out
}

void OpenBagTable(PlayerScript& player, const TapTarget& at) {
    if (at.IsRipe()) return;
    auto* bagShop = OnGrandparent<BagShopScript>(at.First("BagTable"));
    if (!bagShop) return;
    bagShop->OpenBagMenu();
    PlaySound(player, kBagTableSound);
    PauseBehindScreen(player);
    // Entry 1 of the HUD list stays in sight behind the prompt (the scene's list makes it the calendar;
    // the prompt shows the gold itself).
    if (player.lms && player.lms->listOfPermanentUIElements.size() > 1)
        if (GameObject* kept = player.lms->listOfPermanentUIElements[1].Get()) kept->SetActive(true);
}

// A pick would rather pick the box up; that is its own tool step.
void OpenStorageBox(PlayerScript& player, const TapTarget& at) {
    if (at.Has("StorageBox") && at.Type() != "Pick") player.PerformOpenStorageBxAction(at.Name(), at.Type());
}

// Loads free equipment with a crop or fruit in hand, and collects finished work; the animations'
// events do the loading and the collecting.
void UseCraftingEquipment(PlayerScript& player, const TapTarget& at) {
    const auto* equipment = at.FirstWith<CraftingObjectScript>("CraftingEquipment");
    if (!equipment) return;
    if (at.Holds({"Crop", "Fruit"}) && !equipment->isOccupied) {
        Face(player, at);
        player.SetAnimations("Sow");
    }
    if (equipment->isOccupied && equipment->craftingMinuteCounter <= 0) {
        Face(player, at);
        player.SetAnimations("Harvest");
    }
}

void HarvestRipeCrop(PlayerScript& player, const TapTarget& at) {
    if (!at.IsRipe() || at.IsNear()) return;
    if (HasEnergy(player))
        player.PerformHarvestingAction();
    else
        player.CallLowEnergyMessage();
}

}  // namespace

void PlayerScript::DecideTap() {
    if (!endPos) {
        wayPoints.reset();  // nowhere to go
        return;
    }
    const TapTarget at(*this, endPos->Position());
    switch (ChooseApproach(at)) {
        case Approach::Beside:
            SetEndPosWithOffsetOfOneTile(true);
            break;
        case Approach::BesideBlockedCell:
            SetEndPosWithOffsetOfOneTile(false);
            break;
        case Approach::Plain:
            wayPoints = FindPathToTarget();
            break;
        case Approach::DrinkPotion:
            DrinkEnergyPotion(*this);
            ShowMarker(false);  // a walk in progress goes on
            break;
    }
}

void PlayerScript::Arrive() {
    const TapTarget at(*this, endPosObject->Position());
    // In this order; more than one step can act in one arrival.
    Farm(*this, at);
    UseToolOrPlace(*this, at);
    OpenShop(*this, at);
    RefillAtWell(*this, at);
    OpenSellingCrate(*this, at);
    ShakeFruitTree(*this, at);
    ReadFishSign(*this, at);
    EmptyFullFishTrap(*this, at);
    OpenBagTable(*this, at);
    OpenStorageBox(*this, at);
    UseCraftingEquipment(*this, at);
    HarvestRipeCrop(*this, at);
    wayPoints.reset();
    ShowMarker(false);
}

}  // namespace furrow
