#pragma once
// A scene's colliders filed by their world bounds in a grid of square cells, so a point query reads the
// few shapes filed in the point's cell rather than every collider. Each cell lists its shapes in creation
// order, so what a query finds comes out in the order a walk over every collider would give.
//
// Shapes wider than a few cells (camera bounds, farm and house areas) are kept in one short list of their
// own instead of being copied into hundreds of cells; so are shapes whose bounds are not a plain
// rectangle (not a number, or turned inside out by a negative size), which every query tests exactly.
//
// The index holds what it was given: the scene calls Place again whenever a collider may have moved.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Collider2D.hpp"
#include "platform/CreationOrder.hpp"

namespace furrow {

class ColliderIndex {
public:
    static constexpr float kCellSize = 2;     // world units; the game's shapes are about one unit
    static constexpr int64_t kMaxCells = 64;  // a shape over more cells goes to the list of large ones

    // Reads the collider's world bounds now and files it there, in place of where it was filed before.
    void Place(Collider2D& collider, CreationOrder order);
    void Remove(const Collider2D& collider);

    // Calls fn(collider) for each filed collider whose bounds may hold the point, in creation order,
    // until fn returns true. Every collider whose bounds hold the point is among them.
    template <class Fn>
    void VisitAt(Vector2 point, Fn&& fn) const;
    // The filed colliders whose bounds may overlap the area, each once, in creation order. Every
    // collider whose bounds overlap it is among them.
    std::vector<Collider2D*> Near(const Rect& area) const;

private:
    struct Entry {
        CreationOrder order;
        Rect reach;  // the bounds, widened by a margin that covers the shapes' rounding and edge tolerance
        Collider2D* collider;
    };
    struct Cells {
        int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty by default
        int64_t Count() const { return int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1); }
    };
    struct Record {
        CreationOrder order;
        Cells cells;
        bool large = false;
    };

    static int32_t CellOf(float coordinate);
    static uint64_t Key(int32_t x, int32_t y) { return uint64_t(uint32_t(x)) << 32 | uint32_t(y); }
    static Rect Reach(const Rect& bounds);
    static Cells CellsOf(const Rect& area);
    static void Insert(std::vector<Entry>& list, const Entry& entry);
    static void Erase(std::vector<Entry>& list, const Collider2D* collider);

    std::unordered_map<uint64_t, std::vector<Entry>> cells_;
    std::vector<Entry> large_;
    std::unordered_map<const Collider2D*, Record> records_;
};

template <class Fn>
void ColliderIndex::VisitAt(Vector2 point, Fn&& fn) const {
    static const std::vector<Entry> kNone;
    const std::vector<Entry>* cell = &kNone;
    // A point that is not a number lies in no cell (and inside no shape).
    if (!std::isnan(point.x) && !std::isnan(point.y))
        if (auto it = cells_.find(Key(CellOf(point.x), CellOf(point.y))); it != cells_.end())
            cell = &it->second;
    // Both lists are in creation order: merge them.
    auto a = cell->begin();
    auto b = large_.begin();
    while (a != cell->end() || b != large_.end()) {
        const bool fromCell = b == large_.end() || (a != cell->end() && a->order < b->order);
        const Entry& e = fromCell ? *a++ : *b++;
        if (e.reach.Contains(point) && fn(*e.collider)) return;
    }
}

}  // namespace furrow
