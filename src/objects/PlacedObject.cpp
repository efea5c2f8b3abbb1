/*
 * Gives placed things their shared cell marking and pick-up. The owning component passes its own
 * object as `self` on each call, while the two map references stay here: placing fills them in and
 * clearing reuses them.
 */
#include "objects/PlacedObject.hpp"

#include "objects/CellBlocker.hpp"
#include "objects/DroppedItem.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "presentation/DropLaunch.hpp"
#include "presentation/InteractScript.hpp"

namespace furrow {

namespace {

Tilemap* LevelMap(Scene& scene, const char* path) {
    GameObject* object = scene.Find(path);
    return object ? object->GetComponent<Tilemap>() : nullptr;
}

void Mark(Tilemap* map, const GameObject& self, const Tile* tile) {
    if (map) map->SetTile(map->WorldToCell(self.Position()), tile);
}

}  // namespace

void PlacedObject::Fields(FieldVisitor& v) {
    v("nonWalkableTile", nonWalkableTile);
    v("nonWalkableNPCTile", nonWalkableNPCTile);
    v("walkableMap", walkableMap);
    v("npcWalkableMap", npcWalkableMap);
}

void PlacedObject::PlaceTileOnWalkableMap(const GameObject& self) {
    Scene& scene = self.scene();
    // The maps are looked up only here. Clearing does no search, so without an earlier placing or
    // maps from the data it changes nothing.
    if (!walkableMap) walkableMap = LevelMap(scene, CellBlocker::kWalkMaps[0]);
    if (!npcWalkableMap) npcWalkableMap = LevelMap(scene, CellBlocker::kWalkMaps[1]);
    // Without its marker a placed thing would still be walked through: it falls back on the block.
    const Tile* block = scene.engine().assets().tiles.Find(CellBlocker::kBlockTile);
    Mark(walkableMap.Get(), self, nonWalkableTile ? nonWalkableTile : block);
    Mark(npcWalkableMap.Get(), self, nonWalkableNPCTile ? nonWalkableNPCTile : block);
}

void PlacedObject::DestroyTileonWalkableMap(const GameObject& self) {
    Mark(walkableMap.Get(), self, nullptr);
    Mark(npcWalkableMap.Get(), self, nullptr);
}

bool PlacedObject::Interact(GameObject& self, InteractScript* interact, const GameObject* item) {
    // A refusal comes before any change, so the object stays standing and marked.
    if (!interact || !interact->TakeHit()) return false;
    // A missing item does not stop the removal; the object just leaves nothing behind. Destruction
    // comes last because the drop and the cell are both worked out from the object's position.
    if (item) SetBezierCurve(self, DroppedItem::Make(self.scene(), *item, self.Position()));
    DestroyTileonWalkableMap(self);
    self.scene().Destroy(&self);
    return true;
}

void PlacedObject::SetBezierCurve(const GameObject& self, GameObject& created) {
    DropLaunch::Launch(created, DropLaunch::From(self.Position().XY()));
}

}  // namespace furrow
