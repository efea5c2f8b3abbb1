#include "objects/CellBlocker.hpp"

#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {

void CellBlocker::Awake() {
    const Tile* block = GetEngine().assets().tiles.Find(kBlockTile);
    for (const char* path : kWalkMaps)
        if (GameObject* object = GetScene().Find(path))
            if (auto* map = object->GetComponent<Tilemap>())
                map->SetTile(map->WorldToCell(gameObject().Position()), block);
}

}  // namespace furrow
