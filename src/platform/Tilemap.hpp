#pragma once
// A tile map: a grid of cells of one size from an origin, each holding a tile or nothing.
// Tiles live in a dense block over the map's cell bounds; setting a tile outside the bounds grows them.
#include <cstdint>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Material.hpp"
#include "platform/Tile.hpp"

namespace furrow {

// A box of cells: each coordinate's minimum included, maximum excluded.
struct BoundsInt {
    Cell position;  // minimum corner
    Cell size;
    bool Contains(Cell c) const {
        return c.x >= position.x && c.y >= position.y && c.z >= position.z && c.x < position.x + size.x &&
               c.y < position.y + size.y && c.z < position.z + size.z;
    }
    friend bool operator==(const BoundsInt&, const BoundsInt&) = default;
};

class Tilemap : public ComponentOf<Tilemap> {
public:
    static constexpr std::string_view kClassName = "Tilemap";

    Vector3 cellSize{1, 1, 1};
    Vector3 origin{};  // world position of the corner of cell (0, 0, 0)
    Color color{};
    const Material* material = nullptr;  // other looks for the tiles' sprites; none draws them as they are
    std::string sortingLayer = "Ground";
    int sortingOrder = 0;

    void Fields(FieldVisitor& v) override;

    Cell WorldToCell(Vector3 world) const;
    Vector3 CellToWorld(Cell cell) const;  // the cell's minimum corner
    Vector3 GetCellCenterWorld(Cell cell) const;

    const BoundsInt& cellBounds() const { return bounds_; }
    // Sets the bounds; tiles inside both the old and new bounds are kept.
    void SetBounds(BoundsInt bounds);

    const Tile* GetTile(Cell cell) const {
        if (!bounds_.Contains(cell)) return nullptr;
        return tiles_[IndexOf(cell)];
    }
    bool HasTile(Cell cell) const { return GetTile(cell) != nullptr; }
    // A free cell: inside the bounds and holding no tile.
    bool IsFree(Cell cell) const { return bounds_.Contains(cell) && tiles_[IndexOf(cell)] == nullptr; }
    void SetTile(Cell cell, const Tile* tile);
    void ClearAllTiles();
    size_t TileCount() const { return tileCount_; }

    // Rises with every change, so a renderer can cache what it drew.
    uint64_t revision() const { return revision_; }

private:
    size_t IndexOf(Cell c) const {
        return (size_t(c.z - bounds_.position.z) * size_t(bounds_.size.y) +
                size_t(c.y - bounds_.position.y)) *
                   size_t(bounds_.size.x) +
               size_t(c.x - bounds_.position.x);
    }

    BoundsInt bounds_{};
    std::vector<const Tile*> tiles_;
    size_t tileCount_ = 0;
    uint64_t revision_ = 0;
};

}  // namespace furrow
