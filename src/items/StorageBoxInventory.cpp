#include "items/StorageBoxInventory.hpp"

#include "items/LMSItems.hpp"
#include "items/StorageBoxScript.hpp"
#include "level/LevelManagerScript.hpp"
#include "objects/CellBlocker.hpp"
#include "platform/Scene.hpp"
#include "presentation/DropLaunch.hpp"
#include "presentation/InteractScript.hpp"

namespace furrow {

void StorageBoxInventory::Fields(FieldVisitor& v) {
    v("storageBoxList", storageBoxList);
    v("nonWalkableTile", nonWalkableTile);
    v("nonWalkableNPCTile", nonWalkableNPCTile);
    v("walkableMap", walkableMap);
    v("npcWalkableMap", npcWalkableMap);
    v("storageBoxInventoryItem", storageBoxInventoryItem);
    v("lms", lms);
}

void StorageBoxInventory::Operations(OperationList& ops) {
    ops("OpenStorageBox", this, &StorageBoxInventory::OpenStorageBox);
    ops("ClearInventory", this, &StorageBoxInventory::ClearInventory);
}

void StorageBoxInventory::Awake() {
    GameObject* manager = GetScene().FindWithTag("LevelManager");
    if (manager) lms = manager->GetComponent<LevelManagerScript>();
    // The item shares its name with the placed box's template, so the catalogue finds it by name.
    if (const auto* items = manager ? manager->GetComponent<LMSItems>() : nullptr;
        items && !storageBoxInventoryItem)
        storageBoxInventoryItem = items->InventoryGetItem(kItemName);
    if (!walkableMap) walkableMap = CellBlocker::WalkMap(GetScene(), 0);
    if (!npcWalkableMap) npcWalkableMap = CellBlocker::WalkMap(GetScene(), 1);
    const Tile* block = CellBlocker::BlockTile(GetEngine());
    if (!nonWalkableTile) nonWalkableTile = block;
    if (!nonWalkableNPCTile) nonWalkableNPCTile = block;
    PlaceTileOnWalkableMap();
}

void StorageBoxInventory::Update() {
    SetInteractScript();
    Interact();
}

void StorageBoxInventory::SetInteractScript() {
    auto* interact = gameObject().GetComponent<InteractScript>();
    if (!interact) return;
    bool empty = true;
    for (const Ref<GameObject>& entry : storageBoxList) empty = empty && !entry;
    interact->canIntereact = empty;
}

void StorageBoxInventory::Interact() {
    auto* interact = gameObject().GetComponent<InteractScript>();
    if (!interact || !interact->TakeHit()) return;
    if (const GameObject* item = storageBoxInventoryItem.Get()) {
        GameObject& dropped = GetScene().Instantiate(*item, gameObject().Position());
        SetBezierCurve(dropped);
    }
    DestroyTileonWalkableMap();
    GetScene().Destroy(&gameObject());
}

void StorageBoxInventory::OpenStorageBox() {
    LevelManagerScript* level = lms.Get();
    if (!level) return;
    GameObject* menu = level->storageBoxMenu.Get();
    auto* screen = menu ? menu->GetComponent<StorageBoxScript>() : nullptr;
    if (!screen) return;
    level->isPaused = true;
    screen->storageInventory = this;
    menu->SetActive(true);
    level->DeactivatePermanentUI();
}

void StorageBoxInventory::ClearInventory() {
    for (size_t i = 0; i < storageBoxList.size(); ++i) ItemStacks::Empty(storageBoxList, i);
}

void StorageBoxInventory::SetBezierCurve(GameObject& dropped) {
    DropLaunch::Launch(dropped, DropLaunch::From(gameObject().Position().XY()));
}

void StorageBoxInventory::PlaceTileOnWalkableMap() {
    MarkCell(nonWalkableTile, nonWalkableNPCTile);
}

void StorageBoxInventory::DestroyTileonWalkableMap() {
    MarkCell(nullptr, nullptr);
}

void StorageBoxInventory::MarkCell(const Tile* walk, const Tile* npc) {
    const Vector3 at = gameObject().Position();
    if (Tilemap* map = walkableMap.Get()) map->SetTile(map->WorldToCell(at), walk);
    if (Tilemap* map = npcWalkableMap.Get()) map->SetTile(map->WorldToCell(at), npc);
}

}  // namespace furrow
