/*
 * Adapts world positions, cell lists and the pointer to the map's cell-based calls. The position
 * overloads find the cell with WorldToCell and then ask the same question of that cell.
 */
#include "toolbox/TilemapExtensions.hpp"

namespace furrow::Toolbox {

bool TilemapExtensions::IsInBounds(const Tilemap& tilemap, Vector3 position) {
    return IsInBounds(tilemap, tilemap.WorldToCell(position));
}

bool TilemapExtensions::IsCellEmpty(const Tilemap& tilemap, Vector3 position) {
    return IsCellEmpty(tilemap, tilemap.WorldToCell(position));
}

const Tile* TilemapExtensions::GetTile(const Tilemap& tilemap, Vector3 position) {
    return tilemap.GetTile(tilemap.WorldToCell(position));
}

std::vector<Vector3> TilemapExtensions::GetCellCenterWorld(const Tilemap& tilemap,
                                                           const std::vector<Cell>& cells) {
    std::vector<Vector3> centres;
    centres.reserve(cells.size());
    for (const Cell& cell : cells) centres.push_back(tilemap.GetCellCenterWorld(cell));
    return centres;
}

// Passes a missing route on as missing, so callers can still tell it from a list of points.
WorldPath TilemapExtensions::GetCellCenterWorld(const Tilemap& tilemap, const CellPath& cells) {
    if (!cells) return std::nullopt;
    return GetCellCenterWorld(tilemap, *cells);
}

// The pointer goes from screen to world to cell. The cell is not tested against the bounds; use
// IsInBounds where that matters.
std::optional<Cell> TilemapExtensions::MousePositionToCell(const Tilemap& tilemap, const Scene& scene) {
    const Camera* camera = Camera::main(scene);
    if (!camera) return std::nullopt;
    return tilemap.WorldToCell(camera->ScreenToWorldPoint(scene.engine().input.pointerPosition));
}

void TilemapExtensions::CopyBounds(Tilemap& tilemap, const Tilemap& other) {
    tilemap.SetBounds(other.cellBounds());
}

}  // namespace furrow::Toolbox
