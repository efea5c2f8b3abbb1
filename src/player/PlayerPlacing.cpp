// The placing, cutting and picking actions: torches, storage boxes, crafting equipment and fish traps,
// the axe and the pick with their impact events, and opening a storage box.
//
// Placing only starts the "Sow" animation; its event puts the thing down (PlayerFarming.cpp). The axe
// and the pick damage nothing themselves: they arm the object's InteractScript with the tool and, at
// the impact, strike it; the object's own component takes the hit on its next tick. Crops, soil and
// fish traps have no such component, so the pick's impact takes them itself.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "items/ItemStacks.hpp"
#include "items/SoundCue.hpp"
#include "items/StorageBoxInventory.hpp"
#include "objects/CraftingObjectScript.hpp"
#include "objects/FishTrapScript.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "presentation/InteractScript.hpp"

namespace furrow {

namespace {

// Sound effects by index.
constexpr int kRockSound = 0;
constexpr int kPickSound = 1;
constexpr int kOpenBoxSound = 6;

// What may stand on a cell that is still free to put something on.
const std::vector<std::string> kPassable{"Player", "Untagged"};

// The pick works on the first of these at the marker, so a crop goes before the soil under it.
constexpr std::string_view kPickOrder[] = {
    "CropObject", "TilledGround", "RockObject", "Torch", "StorageBox", "FishTrapObject", "CraftingEquipment",
};

void PlaySound(const PlayerScript& player, int index) {
    SoundCue::Play(player.GetScene(), index);
}

// The position of the move target marker: the centre of the cell the action works on.
Vector3 MarkerPosition(const PlayerScript& player) {
    const GameObject* marker = player.endPosObject.Get();
    return marker ? marker->Position() : player.gameObject().Position();
}

GameObject* PickTarget(const PlayerScript& player, Vector3 at) {
    for (std::string_view tag : kPickOrder)
        if (GameObject* object = player.CheckAndGetInteractableObject(at, std::string(tag))) return object;
    return nullptr;
}

// Turns to the marker and starts the "Sow" animation when `type` is one of `placeable` and nothing
// but the player stands on the cell.
void StartPlacing(PlayerScript& player, const std::string& type,
                  std::initializer_list<std::string_view> placeable) {
    if (std::find(placeable.begin(), placeable.end(), type) == placeable.end()) return;
    const Vector3 at = MarkerPosition(player);
    if (player.CheckForEmptySpace(at, kPassable)) return;
    player.SetFacingDirection(at);
    player.SetAnimations("Sow");
}

bool HoldsAnything(const GameObject& box) {
    const auto* inventory = box.GetComponent<StorageBoxInventory>();
    if (!inventory) return false;
    const ItemStacks::List& list = inventory->storageBoxList;
    return std::any_of(list.begin(), list.end(), [](const Ref<GameObject>& entry) { return bool(entry); });
}

// A rock, a torch or an empty box takes a pick hit only with energy left and when it accepts the
// tool, which it then records.
bool ArmWithEnergy(PlayerScript& player, GameObject& object, const std::string& tool) {
    if (player.playerCurrentEnergy <= 0) {
        player.CallLowEnergyMessage();
        return false;
    }
    auto* handshake = object.GetComponent<InteractScript>();
    return handshake && handshake->Arm(tool);
}

// Whether the pick may hit `object`; a trap and idle equipment are taken at any energy.
bool PickHitAllowed(PlayerScript& player, GameObject& object, const std::string& tool) {
    const std::string& tag = object.tag;
    if (tag == "RockObject" || tag == "Torch" || tag == "StorageBox")
        return ArmWithEnergy(player, object, tool);
    if (tag == "FishTrapObject") {
        const auto* trap = object.GetComponent<FishTrapScript>();
        return trap && trap->currentStatus == "Placed";
    }
    if (tag == "CraftingEquipment") {
        const auto* equipment = object.GetComponent<CraftingObjectScript>();
        return !(equipment && equipment->isOccupied);
    }
    return true;  // a crop or soil
}

}  // namespace

void PlayerScript::PerformTorchAction(const std::string&, const std::string& type) {
    StartPlacing(*this, type, {"Torch"});
}

void PlayerScript::PerformStorageBxAction(const std::string&, const std::string& type) {
    StartPlacing(*this, type, {"StorageBox"});
}

void PlayerScript::PerformCraftingEquipmentAction(const std::string&, const std::string& type) {
    StartPlacing(*this, type, {"Cauldron", "BrewingBarrel"});
}

void PlayerScript::PerformFishTrapAction(const std::string&, const std::string& type) {
    const Vector3 at = MarkerPosition(*this);
    const GameObject* spot = CheckAndGetInteractableObject(at, "FishTrapObject");
    const auto* trap = spot ? spot->GetComponent<FishTrapScript>() : nullptr;
    if (!trap) return;
    const bool sets = type == "FishTrap" && trap->currentStatus == "Empty";
    const bool baits = type == "Bait" && trap->currentStatus == "Placed";
    if (!sets && !baits) return;
    SetFacingDirection(at);
    SetAnimations("Sow");
}

void PlayerScript::PerformCuttingAction(const std::string& name, const std::string&) {
    const Vector3 at = MarkerPosition(*this);
    GameObject* tree = CheckAndGetInteractableObject(at, "Tree");
    if (!tree) return;
    SetFacingDirection(at);  // even a tool the tree refuses turns the player toward it
    auto* handshake = tree->GetComponent<InteractScript>();
    if (handshake && handshake->Arm(name)) SetAnimations("CutHoeTill");
}

void PlayerScript::PerformPickAction(const std::string& name, const std::string& type) {
    const Vector3 at = MarkerPosition(*this);
    GameObject* target = PickTarget(*this, at);
    if (!target) return;
    if (target->tag == "StorageBox" && HoldsAnything(*target)) {
        PerformOpenStorageBxAction(name, type);  // a box that holds things opens instead
        return;
    }
    const bool allowed = PickHitAllowed(*this, *target, name);
    SetFacingDirection(at);
    if (allowed) SetAnimations("CutHoeTill");
}

void PlayerScript::PerformOpenStorageBxAction(const std::string&, const std::string&) {
    PlaySound(*this, kOpenBoxSound);
    const Vector3 at = MarkerPosition(*this);
    GameObject* box = CheckAndGetInteractableObject(at, "StorageBox");
    if (!box) return;
    SetFacingDirection(at);
    if (auto* inventory = box->GetComponent<StorageBoxInventory>()) inventory->OpenStorageBox();
}

void PlayerScript::AxeFunc() {
    GameObject* tree = CheckAndGetInteractableObject(MarkerPosition(*this), "Tree");
    if (!tree) return;
    if (auto* handshake = tree->GetComponent<InteractScript>()) handshake->Strike();
    ReducePlayerEnergy(axeEnergyCost);
}

void PlayerScript::PickFunc() {
    GameObject* target = PickTarget(*this, MarkerPosition(*this));
    if (!target) return;
    const std::string& tag = target->tag;
    if (tag == "FishTrapObject") {
        if (auto* trap = target->GetComponent<FishTrapScript>()) trap->RemoveFishTrap();
    } else if (tag == "CropObject" || tag == "TilledGround") {
        PlaySound(*this, kPickSound);
        GetScene().Destroy(target);
    } else {
        // A rock, torch, box or equipment breaks or removes itself on its next tick.
        if (auto* handshake = target->GetComponent<InteractScript>()) handshake->Strike();
        PlaySound(*this, tag == "RockObject" ? kRockSound : kPickSound);
    }
    ReducePlayerEnergy(pickEnergyCost);
}

}  // namespace furrow
