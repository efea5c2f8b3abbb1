/*
 * Writes the block tile once, at creation, into the cell under the object on each walking map the
 * scene has. Each map works out the cell from the world position itself, and moving the object
 * later does not move the mark.
 */
#include "objects/CellBlocker.hpp"

#include <iterator>

#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {

void CellBlocker::Awake() {
    const Tile* block = BlockTile(GetEngine());
    for (size_t which = 0; which < std::size(kWalkMaps); ++which)
        if (Tilemap* map = WalkMap(GetScene(), which))
            map->SetTile(map->WorldToCell(gameObject().Position()), block);
}

Tilemap* CellBlocker::WalkMap(const Scene& scene, size_t which) {
    // An index past the list gives null, just as a missing map does, so callers need only the one
    // test.
    if (which >= std::size(kWalkMaps)) return nullptr;
    GameObject* object = scene.Find(kWalkMaps[which]);
    return object ? object->GetComponent<Tilemap>() : nullptr;
}

const Tile* CellBlocker::BlockTile(const Engine& engine) {
    return engine.assets().tiles.Find(kBlockTile);
}

}  // namespace furrow
