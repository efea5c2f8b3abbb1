#pragma once
// A placed storage box (tagged "StorageBox", with an InteractScript): a list of stacks of its own, as
// long as the box template makes it. The box takes its cell on both walking maps. Opening it shows the
// storage-box screen (StorageBoxScript) with this box on one side; an empty box may be picked up with
// the pick, which throws out a storage-box item and frees the cell, while a box that holds anything
// refuses. The player's placing action empties a box it has just put down, so a copy of the template
// never brings things with it.
#include "items/ItemStacks.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Tile.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {

class LevelManagerScript;

class StorageBoxInventory : public ComponentOf<StorageBoxInventory> {
public:
    static constexpr std::string_view kClassName = "StorageBoxInventory";
    static constexpr const char* kTag = "StorageBox";
    // The catalogue's storage-box item, thrown out when the box is picked up.
    static constexpr const char* kItemName = "StorageBox";

    ItemStacks::List storageBoxList;           // the box's content; its length is the box's capacity
    const Tile* nonWalkableTile = nullptr;     // the "block" tile unless the scene names another
    const Tile* nonWalkableNPCTile = nullptr;  // the same for the other walkers' map
    Ref<Tilemap> walkableMap;                  // found on creation when the scene gives none
    Ref<Tilemap> npcWalkableMap;
    Ref<GameObject> storageBoxInventoryItem;  // the catalogue's storage-box item unless the scene names one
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
    void SetBezierCurve(GameObject& dropped);
    void PlaceTileOnWalkableMap();
    void DestroyTileonWalkableMap();

private:
    void MarkCell(const Tile* walk, const Tile* npc);
};

}  // namespace furrow
