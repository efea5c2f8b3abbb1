#pragma once
// A placed storage box (tagged "StorageBox", with an InteractScript): a list of stacks of its own, as
// long as the box template makes it. The box takes its cell on both walking maps. Opening it shows the
// storage-box screen (StorageBoxScript) with this box on one side; an empty box may be picked up with
// the pick, which throws out a storage-box item and frees the cell, while a box that holds anything
// refuses. The player's placing action empties a box it has just put down, so a copy of the template
// never brings things with it.
#include "items/ItemStacks.hpp"
#include "objects/PlacedObject.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class LevelManagerScript;

class StorageBoxInventory : public ComponentOf<StorageBoxInventory> {
public:
    static constexpr std::string_view kClassName = "StorageBoxInventory";
    static constexpr const char* kTag = "StorageBox";

    ItemStacks::List storageBoxList;          // the box's content; its length is the box's capacity
    PlacedObject placed;                      // its cell on the walkable maps
    Ref<GameObject> storageBoxInventoryItem;  // the item thrown out when the box is picked up
    Ref<LevelManagerScript> lms;

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    // Finds the level and the maps, and takes the box's cell.
    void Awake() override;
    void Update() override;

    // The box may be picked up exactly while it holds nothing.
    void SetInteractScript();
    // A pending pick on an empty box: the storage-box item flies out, the cell is freed, the box goes.
    void Interact();
    // Pauses the level and shows the storage-box screen with this box.
    void OpenStorageBox();
    // Empties every slot of the box; the number of slots stays.
    void ClearInventory();
    // The storage-box item's flight: from the box to a spot around it, high over it.
    void SetBezierCurve(GameObject& dropped) const { PlacedObject::SetBezierCurve(gameObject(), dropped); }
    void PlaceTileOnWalkableMap() { placed.PlaceTileOnWalkableMap(gameObject()); }
    void DestroyTileonWalkableMap() { placed.DestroyTileonWalkableMap(gameObject()); }
};

}  // namespace furrow
