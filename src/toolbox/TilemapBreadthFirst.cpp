/*
 * Walks cells breadth first, either steered by the caller's predicates or, for the closest empty
 * cell, by the tile map alone. Two loops over plain cells do the predicate-driven work, one
 * stopping at a goal and one collecting what it processes; the other overloads convert world
 * positions to cells and back or supply the four side directions. Those loops mark a cell visited
 * when it is processed, so duplicates can wait in the queue. FirstFreeCell marks cells when they
 * are queued and stops by ring count instead.
 */
#include "toolbox/TilemapBreadthFirst.hpp"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <unordered_set>
#include <utility>

#include "toolbox/TilemapExtensions.hpp"
#include "toolbox/Utils.hpp"

namespace furrow::Toolbox {

namespace {

// A set that lists its cells in the order they were added.
class OrderedCells {
public:
    // The set decides whether a cell is new and the list keeps the order, so adding a cell
    // processed a second time leaves its first position unchanged.
    void Add(Cell c) {
        if (members_.insert(c).second) order_.push_back(c);
    }
    bool Contains(Cell c) const { return members_.count(c) != 0; }
    // Moves the list out and leaves the set as it was, so call it last, when the object is no
    // longer needed.
    std::vector<Cell> Take() { return std::move(order_); }

private:
    std::unordered_set<Cell, CellHash> members_;
    std::vector<Cell> order_;
};

// Queues every connected neighbour of c that has not been processed yet, in direction order.
void QueueNeighbors(Cell c, TilemapBreadthFirst::Directions directions,
                    const TilemapBreadthFirst::ConnectionTest& isConnected, const OrderedCells& visited,
                    std::deque<Cell>& queue) {
    for (const Cell& d : directions) {
        const Cell n = c + d;
        // The operand order matters: with the visited test first, && would skip the predicate for
        // visited neighbours and change the sequence of calls it sees.
        if (isConnected(c, n) && !visited.Contains(n)) queue.push_back(n);
    }
}

std::optional<Vector3> CentreOf(const Tilemap& tilemap, std::optional<Cell> cell) {
    if (!cell) return std::nullopt;
    return tilemap.GetCellCenterWorld(*cell);
}

// Compares the volume of the bounds with the number of tiles: a 4 x 3 x 1 map with 12 tiles is
// full, with 11 it has a free cell. The product is taken in 64 bits because large bounds can
// exceed int. Empty bounds have volume 0 and so no free cell.
bool HasFreeCell(const Tilemap& tilemap) {
    const Cell size = tilemap.cellBounds().size;
    const int64_t volume = int64_t(size.x) * size.y * size.z;
    return volume > int64_t(tilemap.TileCount());
}

// The largest Manhattan distance from `from` to a cell inside the bounds.
int64_t FarthestManhattan(Cell from, const BoundsInt& bounds) {
    // On each axis the farther end of the range wins: with lo 0, size 10 and v 3 the distances are
    // 3 and 6, giving 6. This also holds for a v outside the range, as -2 gives 11.
    auto axis = [](int32_t v, int32_t lo, int32_t size) {
        const int64_t hi = int64_t(lo) + size - 1;
        return std::max(std::llabs(v - int64_t(lo)), std::llabs(v - hi));
    };
    return axis(from.x, bounds.position.x, bounds.size.x) + axis(from.y, bounds.position.y, bounds.size.y) +
           axis(from.z, bounds.position.z, bounds.size.z);
}

// With an always-true connection test, queuing a cell only once finds the same cell as the walk that
// queues duplicates (a repeat processing asks the same questions and can discover nothing new), in
// time linear in the cells looked at.
std::optional<Cell> FirstFreeCell(const Tilemap& tilemap, Cell start,
                                  TilemapBreadthFirst::Directions directions) {
    // Without this test a full map would be searched through every ring up to the limit before
    // giving up.
    if (!HasFreeCell(tilemap)) return std::nullopt;
    // The walk crosses occupied cells and cells off the map, so nothing but this limit ends it
    // when no free cell turns up.
    const int64_t lastRing = FarthestManhattan(start, tilemap.cellBounds());
    std::deque<std::pair<Cell, int64_t>> queue{{start, 0}};
    std::unordered_set<Cell, CellHash> queued{start};
    while (!queue.empty()) {
        const auto [c, ring] = queue.front();
        queue.pop_front();
        // Rings leave the queue in rising order, so once one is past the limit all the remaining
        // entries are too.
        if (ring > lastRing) break;
        if (TilemapExtensions::IsCellEmpty(tilemap, c)) return c;
        for (const Cell& d : directions)
            if (queued.insert(c + d).second) queue.emplace_back(c + d, ring + 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Cell> TilemapBreadthFirst::BreadthFirstSearch(Cell position, Directions directions,
                                                            const GoalTest& isGoal,
                                                            const ConnectionTest& isConnected) {
    // A cell can wait here more than once. From (0,0) with the four side steps all allowed, (1,1)
    // is queued by both (1,0) and (0,1), since it is unvisited both times, and isGoal may be asked
    // about it twice.
    std::deque<Cell> queue{position};
    OrderedCells visited;
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        if (isGoal(c)) return c;
        QueueNeighbors(c, directions, isConnected, visited, queue);
        visited.Add(c);
    }
    return std::nullopt;
}

// The map is not consulted: whatever keeps the walk on it has to be in isConnected.
std::optional<Cell> TilemapBreadthFirst::BreadthFirstSearch(const Tilemap&, Cell position,
                                                            Directions directions, const GoalTest& isGoal,
                                                            const ConnectionTest& isConnected) {
    return BreadthFirstSearch(position, directions, isGoal, isConnected);
}

// The result is a cell centre, so when the start's own cell passes isGoal the answer is that
// centre and not `position` itself.
std::optional<Vector3> TilemapBreadthFirst::BreadthFirstSearch(const Tilemap& tilemap, Vector3 position,
                                                               Directions directions, const GoalTest& isGoal,
                                                               const ConnectionTest& isConnected) {
    return CentreOf(tilemap,
                    BreadthFirstSearch(tilemap.WorldToCell(position), directions, isGoal, isConnected));
}

std::optional<Cell> TilemapBreadthFirst::BreadthFirstSearch(const Tilemap& tilemap, Cell position,
                                                            const GoalTest& isGoal,
                                                            const ConnectionTest& isConnected) {
    return BreadthFirstSearch(tilemap, position, Utils::FourDirections, isGoal, isConnected);
}

std::optional<Vector3> TilemapBreadthFirst::BreadthFirstSearch(const Tilemap& tilemap, Vector3 position,
                                                               const GoalTest& isGoal,
                                                               const ConnectionTest& isConnected) {
    return BreadthFirstSearch(tilemap, position, Utils::FourDirections, isGoal, isConnected);
}

// Takes no predicate. A position whose own cell is free yields that cell's centre, as the start is
// ring 0 and is tested first.
std::optional<Vector3> TilemapBreadthFirst::ClosestEmptyCell(const Tilemap& tilemap, Vector3 position,
                                                             Directions directions) {
    return CentreOf(tilemap, FirstFreeCell(tilemap, tilemap.WorldToCell(position), directions));
}

std::optional<Vector3> TilemapBreadthFirst::ClosestEmptyCell(const Tilemap& tilemap, Vector3 position) {
    return ClosestEmptyCell(tilemap, position, Utils::FourDirections);
}

// Same queue discipline as the search, but without a goal it runs until the queue is empty. The
// start is in the result even when isConnected refuses every step.
std::vector<Cell> TilemapBreadthFirst::BreadthFirstTraversal(Cell position, Directions directions,
                                                             const ConnectionTest& isConnected) {
    std::deque<Cell> queue{position};
    OrderedCells visited;
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        QueueNeighbors(c, directions, isConnected, visited, queue);
        // Added after its neighbours are queued, so the predicate runs for this cell before it
        // counts as visited; a repeat adds nothing to the list.
        visited.Add(c);
    }
    return visited.Take();
}

std::vector<Cell> TilemapBreadthFirst::BreadthFirstTraversal(const Tilemap&, Cell position,
                                                             Directions directions,
                                                             const ConnectionTest& isConnected) {
    return BreadthFirstTraversal(position, directions, isConnected);
}

// The predicate still works on cells; only the start and the finished list are converted, so the
// centres keep the walk's order.
std::vector<Vector3> TilemapBreadthFirst::BreadthFirstTraversal(const Tilemap& tilemap, Vector3 position,
                                                                Directions directions,
                                                                const ConnectionTest& isConnected) {
    return TilemapExtensions::GetCellCenterWorld(
        tilemap, BreadthFirstTraversal(tilemap.WorldToCell(position), directions, isConnected));
}

std::vector<Cell> TilemapBreadthFirst::BreadthFirstTraversal(const Tilemap& tilemap, Cell position,
                                                             const ConnectionTest& isConnected) {
    return BreadthFirstTraversal(tilemap, position, Utils::FourDirections, isConnected);
}

std::vector<Vector3> TilemapBreadthFirst::BreadthFirstTraversal(const Tilemap& tilemap, Vector3 position,
                                                                const ConnectionTest& isConnected) {
    return BreadthFirstTraversal(tilemap, position, Utils::FourDirections, isConnected);
}

}  // namespace furrow::Toolbox
