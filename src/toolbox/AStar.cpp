/*
 * Finds routes over tile maps and reduces them to turn points. World positions become cells, a
 * blocked goal may be swapped for a free cell, and the search then runs in TilemapSearch when the
 * map fits it, or in the graph search here when it does not. The graph search keeps a predecessor
 * and a cost per cell, and WalkBack follows the predecessors from the goal to rebuild the route.
 * The line variants wrap the same result in a LinePath.
 */
#include "toolbox/AStar.hpp"

#include <algorithm>
#include <climits>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "toolbox/Heuristic.hpp"
#include "toolbox/MoveGraph.hpp"
#include "toolbox/PriorityQueue.hpp"
#include "toolbox/TilemapBreadthFirst.hpp"
#include "toolbox/TilemapExtensions.hpp"
#include "toolbox/TilemapSearch.hpp"
#include "toolbox/Utils.hpp"

namespace furrow::Toolbox {

namespace {

// Reduces a leg to its direction, whatever its length: (5,5) to (3,3) gives (-1,-1). The
// differences are taken in 64 bits because two int32 coordinates can lie further apart than an
// int32 holds.
Cell ClampedStep(Cell from, Cell to) {
    auto clamp = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, -1, 1)); };
    return {clamp(int64_t(to.x) - from.x), clamp(int64_t(to.y) - from.y), clamp(int64_t(to.z) - from.z)};
}

// What the core search knows about one cell.
struct Visit {
    Cell cameFrom;
    float cost = 0;
    bool expanded = false;  // expanded with its current cost
};

// Each visit knows only its predecessor, so the route is built from the goal and reversed at the
// end. When start and goal are the same cell the loop does not run and the route is that one cell.
std::vector<Cell> WalkBack(const std::unordered_map<Cell, Visit, CellHash>& visits, Cell start, Cell goal) {
    std::vector<Cell> path;
    for (Cell c = goal; c != start; c = visits.at(c).cameFrom) {
        AStar::RemoveDuplicates(path, c);
        path.push_back(c);
    }
    AStar::RemoveDuplicates(path, start);
    path.push_back(start);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

WorldPath AStar::FindPathClosest(const Tilemap& tilemap, Vector3 start, Vector3 goal) {
    return TilemapExtensions::GetCellCenterWorld(
        tilemap, FindPathClosest(tilemap, tilemap.WorldToCell(start), tilemap.WorldToCell(goal)));
}

CellPath AStar::FindPathClosest(const Tilemap& tilemap, Cell start, Cell goal) {
    // A blocked goal that is also the start is left alone, so standing on a blocked cell does not
    // send the route elsewhere.
    if (!TilemapExtensions::IsCellEmpty(tilemap, goal) && goal != start)
        goal = ClosestCell(OpenCells(tilemap, start, goal), start, goal);
    return FindPath(tilemap, start, goal);
}

WorldPath AStar::FindPath(const Tilemap& tilemap, Vector3 start, Vector3 goal) {
    return TilemapExtensions::GetCellCenterWorld(
        tilemap, FindPath(tilemap, tilemap.WorldToCell(start), tilemap.WorldToCell(goal)));
}

CellPath AStar::FindPath(const Tilemap& tilemap, Cell start, Cell goal) {
    if (TilemapSearch::Fits(tilemap)) return TilemapSearch::FindPath(tilemap, start, goal);
    // A straight line is no longer than any chain of side and diagonal steps, so, rounding aside,
    // this estimate does not overstate the remaining cost.
    return FindPath(MoveGraph(tilemap), start, goal, Heuristic::EuclideanDist);
}

// A cell may be queued several times and comes out again each time. Expanding it again with the cost it
// was already expanded with changes nothing (every neighbour already costs at most that much more), so
// such a pop is skipped; a pop after its cost dropped is expanded as usual.
CellPath AStar::FindPath(const IGraph& graph, Cell start, Cell goal, const HeuristicFunction& heuristic) {
    std::unordered_map<Cell, Visit, CellHash> visits;
    PriorityQueue<Cell> frontier;
    frontier.Enqueue(start, 0);
    // The start needs its entry before the loop, which looks up each popped cell with at().
    visits[start] = {start, 0, false};
    std::vector<Cell> neighbors;
    while (frontier.Count() > 0) {
        const Cell current = frontier.Dequeue();
        // Tested on the pop, not when the goal is first seen, because a cheaper way into it may
        // still be queued.
        if (current == goal) break;
        Visit& here = visits.at(current);  // stays valid while other cells are added
        if (here.expanded) continue;
        here.expanded = true;
        neighbors.clear();
        graph.Neighbors(current, neighbors);
        for (const Cell& next : neighbors) {
            const float cost = here.cost + graph.Cost(current, next);
            const auto [it, unseen] = visits.try_emplace(next);
            // A new entry starts with cost 0, so without `unseen` no first route to a cell would
            // ever count as cheaper.
            if (unseen || cost < it->second.cost) {
                // Clearing `expanded` lets the cell be expanded again at its lower cost; its older
                // queue entry stays and is skipped later.
                it->second = {current, cost, false};
                frontier.Enqueue(next, cost + heuristic(next, goal));
            }
        }
    }
    if (!visits.count(goal)) return std::nullopt;
    return WalkBack(visits, start, goal);
}

std::optional<LinePath> AStar::FindLinePathClosest(const Tilemap& tilemap, Vector3 start, Vector3 goal) {
    return ToLinePath(FindPathClosest(tilemap, start, goal));
}

std::optional<LinePath> AStar::FindLinePath(const Tilemap& tilemap, Vector3 start, Vector3 goal) {
    return ToLinePath(FindPath(tilemap, start, goal));
}

std::vector<Cell> AStar::OpenCells(const Tilemap& tilemap, Cell start, Cell goal) {
    std::unordered_map<Cell, int, CellHash> counts{{goal, 0}};
    std::vector<Cell> openCells;
    std::unordered_set<Cell, CellHash> inOpenCells;
    float minDist = std::numeric_limits<float>::infinity();
    int minCount = INT_MAX;
    long calls = 0;
    bool overBudget = false;
    // Asked for every neighbour of every processed cell: it numbers the rings, keeps the free cells
    // that are at least as close to the goal as the best so far, and stops the spread past the ring
    // where the best was last improved.
    auto spread = [&](Cell current, Cell next) {
        // Calls up to the budget do their work; the next one sets the flag, and from then on every
        // call refuses its cell at once.
        if (overBudget || ++calls > kSpreadBudget) {
            overBudget = true;
            return false;
        }
        const int count = counts[current] + 1;
        counts[next] = count;
        if (TilemapExtensions::IsCellEmpty(tilemap, next) || next == start) {
            const float d = Heuristic::EuclideanDist(goal, next);
            if (d <= minDist) {
                minDist = d;
                minCount = count;
                // The same cell can be asked about more than once, so the set keeps it from being
                // listed twice.
                if (inOpenCells.insert(next).second) openCells.push_back(next);
            }
        }
        if (count > minCount) return false;
        return TilemapExtensions::IsInBounds(tilemap, next);
    };
    TilemapBreadthFirst::BreadthFirstTraversal(goal, Utils::FourDirections, spread);
    return overBudget ? OpenCellsRingByRing(tilemap, start, goal) : openCells;
}

std::vector<Cell> AStar::OpenCellsRingByRing(const Tilemap& tilemap, Cell start, Cell goal) {
    std::unordered_map<Cell, int, CellHash> ring{{goal, 0}};
    std::vector<Cell> queue{goal}, openCells;
    float minDist = std::numeric_limits<float>::infinity();
    int minRing = INT_MAX;
    for (size_t i = 0; i < queue.size(); ++i) {
        // A copy, because push_back below may move the queue's storage.
        const Cell current = queue[i];
        const int nextRing = ring.at(current) + 1;
        for (const Cell& d : Utils::FourDirections) {
            const Cell next = current + d;
            // A cell is marked when first seen, so it is tested and queued at most once and the
            // candidates need no duplicate check.
            if (!ring.try_emplace(next, nextRing).second) continue;
            if (TilemapExtensions::IsCellEmpty(tilemap, next) || next == start) {
                const float dist = Heuristic::EuclideanDist(goal, next);
                if (dist <= minDist) {
                    minDist = dist;
                    minRing = nextRing;
                    openCells.push_back(next);
                }
            }
            // The limit can move outward. If (3,0) from the goal is free in ring 3, ring 4 is
            // still examined, and a free (2,2) at distance 2.83 beats 3 and raises the limit to 4.
            if (nextRing <= minRing && TilemapExtensions::IsInBounds(tilemap, next)) queue.push_back(next);
        }
    }
    return openCells;
}

// The choice goes by distance to the start, so it need not be the candidate nearest the goal: with
// the goal at (0,0), candidates (3,0) and (2,2) and the start at (9,0), it picks (3,0).
Cell AStar::ClosestCell(const std::vector<Cell>& openCells, Cell start, Cell goal) {
    float best = std::numeric_limits<float>::infinity();
    Cell result = goal;
    for (const Cell& cell : openCells) {
        const float d = Heuristic::EuclideanDist(start, cell);
        if (d < best) {
            best = d;
            result = cell;
        }
    }
    return result;
}

// With (5,5), (3,3) in the path and (2,2) next, both legs have direction (-1,-1), so (3,3) is
// dropped. Fewer than two cells make no leg to compare.
void AStar::RemoveDuplicates(std::vector<Cell>& path, Cell cell) {
    const size_t n = path.size();
    if (n < 2) return;
    if (ClampedStep(path[n - 2], path[n - 1]) == ClampedStep(path[n - 1], cell)) path.pop_back();
}

std::optional<LinePath> AStar::ToLinePath(const WorldPath& points) {
    // No route stays distinct from a line without points.
    if (!points) return std::nullopt;
    return LinePath(*points);
}

}  // namespace furrow::Toolbox
