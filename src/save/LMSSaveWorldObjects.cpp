// The placed world objects: storage boxes with their contents, torches, tilled ground, crops, crafting
// equipment, and the statuses of the pier's fish traps.
#include <string>
#include <vector>

#include "items/InventoryItemDescription.hpp"
#include "items/LMSItems.hpp"
#include "items/StorageBoxInventory.hpp"
#include "objects/CraftingObjectScript.hpp"
#include "objects/CropScript.hpp"
#include "objects/FishTrapScript.hpp"
#include "objects/TilledGroundScript.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/Tilemap.hpp"
#include "player/PlayerScript.hpp"
#include "save/CraftingEquipmentRecord.hpp"
#include "save/CropRecord.hpp"
#include "save/FishTrapRecord.hpp"
#include "save/LMSSave.hpp"
#include "save/StorageBoxRecord.hpp"
#include "save/TilledGroundRecord.hpp"
#include "save/TorchRecord.hpp"

namespace furrow {

namespace {

constexpr std::string_view kStorageBoxTag = "StorageBox";
constexpr std::string_view kTorchTag = "Torch";
constexpr std::string_view kCraftingEquipmentTag = "CraftingEquipment";
// The exact, case-sensitive type name that SetCraftingEquipment looks for; any other saved type it
// meets is rebuilt from the brewing barrel template.
constexpr std::string_view kCauldron = "Cauldron";

// Re-made objects stand at their saved point on the ground plane, unrotated.
Vector3 Ground(Vector2 position) {
    return {position.x, position.y, 0};
}

// Every object of the kind with its component, in the order the scene gives them.
template <class T>
std::vector<std::pair<GameObject*, T*>> Tagged(Scene& scene, std::string_view tag) {
    // An object with the tag but without a T stays in the list with a null second pointer, so
    // every caller checks the component before using it. The savers differ in what they do then:
    // crops are dropped, while boxes, ground and equipment still save their position.
    std::vector<std::pair<GameObject*, T*>> found;
    for (GameObject* object : scene.FindGameObjectsWithTag(tag))
        found.emplace_back(object, object->GetComponent<T>());
    return found;
}

// Turns one box slot into its saved form. A free slot and a stack without an item description both
// give nullopt, so the slot still takes a place in the record and the ones after it keep their
// index.
StorageBoxRecord::Slot BoxSlotOf(const Ref<GameObject>& entry) {
    const GameObject* stack = entry.Get();
    const auto* item = stack ? stack->GetComponent<InventoryItemDescription>() : nullptr;
    if (!item) return std::nullopt;
    return StorageBoxRecord::Item{item->itemName, item->itemCount};
}

// Empties a fresh copy of the box template: what the template holds must not come back with every
// load on top of the saved contents. The capacity stays.
void EmptyBox(Scene& scene, StorageBoxInventory& box) {
    for (Ref<GameObject>& entry : box.storageBoxList) {
        scene.Destroy(entry.Get());
        entry.Reset();
    }
}

}  // namespace

// Tells whether a saved position falls on a cell of the player's tile map, so that the load
// methods can leave out an object beyond it. The bounds are half open: with a lower x of -10 and a
// width of 20, cells -10 to 9 pass and cell 10 does not.
bool LMSSave::OnTheMap(Vector2 position) const {
    const PlayerScript* player = Player();
    const Tilemap* map = player ? player->tileMap.Get() : nullptr;
    // Without a player or a map there is nothing to measure against, so the position passes;
    // refusing it would drop every saved object in such a scene.
    if (!map) return true;
    const BoundsInt& bounds = map->cellBounds();
    const Cell cell = map->WorldToCell(Ground(position));
    return cell.x >= bounds.position.x && cell.y >= bounds.position.y &&
           cell.x < bounds.position.x + bounds.size.x && cell.y < bounds.position.y + bounds.size.y;
}

void LMSSave::SaveStorageBoxes() {
    std::vector<StorageBoxRecord::Entry> boxes;
    for (auto [object, box] : Tagged<StorageBoxInventory>(GetScene(), kStorageBoxTag)) {
        // The reference holds only until the next emplace_back, which can move the entries, so it
        // is used within this pass alone.
        StorageBoxRecord::Entry& entry =
            boxes.emplace_back(StorageBoxRecord::Entry{object->Position().XY(), {}});
        if (!box) continue;
        for (const Ref<GameObject>& slot : box->storageBoxList) entry.slots.push_back(BoxSlotOf(slot));
    }
    Store().SetString(std::string(StorageBoxRecord::kKey), StorageBoxRecord::Encode(boxes));
}

// Rebuilds the boxes from the record: one template copy per saved position, emptied and then
// filled slot by slot. It does not look for boxes already standing, so a second call in the same
// scene would place them again.
void LMSSave::SetStorageBoxes() {
    const GameObject* boxTemplate = storageBoxTemplate.Get();
    const std::string record = Store().GetString(std::string(StorageBoxRecord::kKey));
    if (!boxTemplate || record.empty()) return;
    PlayerScript* player = Player();
    const LMSItems* items = Items();
    for (const StorageBoxRecord::Entry& saved : StorageBoxRecord::Decode(record).entries) {
        if (!OnTheMap(saved.position)) continue;
        GameObject& copy = GetScene().Instantiate(*boxTemplate, Ground(saved.position));
        auto* box = copy.GetComponent<StorageBoxInventory>();
        if (!box) continue;
        // This has to come before the slots are filled, because it clears the whole list and would
        // destroy the loaded stacks too.
        EmptyBox(GetScene(), *box);
        // Pairs beyond the box's capacity have no slot to go to and are left out.
        for (size_t k = 0; k < saved.slots.size() && k < box->storageBoxList.size(); ++k) {
            const StorageBoxRecord::Slot& slot = saved.slots[k];
            const GameObject* itemTemplate =
                slot && items ? items->InventoryGetItem(slot->itemName) : nullptr;
            // A free slot, a name for which no template is found, or a missing player leaves slot
            // k empty. Stacks are not packed together, so saved slots 0 and 2 return to 0 and 2
            // with 1 still free.
            if (!itemTemplate || !player) continue;
            GameObject* stack = player->InstantiateInventory(*itemTemplate);
            if (auto* item = stack->GetComponent<InventoryItemDescription>())
                item->itemCount = slot->itemCount;
            box->storageBoxList[k] = stack;
        }
    }
}

void LMSSave::SaveTorch() {
    std::vector<TorchRecord::Entry> torches;
    for (const GameObject* torch : GetScene().FindGameObjectsWithTag(kTorchTag))
        torches.push_back({torch->Position().XY()});
    Store().SetString(std::string(TorchRecord::kKey), TorchRecord::Encode(torches));
}

void LMSSave::SetTorch() {
    const GameObject* torch = torchTemplate.Get();
    const std::string record = Store().GetString(std::string(TorchRecord::kKey));
    if (!torch || record.empty()) return;
    for (const TorchRecord::Entry& saved : TorchRecord::Decode(record).entries)
        if (OnTheMap(saved.position)) GetScene().Instantiate(*torch, Ground(saved.position));
}

void LMSSave::SaveTilledGround() {
    std::vector<TilledGroundRecord::Entry> ground;
    // Ground without its script is saved as unfertilized instead of being left out.
    for (auto [object, soil] : Tagged<TilledGroundScript>(GetScene(), TilledGroundScript::kTag))
        ground.push_back({object->Position().XY(), soil && soil->isFertilized});
    Store().SetString(std::string(TilledGroundRecord::kKey), TilledGroundRecord::Encode(ground));
}

void LMSSave::SetTilledGround() {
    const GameObject* soilTemplate = tilledGroundTemplate.Get();
    const std::string record = Store().GetString(std::string(TilledGroundRecord::kKey));
    if (!soilTemplate || record.empty()) return;
    for (const TilledGroundRecord::Entry& saved : TilledGroundRecord::Decode(record).entries) {
        if (!OnTheMap(saved.position)) continue;
        GameObject& soil = GetScene().Instantiate(*soilTemplate, Ground(saved.position));
        if (auto* script = soil.GetComponent<TilledGroundScript>()) script->isFertilized = saved.isFertilized;
    }
}

void LMSSave::SaveCropObjects() {
    std::vector<CropRecord::Entry> crops;
    for (auto [object, crop] : Tagged<CropScript>(GetScene(), CropScript::kTag)) {
        if (!crop) continue;  // a crop object without its crop has no days to keep
        // Has to run before the fields below are read, so that whatever it changes in them reaches
        // the record. Saving therefore acts on the living crops and is not a mere read.
        crop->SetGrowthAtDayEnd();
        // The braces fill the entry by position, so this order must follow the members of
        // CropRecord::Entry; swapped day numbers of the same type would still compile.
        crops.push_back({object->Position().XY(), crop->cropName, crop->cropPlantDay, crop->cropGrowthDay,
                         crop->lastDayWatered, crop->killCrop, crop->lastDayPicked});
    }
    Store().SetString(std::string(CropRecord::kKey), CropRecord::Encode(crops));
}

// The saved name serves only to find the template and is not written to the copy; the other saved
// fields then replace the copy's own values.
void LMSSave::SetCropObjects() {
    const LMSItems* items = Items();
    const std::string record = Store().GetString(std::string(CropRecord::kKey));
    if (!items || record.empty()) return;
    for (const CropRecord::Entry& saved : CropRecord::Decode(record).entries) {
        const GameObject* cropTemplate = items->CropObjectGetItem(saved.cropName);
        if (!cropTemplate || !OnTheMap(saved.position))
            continue;  // no planted crop of that name: the entry is skipped
        GameObject& copy = GetScene().Instantiate(*cropTemplate, Ground(saved.position));
        auto* crop = copy.GetComponent<CropScript>();
        if (!crop) continue;
        crop->cropPlantDay = saved.cropPlantDay;
        crop->cropGrowthDay = saved.cropGrowthDay;
        crop->lastDayWatered = saved.lastDayWatered;
        crop->killCrop = saved.killCrop;
        crop->lastDayPicked = saved.lastDayPicked;
    }
}

void LMSSave::SaveCraftingObjects() {
    std::vector<CraftingEquipmentRecord::Entry> equipment;
    for (auto [object, crafting] : Tagged<CraftingObjectScript>(GetScene(), kCraftingEquipmentTag)) {
        CraftingEquipmentRecord::Entry& entry = equipment.emplace_back();
        entry.position = object->Position().XY();
        if (!crafting) continue;
        entry.typeOfCraftingObject = crafting->typeOfCraftingObject;
        entry.isOccupied = crafting->isOccupied;
        entry.indexOfItemBeingCrafted = crafting->indexOfItemBeingCrafted;
        entry.craftingMinuteCounter = crafting->craftingMinuteCounter;
    }
    Store().SetString(std::string(CraftingEquipmentRecord::kKey), CraftingEquipmentRecord::Encode(equipment));
}

void LMSSave::SetCraftingEquipment() {
    const std::string record = Store().GetString(std::string(CraftingEquipmentRecord::kKey));
    if (record.empty()) return;
    for (const CraftingEquipmentRecord::Entry& saved : CraftingEquipmentRecord::Decode(record).entries) {
        const GameObject* piece =
            (saved.typeOfCraftingObject == kCauldron ? cauldronTemplate : brewingBarrelTemplate).Get();
        if (!piece || !OnTheMap(saved.position)) continue;
        GameObject& copy = GetScene().Instantiate(*piece, Ground(saved.position));
        auto* crafting = copy.GetComponent<CraftingObjectScript>();
        if (!crafting) continue;
        // Work on an input the piece does not have (a damaged index) is dropped; the piece stands idle.
        const bool known = saved.indexOfItemBeingCrafted >= 0 &&
                           size_t(saved.indexOfItemBeingCrafted) < crafting->inputNames.size();
        // With three input names, a saved index of 2 is kept, while 3 or -1 gives an idle piece
        // with index 0 and counter 0. The counter follows the isOccupied set here, not the saved
        // one, so this line must come before it.
        crafting->isOccupied = saved.isOccupied && known;
        crafting->indexOfItemBeingCrafted = known ? saved.indexOfItemBeingCrafted : 0;
        crafting->craftingMinuteCounter = crafting->isOccupied ? saved.craftingMinuteCounter : 0;
    }
}

// Statuses are matched to traps by their place in fishTraps alone, so the list must keep its order
// between a save and the next load, or a trap takes over another one's status.
void LMSSave::SaveFishTraps() {
    std::vector<std::string> statuses;
    statuses.reserve(fishTraps.size());
    for (const Ref<GameObject>& trap : fishTraps) {
        const auto* script = trap ? trap->GetComponent<FishTrapScript>() : nullptr;
        // A place without a trap writes an empty entry, which the load skips: it keeps the scene's status.
        statuses.push_back(script ? script->currentStatus : std::string());
    }
    Store().SetString(std::string(FishTrapRecord::kKey), FishTrapRecord::Encode(statuses));
}

void LMSSave::GetFishTraps() {
    const std::string record = Store().GetString(std::string(FishTrapRecord::kKey));
    if (record.empty()) return;
    // The trap count goes along because the loop below indexes the entries by trap: it relies on
    // one entry per trap, empty where the record gave no usable status.
    const DecodedRecord<FishTrapRecord::Status> decoded = FishTrapRecord::Decode(record, fishTraps.size());
    for (size_t k = 0; k < fishTraps.size(); ++k) {
        auto* trap = fishTraps[k] ? fishTraps[k]->GetComponent<FishTrapScript>() : nullptr;
        // What the trap gets is the result of AfterTheNight for the saved status, not the saved
        // status itself.
        if (trap && decoded.entries[k])
            trap->currentStatus = FishTrapRecord::AfterTheNight(*decoded.entries[k]);
    }
}

}  // namespace furrow
