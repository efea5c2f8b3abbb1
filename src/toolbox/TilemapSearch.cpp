#include "toolbox/TilemapSearch.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "toolbox/AStar.hpp"
#include "toolbox/Heuristic.hpp"
#include "toolbox/PriorityQueue.hpp"
#include "toolbox/TilemapExtensions.hpp"
#include "toolbox/Utils.hpp"

namespace furrow::Toolbox {

namespace {

constexpr uint64_t kMaxCells = UINT32_MAX - 1;  // one number stays free for a start outside the map

// Numbers the cells of the map's bounds; a start outside them gets the number after the last.
struct Grid {
    explicit Grid(const BoundsInt& b)
        : bounds(b),
          width(uint32_t(b.size.x)),
          rows(uint32_t(b.size.y)),
          count(uint32_t(uint64_t(b.size.x) * uint64_t(b.size.y) * uint64_t(b.size.z))) {}

    uint32_t IndexOf(Cell c) const {
        return (uint32_t(c.z - bounds.position.z) * rows + uint32_t(c.y - bounds.position.y)) * width +
               uint32_t(c.x - bounds.position.x);
    }
    Cell CellOf(uint32_t index) const {
        const uint32_t x = index % width, rest = index / width;
        return {bounds.position.x + int32_t(x), bounds.position.y + int32_t(rest % rows),
                bounds.position.z + int32_t(rest / rows)};
    }

    BoundsInt bounds;
    uint32_t width, rows, count;
};

struct Node {
    float cost = 0;
    uint32_t cameFrom = 0;
    uint32_t seen = 0;      // generation of the search that gave this node its cost
    uint32_t expanded = 0;  // generation of the search that expanded it with its current cost
};

// Scratch memory of one thread's searches. A new generation makes every node read as unseen.
struct Workspace {
    std::vector<Node> nodes;
    PriorityQueue<uint32_t> frontier;
    std::vector<Cell> path;
    uint32_t generation = 0;

    void Begin(size_t nodeCount) {
        if (nodes.size() < nodeCount) nodes.resize(nodeCount);
        if (++generation == 0) {
            std::fill(nodes.begin(), nodes.end(), Node{});
            generation = 1;
        }
        frontier.Clear();
    }
};

thread_local Workspace workspace;

const float kSideCost = Heuristic::EuclideanDist({0, 0, 0}, {1, 0, 0});
const float kDiagonalCost = Heuristic::EuclideanDist({0, 0, 0}, {1, 1, 0});

// Which side steps (indices into FourDirections) a diagonal step passes between.
constexpr int kDiagonalSides[4][2] = {{0, 1}, {2, 1}, {2, 3}, {0, 3}};

class Search {
public:
    Search(const Tilemap& tilemap, Cell start, Cell goal)
        : map_(tilemap),
          grid_(tilemap.cellBounds()),
          start_(start),
          goal_(goal),
          startIndex_(grid_.bounds.Contains(start) ? grid_.IndexOf(start) : grid_.count),
          goalIndex_(grid_.IndexOf(goal)),
          ws_(workspace) {
        const int32_t w = int32_t(grid_.width);
        for (int k = 0; k < 4; ++k)
            sideOffset_[k] = Utils::FourDirections[k].x + Utils::FourDirections[k].y * w;
        for (int k = 0; k < 4; ++k)
            diagonalOffset_[k] = Utils::DiagonalDirections[k].x + Utils::DiagonalDirections[k].y * w;
    }

    // The goal must be a free cell other than the start.
    CellPath Run() {
        ws_.Begin(size_t(grid_.count) + 1);
        generation_ = ws_.generation;
        ws_.nodes[startIndex_] = {0, startIndex_, generation_, 0};
        ws_.frontier.Enqueue(startIndex_, 0);
        while (ws_.frontier.Count() > 0) {
            const uint32_t index = ws_.frontier.Dequeue();
            if (index == goalIndex_) break;
            Node& node = ws_.nodes[index];
            if (node.expanded == generation_) continue;  // see AStar::FindPath: changes nothing
            node.expanded = generation_;
            Expand(index, node.cost);
        }
        if (ws_.nodes[goalIndex_].seen != generation_) return std::nullopt;
        return WalkBack();
    }

private:
    Cell CellOf(uint32_t index) const { return index == grid_.count ? start_ : grid_.CellOf(index); }

    uint32_t NeighborIndex(uint32_t from, Cell next, int32_t offset) const {
        return from == grid_.count ? grid_.IndexOf(next) : uint32_t(int64_t(from) + offset);
    }

    void Expand(uint32_t index, float cost) {
        const Cell c = CellOf(index);
        bool sideFree[4];
        for (int k = 0; k < 4; ++k) {
            const Cell n = c + Utils::FourDirections[k];
            sideFree[k] = map_.IsFree(n);
            if (sideFree[k]) Relax(index, n, NeighborIndex(index, n, sideOffset_[k]), cost + kSideCost);
        }
        for (int k = 0; k < 4; ++k) {
            if (!sideFree[kDiagonalSides[k][0]] || !sideFree[kDiagonalSides[k][1]]) continue;
            const Cell n = c + Utils::DiagonalDirections[k];
            if (map_.IsFree(n))
                Relax(index, n, NeighborIndex(index, n, diagonalOffset_[k]), cost + kDiagonalCost);
        }
    }

    void Relax(uint32_t from, Cell next, uint32_t nextIndex, float cost) {
        Node& node = ws_.nodes[nextIndex];
        if (node.seen == generation_ && !(cost < node.cost)) return;
        node = {cost, from, generation_, 0};
        ws_.frontier.Enqueue(nextIndex, cost + Heuristic::EuclideanDist(next, goal_));
    }

    CellPath WalkBack() const {
        std::vector<Cell>& path = ws_.path;
        path.clear();
        for (uint32_t i = goalIndex_; i != startIndex_; i = ws_.nodes[i].cameFrom) {
            const Cell c = CellOf(i);
            AStar::RemoveDuplicates(path, c);
            path.push_back(c);
        }
        AStar::RemoveDuplicates(path, start_);
        path.push_back(start_);
        return std::vector<Cell>(path.rbegin(), path.rend());
    }

    const Tilemap& map_;
    Grid grid_;
    Cell start_, goal_;
    uint32_t startIndex_, goalIndex_;
    Workspace& ws_;
    uint32_t generation_ = 0;
    int32_t sideOffset_[4], diagonalOffset_[4];
};

}  // namespace

bool TilemapSearch::Fits(const Tilemap& tilemap) {
    const Cell size = tilemap.cellBounds().size;
    return uint64_t(size.x) * uint64_t(size.y) * uint64_t(size.z) <= kMaxCells;
}

CellPath TilemapSearch::FindPath(const Tilemap& tilemap, Cell start, Cell goal) {
    if (start == goal) return std::vector<Cell>{start};
    // Only free cells are ever reached, so a blocked goal can only end in no route.
    if (!TilemapExtensions::IsCellEmpty(tilemap, goal)) return std::nullopt;
    return Search(tilemap, start, goal).Run();
}

}  // namespace furrow::Toolbox
