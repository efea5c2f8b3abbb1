// The farming actions: tilling, sowing and fertilizing, watering and harvesting, their animation
// events and the tool area of the hoe and the watering can. An action starts on arrival beside the
// cell; what it does to the cell waits for the impact frame of its animation. A better hoe or can first
// charges: the animation stands still while the player shakes and markers show the cells it will work.
#include <algorithm>
#include <string>
#include <string_view>

#include "items/InventoryFullReminder.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/ItemStacks.hpp"
#include "items/SeedsScript.hpp"
#include "items/SoundCue.hpp"
#include "items/StorageBoxInventory.hpp"
#include "items/WCcharge.hpp"
#include "level/LevelManagerScript.hpp"
#include "objects/CraftingObjectScript.hpp"
#include "objects/CropScript.hpp"
#include "objects/FishTrapScript.hpp"
#include "objects/TilledGroundScript.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "player/ToolMarkerSetter.hpp"

namespace furrow {

namespace {

constexpr float kMessageSeconds = 5;
constexpr const char* kWrongSeason = "Can't be planted in this season";
constexpr const char* kNoWater = "No water in watering can";
// The tools that work one cell at once and never charge.
constexpr std::string_view kBasicHoe = "WoddenHoe";
constexpr std::string_view kBasicCan = "WoddenCan";
// Sound effects by index.
constexpr int kTillSound = 1;
constexpr int kChargeSound = 8;
constexpr int kWaterSound = 9;
constexpr int kSowSound = 17;

// What may stand on a cell that is still free to work.
const std::vector<std::string> kPassable{"Player", "Untagged"};

void ShowMessage(const PlayerScript& player, const std::string& text) {
    InventoryFullReminder::Show(player.GetScene(), text, kMessageSeconds);
}

void PlaySound(const PlayerScript& player, int index) {
    SoundCue::Play(player.GetScene(), index);
}

// A component of the equipped item, or null when nothing is equipped or the item has none.
template <class T>
T* EquippedPart(const PlayerScript& player) {
    if (player.currentEquipedItem < 0) return nullptr;
    const InventoryItemDescription* item =
        ItemStacks::StackAt(player.inventoryList, size_t(player.currentEquipedItem));
    return item ? item->gameObject().GetComponent<T>() : nullptr;
}

// The component T of the first object with that tag at the point, or null.
template <class T>
T* FirstAt(const PlayerScript& player, Vector3 at, const std::string& tag) {
    GameObject* object = player.CheckAndGetInteractableObject(at, tag);
    return object ? object->GetComponent<T>() : nullptr;
}

// The position of the move target marker: the centre of the cell the action works on.
Vector3 MarkerPosition(const PlayerScript& player) {
    const GameObject* marker = player.endPosObject.Get();
    return marker ? marker->Position() : player.gameObject().Position();
}

bool IsNonFarmable(const PlayerScript& player, Vector3 at) {
    const Tilemap* nonFarmable = player.nonFarmableTileMap.Get();
    if (!nonFarmable) return false;
    const Tilemap* walkable = player.tileMap.Get();
    return nonFarmable->HasTile(walkable ? walkable->WorldToCell(at) : nonFarmable->WorldToCell(at));
}

// The frozen start of a better tool's action: the sound, the shake and the markers of its area; the
// animation resumes once the shake is over (TillingTrackerFuc).
void Charge(PlayerScript& player) {
    player.FreezeAnimation();
    PlaySound(player, kChargeSound);
    if (player.vibrateScript) player.vibrateScript->ResetVibrateTime();
    player.SetGroundMarkers(player.tillingMarkerTemplate.Get(), player.Name_EquippedItem(),
                            &player.groundMarkersList);
}

void RemoveGroundMarkers(PlayerScript& player) {
    for (const Ref<GameObject>& marker : player.groundMarkersList) player.GetScene().Destroy(marker.Get());
    player.groundMarkersList.clear();
}

// The effects of the sow event, by the equipped item's type; each answers whether a unit was used.

bool PlantSeeds(PlayerScript& player, Vector3 at) {
    const auto* seeds = EquippedPart<SeedsScript>(player);
    const GameObject* cropTemplate = seeds ? seeds->cropTemplate.Get() : nullptr;
    if (!cropTemplate) return false;  // a seed without its crop sows nothing
    GameObject& crop = player.GetScene().Instantiate(*cropTemplate, at);
    if (auto* script = crop.GetComponent<CropScript>()) {
        const int today = player.lms ? player.lms->totalDayCount : 0;
        script->cropName = seeds->cropNameToPlant;
        script->cropPlantDay = today;
        script->lastDayWatered = today;  // counts as watered on its sowing day for the survival check
    }
    return true;
}

bool Fertilize(PlayerScript& player, Vector3 at) {
    auto* soil = FirstAt<TilledGroundScript>(player, at, "TilledGround");
    if (!soil) return false;
    soil->isFertilized = true;
    return true;
}

bool Place(PlayerScript& player, Vector3 at, const GameObject* placed) {
    if (!placed) return false;
    player.GetScene().Instantiate(*placed, at);
    return true;
}

bool PlaceTorch(PlayerScript& player, Vector3 at) {
    return Place(player, at, player.torchObject.Get());
}

bool PlaceCauldron(PlayerScript& player, Vector3 at) {
    return Place(player, at, player.cauldronObject.Get());
}

bool PlaceBrewingBarrel(PlayerScript& player, Vector3 at) {
    return Place(player, at, player.brewingBarrelObject.Get());
}

bool PlaceStorageBox(PlayerScript& player, Vector3 at) {
    const GameObject* box = player.storageBoxObject.Get();
    if (!box) return false;
    GameObject& copy = player.GetScene().Instantiate(*box, at);
    if (auto* inventory = copy.GetComponent<StorageBoxInventory>()) inventory->ClearInventory();
    return true;
}

// A crop or fruit given to crafting equipment is used up even when the equipment does not take it.
bool LoadCraftingEquipment(PlayerScript& player, Vector3 at) {
    auto* equipment = FirstAt<CraftingObjectScript>(player, at, "CraftingEquipment");
    if (!equipment) return false;
    const std::vector<std::string>& inputs = equipment->inputNames;
    const auto input = std::find(inputs.begin(), inputs.end(), player.JournalName_EquippedItem());
    if (equipment->isOccupied || input == inputs.end()) return true;
    const size_t index = size_t(input - inputs.begin());
    equipment->indexOfItemBeingCrafted = int(index);
    equipment->craftingMinuteCounter =
        index < equipment->craftingTimeList.size() ? equipment->craftingTimeList[index] : 0;
    equipment->isOccupied = true;
    return true;
}

bool SetFishTrap(PlayerScript& player, Vector3 at) {
    auto* trap = FirstAt<FishTrapScript>(player, at, "FishTrapObject");
    if (!trap || trap->currentStatus != "Empty") return false;
    trap->currentStatus = "Placed";
    return true;
}

// An unknown bait is still used up and leaves the trap unbaited.
bool BaitFishTrap(PlayerScript& player, Vector3 at) {
    auto* trap = FirstAt<FishTrapScript>(player, at, "FishTrapObject");
    if (!trap || trap->currentStatus != "Placed") return false;
    const std::string bait = player.Name_EquippedItem();
    if (bait == "WormBait") trap->currentStatus = "Worm";
    if (bait == "MaggotBait") trap->currentStatus = "Maggot";
    if (bait == "PasteBait") trap->currentStatus = "Paste";
    return true;
}

struct SowEffect {
    std::string_view type;
    bool (*apply)(PlayerScript&, Vector3 at);
};

constexpr SowEffect kSowEffects[] = {
    {"Seeds", &PlantSeeds},
    {"Fertilizer", &Fertilize},
    {"Torch", &PlaceTorch},
    {"Crop", &LoadCraftingEquipment},
    {"Fruit", &LoadCraftingEquipment},
    {"StorageBox", &PlaceStorageBox},
    {"Cauldron", &PlaceCauldron},
    {"BrewingBarrel", &PlaceBrewingBarrel},
    {"FishTrap", &SetFishTrap},
    {"Bait", &BaitFishTrap},
};

}  // namespace

void PlayerScript::PerformTillingAction(const std::string& name, const std::string&) {
    const Vector3 at = MarkerPosition(*this);
    if (CheckForEmptySpace(at, kPassable)) return;
    SetFacingDirection(at);
    SetAnimations("CutHoeTill");
    if (name != kBasicHoe) Charge(*this);
}

void PlayerScript::PerformPlantingAction(const std::string&, const std::string& type) {
    const Vector3 at = MarkerPosition(*this);
    const bool soil = CheckForSpecificObject(at, "TilledGround");
    if (soil && type == "Seeds") {
        const auto* seeds = EquippedPart<SeedsScript>(*this);
        const std::string season = lms ? lms->weatherLMS : "";
        if (!seeds || seeds->season != season) {
            ShowMessage(*this, kWrongSeason);
            return;
        }
    } else {
        if (!soil || type != "Fertilizer") return;
        const auto* ground = FirstAt<TilledGroundScript>(*this, at, "TilledGround");
        if (!ground || ground->isFertilized || CheckForSpecificObject(at, "CropObject")) return;
    }
    SetFacingDirection(at);
    SetAnimations("Sow");
}

void PlayerScript::PerformWateringAction(const std::string& name, const std::string&) {
    const Vector3 at = MarkerPosition(*this);
    GameObject* soil = CheckAndGetInteractableObject(at, "TilledGround");
    auto* can = EquippedPart<WCcharge>(*this);
    const int charges = can ? can->currentCharges : 0;
    if (soil && charges >= 1) {
        const auto* ground = soil->GetComponent<TilledGroundScript>();
        if (ground && ground->isWatered) return;
        SetFacingDirection(at);
        SetAnimations("Water");
        if (name != kBasicCan) Charge(*this);
        can->currentCharges -= 1;  // one charge per action, however many cells it waters
        return;
    }
    if (charges <= 0) ShowMessage(*this, kNoWater);
}

void PlayerScript::PerformHarvestingAction() {
    const Vector3 at = MarkerPosition(*this);
    const auto* crop = FirstAt<CropScript>(*this, at, "CropObject");
    if (!crop || !crop->isHarvestable) return;
    SetFacingDirection(at);
    SetAnimations("Harvest");
}

void PlayerScript::CutHoeTillFunc() {
    const std::string type = Type_EquippedItem();
    if (type == "Axe") return AxeFunc();
    if (type == "Pick") return PickFunc();
    if (type != "Hoe") return;
    SetGroundMarkers(tilledGroundTemplate.Get(), Name_EquippedItem(), nullptr);
    RemoveGroundMarkers(*this);
    PlaySound(*this, kTillSound);
    ReducePlayerEnergy(hoeEnergyCost);
}

void PlayerScript::SowFunc() {
    const Vector3 at = MarkerPosition(*this);
    const std::string type = Type_EquippedItem();
    for (const SowEffect& effect : kSowEffects)
        if (effect.type == type && effect.apply(*this, at)) DecrementInventoryConsumables();
    PlaySound(*this, kSowSound);  // also when nothing happened
}

void PlayerScript::WaterFunc() {
    // Each splash wets the soil under it as its own animation runs.
    SetGroundMarkers(wateringEffectTemplate.Get(), Name_EquippedItem(), nullptr);
    RemoveGroundMarkers(*this);
    PlaySound(*this, kWaterSound);
    ReducePlayerEnergy(wateringEnergyCost);
}

void PlayerScript::HarvestFunc() {
    const Vector3 at = MarkerPosition(*this);
    if (auto* crop = FirstAt<CropScript>(*this, at, "CropObject")) crop->HarvestTheCrop();
    if (auto* trap = FirstAt<FishTrapScript>(*this, at, "FishTrapObject")) trap->HarvestFishes();
    auto* equipment = FirstAt<CraftingObjectScript>(*this, at, "CraftingEquipment");
    if (equipment && equipment->isOccupied && equipment->craftingMinuteCounter <= 0)
        equipment->PushOutCraftedItem();
}

void PlayerScript::SetGroundMarkers(const GameObject* pItem, const std::string&,
                                    std::vector<Ref<GameObject>>* addToList) {
    const std::string type = Type_EquippedItem();
    if (type != "Hoe" && type != "WateringCan") return;
    const auto* tool = EquippedPart<ToolMarkerSetter>(*this);
    if (!tool || !anim) return;
    SetTilledGround(pItem, tool->CreateTileMarkers(anim->GetInteger("FacingDirection")), addToList);
}

void PlayerScript::SetTilledGround(const GameObject* placableItem,
                                   const std::vector<Vector3>& tilledGroundPos,
                                   std::vector<Ref<GameObject>>* addToList) {
    if (!placableItem) return;
    const std::string type = Type_EquippedItem();
    for (const Vector3& at : tilledGroundPos) {
        bool suits = false;
        if (type == "Hoe") suits = !CheckForEmptySpace(at, kPassable) && !IsNonFarmable(*this, at);
        if (type == "WateringCan")
            suits = CheckForSpecificObject(at, "TilledGround") && !IsNonFarmable(*this, at);
        if (!suits) continue;
        GameObject& copy = GetScene().Instantiate(*placableItem, at);
        if (addToList) addToList->emplace_back(&copy);
    }
}

void PlayerScript::TillingTrackerFuc() {
    if (!anim || (vibrateScript && vibrateScript->vibrateCounter > 0)) return;
    if ((anim->GetBool("CutHoeTill") || anim->GetBool("Water")) && anim->speed < 1) anim->speed = 1;
}

}  // namespace furrow
