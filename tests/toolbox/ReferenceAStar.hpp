#pragma once
// The route search exactly as the game's behaviour describes it, kept simple on purpose: the frontier
// is an unsorted list scanned in full at every dequeue, costs and came-from live in hash maps, and every
// dequeued cell is expanded. The fast search must return exactly what this returns. Also used by the
// benchmark as the baseline.
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/Tilemap.hpp"
#include "toolbox/AStar.hpp"
#include "toolbox/Heuristic.hpp"
#include "toolbox/MoveGraph.hpp"
#include "toolbox/TilemapExtensions.hpp"
#include "toolbox/Tuple.hpp"

namespace furrow::Toolbox::Reference {

// Insertion-ordered list; Dequeue takes the first entry with a strictly smaller priority than all before.
class ListQueue {
public:
    int Count() const { return int(list.size()); }
    void Enqueue(Cell item, float priority) { list.push_back({item, priority}); }
    Cell Dequeue() {
        if (list.empty()) return Cell{};
        size_t best = 0;
        for (size_t i = 1; i < list.size(); ++i)
            if (list[i].priority < list[best].priority) best = i;
        const Cell item = list[best].item;
        list.erase(list.begin() + std::ptrdiff_t(best));
        return item;
    }
    std::vector<Tuple<Cell>> list;
};

inline CellPath FindPath(const IGraph& graph, Cell start, Cell goal,
                         const AStar::HeuristicFunction& heuristic) {
    ListQueue frontier;
    frontier.Enqueue(start, 0);
    std::unordered_map<Cell, Cell, CellHash> cameFrom{{start, start}};
    std::unordered_map<Cell, float, CellHash> cost{{start, 0.0f}};
    std::vector<Cell> neighbors;
    while (frontier.Count() > 0) {
        const Cell current = frontier.Dequeue();
        if (current == goal) break;
        neighbors.clear();
        graph.Neighbors(current, neighbors);
        for (const Cell& next : neighbors) {
            const float newCost = cost[current] + graph.Cost(current, next);
            auto it = cost.find(next);
            if (it == cost.end() || newCost < it->second) {
                cost[next] = newCost;
                frontier.Enqueue(next, newCost + heuristic(next, goal));
                cameFrom[next] = current;
            }
        }
    }
    if (!cameFrom.count(goal)) return std::nullopt;
    std::vector<Cell> path;
    Cell c = goal;
    while (c != start) {
        AStar::RemoveDuplicates(path, c);
        path.push_back(c);
        c = cameFrom[c];
    }
    AStar::RemoveDuplicates(path, start);
    path.push_back(start);
    return std::vector<Cell>(path.rbegin(), path.rend());
}

inline CellPath FindPath(const Tilemap& map, Cell start, Cell goal) {
    return FindPath(MoveGraph(map), start, goal, Heuristic::EuclideanDist);
}

inline CellPath FindPathClosest(const Tilemap& map, Cell start, Cell goal) {
    if (!TilemapExtensions::IsCellEmpty(map, goal) && goal != start)
        goal = AStar::ClosestCell(AStar::OpenCells(map, start, goal), start, goal);
    return FindPath(map, start, goal);
}

}  // namespace furrow::Toolbox::Reference
