/*
 * Keeps a box's pick-up permission in step with its contents and connects the box to the level's
 * shared screen. Each tick SetInteractScript works out the permission from the list before
 * Interact looks at a pending pick, so the pick is judged by the current contents. OpenStorageBox
 * hands this box to the screen, which then edits storageBoxList directly.
 */
#include "items/StorageBoxInventory.hpp"

#include "items/StorageBoxScript.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"
#include "presentation/InteractScript.hpp"

namespace furrow {

void StorageBoxInventory::Fields(FieldVisitor& v) {
    v("storageBoxList", storageBoxList);
    placed.Fields(v);
    v("storageBoxInventoryItem", storageBoxInventoryItem);
    v("lms", lms);
}

void StorageBoxInventory::Operations(OperationList& ops) {
    ops("OpenStorageBox", this, &StorageBoxInventory::OpenStorageBox);
    ops("ClearInventory", this, &StorageBoxInventory::ClearInventory);
}

void StorageBoxInventory::Awake() {
    if (GameObject* manager = GetScene().FindWithTag("LevelManager"))
        lms = manager->GetComponent<LevelManagerScript>();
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
    // One filled entry makes the flag false for the rest of the loop; a list without entries
    // counts as empty.
    for (const Ref<GameObject>& entry : storageBoxList) empty = empty && !entry;
    interact->canIntereact = empty;
}

void StorageBoxInventory::Interact() {
    placed.Interact(gameObject(), gameObject().GetComponent<InteractScript>(), storageBoxInventoryItem.Get());
}

void StorageBoxInventory::OpenStorageBox() {
    LevelManagerScript* level = lms.Get();
    if (!level) return;
    GameObject* menu = level->storageBoxMenu.Get();
    auto* screen = menu ? menu->GetComponent<StorageBoxScript>() : nullptr;
    if (!screen) return;
    level->isPaused = true;
    // The box is attached before the panel is activated, because the screen's UpdateFunc draws
    // nothing without one.
    screen->storageInventory = this;
    menu->SetActive(true);
    level->DeactivatePermanentUI();
}

void StorageBoxInventory::ClearInventory() {
    for (size_t i = 0; i < storageBoxList.size(); ++i) ItemStacks::Empty(storageBoxList, i);
}

}  // namespace furrow
