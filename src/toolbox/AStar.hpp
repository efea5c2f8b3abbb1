#pragma once
// Route finding over the free cells of a tile map: A* in eight directions without cutting corners,
// giving the route as its turn points. When the goal cell is blocked, the closest-goal entries first
// swap it for a free cell near it.
#include <functional>
#include <optional>
#include <vector>

#include "platform/Tilemap.hpp"
#include "toolbox/IGraph.hpp"
#include "toolbox/LinePath.hpp"
#include "toolbox/Path.hpp"

namespace furrow::Toolbox {

class AStar {
public:
    using HeuristicFunction = std::function<float(Cell, Cell)>;

    // The route between the cells under two world positions, as cell centres; a blocked goal is
    // replaced by a free cell near it first.
    static WorldPath FindPathClosest(const Tilemap& tilemap, Vector3 start, Vector3 goal);
    static CellPath FindPathClosest(const Tilemap& tilemap, Cell start, Cell goal);
    // As FindPathClosest, but a blocked goal gives no route.
    static WorldPath FindPath(const Tilemap& tilemap, Vector3 start, Vector3 goal);
    static CellPath FindPath(const Tilemap& tilemap, Cell start, Cell goal);
    // The core search on any graph. The route holds the start, every cell where the direction changes,
    // and the goal.
    static CellPath FindPath(const IGraph& graph, Cell start, Cell goal, const HeuristicFunction& heuristic);

    static std::optional<LinePath> FindLinePathClosest(const Tilemap& tilemap, Vector3 start, Vector3 goal);
    static std::optional<LinePath> FindLinePath(const Tilemap& tilemap, Vector3 start, Vector3 goal);

    // Candidates for a blocked goal: the free cells (and the start) met while spreading ring by ring
    // from the goal that were at least as close to the goal as any before them, in the order met.
    // The traversal queues a cell again for every neighbour that reaches it before it is processed,
    // so its work doubles with every ring of a blocked area. Past `kSpreadBudget` calls (a goal about
    // ten rings deep, a few milliseconds) it gives way to OpenCellsRingByRing, so a tap deep
    // inside a large blocked area cannot stall the game.
    static std::vector<Cell> OpenCells(const Tilemap& tilemap, Cell start, Cell goal);
    // The same candidate rule over a search that visits each cell once, ring by ring from the goal.
    static std::vector<Cell> OpenCellsRingByRing(const Tilemap& tilemap, Cell start, Cell goal);
    static constexpr long kSpreadBudget = 1L << 16;
    // The candidate nearest the start (the earliest on ties), or the goal when there is none.
    static Cell ClosestCell(const std::vector<Cell>& openCells, Cell start, Cell goal);
    // Drops the last cell of `path` when `cell` would continue it in a straight line; called before
    // each append so only turn points remain.
    static void RemoveDuplicates(std::vector<Cell>& path, Cell cell);
    static std::optional<LinePath> ToLinePath(const WorldPath& points);
};

}  // namespace furrow::Toolbox
