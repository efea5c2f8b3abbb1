#pragma once
// Free-cell and bounds tests on a tile map, and conversions between cells and world positions.
#include <optional>
#include <vector>

#include "platform/Tilemap.hpp"
#include "toolbox/Path.hpp"
#include "toolbox/Utils.hpp"

namespace furrow::Toolbox {

class TilemapExtensions {
public:
    static bool IsInBounds(const Tilemap& tilemap, Cell cell) { return tilemap.cellBounds().Contains(cell); }
    static bool IsInBounds(const Tilemap& tilemap, Vector3 position);
    // Inside the bounds and holding no tile. Cells outside the bounds are never free, which keeps every
    // search on the map.
    static bool IsCellEmpty(const Tilemap& tilemap, Cell cell) { return tilemap.IsFree(cell); }
    static bool IsCellEmpty(const Tilemap& tilemap, Vector3 position);
    // The tile under the world position, or null.
    static const Tile* GetTile(const Tilemap& tilemap, Vector3 position);

    // The centres of the cells, in the same order.
    static std::vector<Vector3> GetCellCenterWorld(const Tilemap& tilemap, const std::vector<Cell>& cells);
    static WorldPath GetCellCenterWorld(const Tilemap& tilemap, const CellPath& cells);

    // Gives `tilemap` the cell bounds (minimum corner and size) of `other`.
    static void CopyBounds(Tilemap& tilemap, const Tilemap& other);

    // The cell under the pointer, through the main camera; none without a main camera.
    static std::optional<Cell> MousePositionToCell(const Tilemap& tilemap, const Scene& scene);
    // The component of kind T found at the cell's centre (see Utils::GetComponentAtPosition2D).
    template <class T>
    static T* GetComponentAtCell(const Tilemap& tilemap, const Scene& scene, Cell cell) {
        return Utils::GetComponentAtPosition2D<T>(scene, tilemap.GetCellCenterWorld(cell));
    }
};

}  // namespace furrow::Toolbox
