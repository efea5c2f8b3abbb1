#pragma once
// Breadth-first search and traversal over cells, steered by caller predicates.
//
// A cell counts as visited only when it is taken from the queue, and the connection predicate is
// asked for every neighbour of every cell taken out, visited or not, before the visited test. So a
// cell reached from several cells before it is processed is queued and processed several times;
// callers whose predicate keeps counts rely on exactly this order of calls. The caller's predicate
// must confine the walk to a finite set of cells.
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/Tilemap.hpp"

namespace furrow::Toolbox {

class TilemapBreadthFirst {
public:
    using Directions = std::span<const Cell>;
    using GoalTest = std::function<bool(Cell)>;
    // Asked whether the walk may step from the first cell to the second.
    using ConnectionTest = std::function<bool(Cell, Cell)>;

    // The first cell taken from the queue that passes isGoal (the start is tested first).
    static std::optional<Cell> BreadthFirstSearch(Cell position, Directions directions,
                                                  const GoalTest& isGoal, const ConnectionTest& isConnected);
    static std::optional<Cell> BreadthFirstSearch(const Tilemap& tilemap, Cell position,
                                                  Directions directions, const GoalTest& isGoal,
                                                  const ConnectionTest& isConnected);
    static std::optional<Vector3> BreadthFirstSearch(const Tilemap& tilemap, Vector3 position,
                                                     Directions directions, const GoalTest& isGoal,
                                                     const ConnectionTest& isConnected);
    static std::optional<Cell> BreadthFirstSearch(const Tilemap& tilemap, Cell position,
                                                  const GoalTest& isGoal, const ConnectionTest& isConnected);
    static std::optional<Vector3> BreadthFirstSearch(const Tilemap& tilemap, Vector3 position,
                                                     const GoalTest& isGoal,
                                                     const ConnectionTest& isConnected);

    // The centre of the free cell that a breadth-first walk from the position reaches first (ties go by
    // the direction order). None when the map holds no free cell, or when none turns up within as many
    // rings as the Manhattan distance to the map's farthest cell, which with direction tables that hold
    // the four side steps means none is reachable.
    static std::optional<Vector3> ClosestEmptyCell(const Tilemap& tilemap, Vector3 position,
                                                   Directions directions);
    static std::optional<Vector3> ClosestEmptyCell(const Tilemap& tilemap, Vector3 position);

    // Every cell the walk processes, in the order first processed (the start first).
    static std::vector<Cell> BreadthFirstTraversal(Cell position, Directions directions,
                                                   const ConnectionTest& isConnected);
    static std::vector<Cell> BreadthFirstTraversal(const Tilemap& tilemap, Cell position,
                                                   Directions directions, const ConnectionTest& isConnected);
    static std::vector<Vector3> BreadthFirstTraversal(const Tilemap& tilemap, Vector3 position,
                                                      Directions directions,
                                                      const ConnectionTest& isConnected);
    static std::vector<Cell> BreadthFirstTraversal(const Tilemap& tilemap, Cell position,
                                                   const ConnectionTest& isConnected);
    static std::vector<Vector3> BreadthFirstTraversal(const Tilemap& tilemap, Vector3 position,
                                                      const ConnectionTest& isConnected);
};

}  // namespace furrow::Toolbox
