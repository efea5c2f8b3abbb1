#include "platform/ColliderIndex.hpp"

#include <algorithm>
#include <limits>

namespace furrow {

namespace {

// Far cells are pinned here; pinning keeps the order of coordinates, so no shape is lost to it.
constexpr float kFarCell = float(1 << 30);
constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool IsPlainRect(const Rect& r) {
    return r.xMin <= r.xMax && r.yMin <= r.yMax;  // false when any side is not a number
}

}  // namespace

int32_t ColliderIndex::CellOf(float coordinate) {
    return int32_t(std::clamp(std::floor(coordinate * (1.0f / kCellSize)), -kFarCell, kFarCell));
}

Rect ColliderIndex::Reach(const Rect& bounds) {
    // Point tests round, and a polygon counts points within 1e-6 of an edge as inside: the margin is
    // far wider than either, at any distance from the origin.
    const float size = std::max(
        {std::fabs(bounds.xMin), std::fabs(bounds.xMax), std::fabs(bounds.yMin), std::fabs(bounds.yMax)});
    const float margin = 1e-3f + size * 1e-4f;
    return {bounds.xMin - margin, bounds.yMin - margin, bounds.xMax + margin, bounds.yMax + margin};
}

ColliderIndex::Cells ColliderIndex::CellsOf(const Rect& area) {
    return {CellOf(area.xMin), CellOf(area.yMin), CellOf(area.xMax), CellOf(area.yMax)};
}

void ColliderIndex::Insert(std::vector<Entry>& list, const Entry& entry) {
    const auto at = std::upper_bound(list.begin(), list.end(), entry.order,
                                     [](const CreationOrder& o, const Entry& e) { return o < e.order; });
    list.insert(at, entry);
}

void ColliderIndex::Erase(std::vector<Entry>& list, const Collider2D* collider) {
    std::erase_if(list, [&](const Entry& e) { return e.collider == collider; });
}

void ColliderIndex::Place(Collider2D& collider, CreationOrder order) {
    Remove(collider);
    Record record{order, {}, false};
    Entry entry{order, Reach(collider.WorldBounds()), &collider};
    if (!IsPlainRect(entry.reach)) {
        // Bounds that are not a plain rectangle say nothing about where the shape is: test it always.
        entry.reach = {-kInfinity, -kInfinity, kInfinity, kInfinity};
        record.large = true;
    } else {
        record.cells = CellsOf(entry.reach);
        record.large = record.cells.Count() > kMaxCells;
    }
    if (record.large) {
        Insert(large_, entry);
    } else {
        for (int32_t x = record.cells.x0; x <= record.cells.x1; ++x)
            for (int32_t y = record.cells.y0; y <= record.cells.y1; ++y) Insert(cells_[Key(x, y)], entry);
    }
    records_.emplace(&collider, record);
}

void ColliderIndex::Remove(const Collider2D& collider) {
    const auto found = records_.find(&collider);
    if (found == records_.end()) return;
    const Record& record = found->second;
    if (record.large) {
        Erase(large_, &collider);
    } else {
        for (int32_t x = record.cells.x0; x <= record.cells.x1; ++x)
            for (int32_t y = record.cells.y0; y <= record.cells.y1; ++y) {
                const auto cell = cells_.find(Key(x, y));
                Erase(cell->second, &collider);
                if (cell->second.empty()) cells_.erase(cell);
            }
    }
    records_.erase(found);
}

std::vector<Collider2D*> ColliderIndex::Near(const Rect& area) const {
    const Cells cells = IsPlainRect(area) ? CellsOf(area) : Cells{};
    if (!IsPlainRect(area) || cells.Count() > int64_t(records_.size())) {
        // An area over more cells than there are shapes (or no plain area at all): every shape is a
        // candidate, and reading them is cheaper than reading the cells.
        std::vector<Collider2D*> all;
        all.reserve(records_.size());
        std::vector<std::pair<CreationOrder, Collider2D*>> byOrder;
        byOrder.reserve(records_.size());
        for (const auto& [collider, record] : records_)
            byOrder.emplace_back(record.order, const_cast<Collider2D*>(collider));
        std::sort(byOrder.begin(), byOrder.end());
        for (const auto& entry : byOrder) all.push_back(entry.second);
        return all;
    }
    std::vector<const Entry*> found;
    for (int32_t x = cells.x0; x <= cells.x1; ++x)
        for (int32_t y = cells.y0; y <= cells.y1; ++y)
            if (const auto cell = cells_.find(Key(x, y)); cell != cells_.end())
                for (const Entry& e : cell->second)
                    if (e.reach.Overlaps(area)) found.push_back(&e);
    for (const Entry& e : large_)
        if (e.reach.Overlaps(area)) found.push_back(&e);
    // A shape over several cells is listed in each of them.
    std::sort(found.begin(), found.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });
    std::vector<Collider2D*> near;
    for (const Entry* e : found)
        if (near.empty() || near.back() != e->collider) near.push_back(e->collider);
    return near;
}

}  // namespace furrow
