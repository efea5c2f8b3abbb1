/*
 * Converts between world positions and cells, and keeps the tiles in one block laid out by the
 * current bounds. A change of bounds goes through SetBounds, which builds a new block and carries
 * the tiles over; SetTile calls it to grow the map. The block and the bounds must change together,
 * since lookups index the one by the other.
 */
#include "platform/Tilemap.hpp"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.hpp"

namespace furrow {

void Tilemap::Fields(FieldVisitor& v) {
    v("cellSize", cellSize);
    v("origin", origin);
    v("color", color);
    v("material", material);
    v("sortingLayer", sortingLayer);
    v("sortingOrder", sortingOrder);
    // The visitor works on copies: a change it makes must go through SetBounds, or `tiles_` would
    // no longer match the bounds IndexOf uses.
    Cell boundsPosition = bounds_.position, boundsSize = bounds_.size;
    v("boundsPosition", boundsPosition);
    v("boundsSize", boundsSize);
    if (boundsPosition != bounds_.position || boundsSize != bounds_.size)
        SetBounds({boundsPosition, boundsSize});
}

Cell Tilemap::WorldToCell(Vector3 world) const {
    auto axis = [](float w, float o, float size) {
        // A point far beyond any map (a scripted tap, a cell size of 0) becomes a cell far out whose
        // neighbours are still whole numbers, instead of a conversion that overflows.
        constexpr float kFarthest = 1 << 30;
        // Floor, not truncation: with cells of size 1, -0.5 belongs to cell -1, not 0. A 0 / 0
        // gives NaN and ends as cell 0.
        const float c = std::floor((w - o) / size);
        return std::isnan(c) ? 0 : int32_t(std::clamp(c, -kFarthest, kFarthest));
    };
    return {axis(world.x, origin.x, cellSize.x), axis(world.y, origin.y, cellSize.y), 0};
}

Vector3 Tilemap::CellToWorld(Cell cell) const {
    return {origin.x + float(cell.x) * cellSize.x, origin.y + float(cell.y) * cellSize.y,
            origin.z + float(cell.z) * cellSize.z};
}

Vector3 Tilemap::GetCellCenterWorld(Cell cell) const {
    const Vector3 corner = CellToWorld(cell);
    return {corner.x + cellSize.x * 0.5f, corner.y + cellSize.y * 0.5f, corner.z};
}

void Tilemap::SetBounds(BoundsInt bounds) {
    bounds.size.x = std::max(bounds.size.x, 0);
    bounds.size.y = std::max(bounds.size.y, 0);
    // A map with any area gets at least one layer; a size of 4 x 3 x 0 would otherwise hold no
    // cells.
    bounds.size.z = std::max(bounds.size.z, bounds.size.x * bounds.size.y > 0 ? 1 : 0);
    std::vector<const Tile*> old;
    old.swap(tiles_);
    const BoundsInt oldBounds = bounds_;
    bounds_ = bounds;
    tiles_.assign(size_t(bounds.size.x) * size_t(bounds.size.y) * size_t(bounds.size.z), nullptr);
    tileCount_ = 0;
    for (int32_t z = 0; z < oldBounds.size.z; ++z)
        for (int32_t y = 0; y < oldBounds.size.y; ++y)
            for (int32_t x = 0; x < oldBounds.size.x; ++x) {
                const Cell c = oldBounds.position + Cell{x, y, z};
                // The old block is still laid out by the old bounds, while IndexOf already uses
                // the new ones.
                const size_t from =
                    (size_t(z) * size_t(oldBounds.size.y) + size_t(y)) * size_t(oldBounds.size.x) + size_t(x);
                if (old[from] && bounds_.Contains(c)) {
                    tiles_[IndexOf(c)] = old[from];
                    ++tileCount_;
                }
            }
    ++revision_;
}

void Tilemap::SetTile(Cell cell, const Tile* tile) {
    if (!bounds_.Contains(cell)) {
        if (!tile) return;
        BoundsInt grown = bounds_;
        if (grown.size.x == 0 || grown.size.y == 0) {
            grown = {cell, {1, 1, 1}};
        } else {
            // `hi` is exclusive, hence the + 1. A 2 x 2 box at (0, 0) asked for cell (4, -1) gets
            // lo (0, -1) and hi (5, 2), so 5 x 3 cells.
            const Cell lo{std::min(cell.x, grown.position.x), std::min(cell.y, grown.position.y),
                          std::min(cell.z, grown.position.z)};
            const Cell hi{std::max(cell.x + 1, grown.position.x + grown.size.x),
                          std::max(cell.y + 1, grown.position.y + grown.size.y),
                          std::max(cell.z + 1, grown.position.z + grown.size.z)};
            grown = {lo, hi - lo};
        }
        SetBounds(grown);
    }
    const Tile*& slot = tiles_[IndexOf(cell)];
    // Setting the same tile again leaves the revision alone, so a cached drawing stays valid.
    if (slot == tile) return;
    tileCount_ += (tile ? 1 : 0) - (slot ? 1 : 0);
    slot = tile;
    ++revision_;
}

// The bounds stay as they are, so the cells inside them are free afterwards.
void Tilemap::ClearAllTiles() {
    std::fill(tiles_.begin(), tiles_.end(), nullptr);
    tileCount_ = 0;
    ++revision_;
}

}  // namespace furrow
