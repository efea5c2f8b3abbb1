#include "toolbox/TilemapSearch.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "toolbox/AStar.hpp"
#include "toolbox/Heuristic.hpp"
#include "toolbox/MoveGraph.hpp"
#include "toolbox/TilemapExtensions.hpp"
#include "toolbox/Utils.hpp"

namespace furrow::Toolbox {

namespace {

// The steps in the order the move graph gives them: the four sides, then the four diagonals.
constexpr Cell kSteps[8] = {Utils::FourDirections[0],     Utils::FourDirections[1],     Utils::FourDirections[2],
                            Utils::FourDirections[3],     Utils::DiagonalDirections[0], Utils::DiagonalDirections[1],
                            Utils::DiagonalDirections[2], Utils::DiagonalDirections[3]};
// The two side steps (indices into kSteps) that a diagonal step passes between.
constexpr int kDiagonalSides[4][2] = {{0, 1}, {2, 1}, {2, 3}, {0, 3}};

const float kSideCost = Heuristic::EuclideanDist({0, 0, 0}, {1, 0, 0});
const float kDiagonalCost = Heuristic::EuclideanDist({0, 0, 0}, {1, 1, 0});

// The map's bounds with a ring of one cell added around every layer, numbered row by row. The ring is
// never free, so every neighbour of a map cell has a number and no step needs a bounds test.
struct Grid {
    explicit Grid(const BoundsInt& b)
        : origin{b.position.x - 1, b.position.y - 1, b.position.z}, width(uint32_t(b.size.x) + 2),
          rows(uint32_t(b.size.y) + 2), layers(uint32_t(b.size.z)), pieces((width + 63) / 64) {}

    static uint64_t CountFor(const BoundsInt& b) {
        return (uint64_t(b.size.x) + 2) * (uint64_t(b.size.y) + 2) * uint64_t(b.size.z);
    }
    uint32_t count() const { return width * rows * layers; }
    bool Covers(Cell c) const {
        return c.x >= origin.x && c.y >= origin.y && c.z >= origin.z && int64_t(c.x) - origin.x < width &&
               int64_t(c.y) - origin.y < rows && int64_t(c.z) - origin.z < layers;
    }
    uint32_t IndexOf(Cell c) const {
        return (uint32_t(c.z - origin.z) * rows + uint32_t(c.y - origin.y)) * width + uint32_t(c.x - origin.x);
    }

    Cell origin;
    uint32_t width, rows, layers;
    uint32_t pieces;  // 64-cell pieces per row of the free-cell bitmap
};

// Cost, where the cell was reached from, and stamps. `mark` holds the generation (28 bits), whether the
// cell was expanded with its current cost (1 bit) and the step it was reached by (3 bits).
struct Node {
    float cost;
    uint32_t mark;
};

constexpr uint32_t kGenerations = 1u << 28;

// Scratch memory of one thread's searches, kept between them. A new generation makes every node and
// bitmap piece of earlier searches read as untouched.
struct Workspace {
    std::vector<Node> nodes;
    std::vector<uint64_t> freeBits;      // one bit per cell, per 64-cell row piece
    std::vector<uint32_t> pieceStamp;    // generation that filled the piece
    std::vector<uint64_t> heap;          // 4-ary min-heap of (priority bits << 32 | queue number)
    std::vector<uint32_t> cellOfNumber;  // queue number -> cell number
    std::vector<Cell> path;
    uint32_t generation = 0;

    uint32_t Begin(size_t nodeCount, size_t pieceCount) {
        if (nodes.size() < nodeCount) nodes.resize(nodeCount, Node{0, 0});
        if (pieceStamp.size() < pieceCount) {
            pieceStamp.resize(pieceCount, 0);
            freeBits.resize(pieceCount, 0);
        }
        if (++generation == kGenerations) {
            std::fill(nodes.begin(), nodes.end(), Node{0, 0});
            std::fill(pieceStamp.begin(), pieceStamp.end(), 0);
            generation = 1;
        }
        heap.clear();
        cellOfNumber.clear();
        return generation;
    }
};

thread_local Workspace workspace;

class Search {
public:
    Search(const Tilemap& tilemap, Cell start, Cell goal)
        : map_(tilemap), grid_(tilemap.cellBounds()), start_(start), goal_(goal),
          startIndex_(grid_.Covers(start) ? grid_.IndexOf(start) : grid_.count()), goalIndex_(grid_.IndexOf(goal)),
          ws_(workspace) {
        for (int k = 0; k < 8; ++k) offset_[k] = kSteps[k].x + kSteps[k].y * int32_t(grid_.width);
    }

    // The goal must be a free cell other than the start. False when the queue numbers ran out.
    bool Run(CellPath& route) {
        generation_ = ws_.Begin(size_t(grid_.count()) + 1, size_t(grid_.rows) * grid_.layers * grid_.pieces);
        ws_.nodes[startIndex_] = {0, generation_ << 4};
        Push(startIndex_, 0);
        while (!ws_.heap.empty()) {
            const uint32_t index = Pop();
            if (index == goalIndex_) break;
            Node& node = ws_.nodes[index];
            // Expanding again at the cost it was expanded with changes nothing (see AStar::FindPath).
            if (node.mark & 8) continue;
            node.mark |= 8;
            if (index == startIndex_) {
                ExpandStart(node.cost);
            } else {
                Expand(index, node.cost);
            }
            if (ws_.cellOfNumber.size() >= UINT32_MAX) return false;
        }
        route = Seen(ws_.nodes[goalIndex_]) ? CellPath(WalkBack()) : std::nullopt;
        return true;
    }

private:
    bool Seen(const Node& n) const { return (n.mark >> 4) == generation_; }

    void Push(uint32_t index, float priority) {
        const uint32_t number = uint32_t(ws_.cellOfNumber.size());
        ws_.cellOfNumber.push_back(index);
        // Priorities are never negative, so their bits sort like the values (-0 never occurs: 0 + x).
        const uint64_t key = uint64_t(std::bit_cast<uint32_t>(priority + 0.0f)) << 32 | number;
        std::vector<uint64_t>& h = ws_.heap;
        size_t hole = h.size();
        h.push_back(key);
        while (hole > 0) {
            const size_t parent = (hole - 1) / 4;
            if (h[parent] <= key) break;
            h[hole] = h[parent];
            hole = parent;
        }
        h[hole] = key;
    }

    uint32_t Pop() {
        std::vector<uint64_t>& h = ws_.heap;
        const uint32_t index = ws_.cellOfNumber[uint32_t(h.front())];
        const uint64_t moving = h.back();
        h.pop_back();
        const size_t n = h.size();
        if (n == 0) return index;
        size_t hole = 0;
        for (;;) {
            const size_t first = 4 * hole + 1;
            if (first >= n) break;
            const size_t best = first + 4 <= n ? SmallestOfFour(h.data(), first) : SmallestOfFew(h.data(), first, n);
            if (moving <= h[best]) break;
            h[hole] = h[best];
            hole = best;
        }
        h[hole] = moving;
        return index;
    }

    // Without branches: which of the four children comes first is close to a coin toss.
    static size_t SmallestOfFour(const uint64_t* h, size_t first) {
        const size_t a = h[first + 1] < h[first] ? first + 1 : first;
        const size_t b = h[first + 3] < h[first + 2] ? first + 3 : first + 2;
        return h[b] < h[a] ? b : a;
    }

    static size_t SmallestOfFew(const uint64_t* h, size_t first, size_t n) {
        size_t best = first;
        for (size_t c = first + 1; c < n; ++c) best = h[c] < h[best] ? c : best;
        return best;
    }

    // Whether the cell in padded row `row`, column `column` is free, filling its bitmap piece on first use.
    bool Free(uint32_t row, uint32_t column) {
        const size_t piece = size_t(row) * grid_.pieces + (column >> 6);
        if (ws_.pieceStamp[piece] != generation_) FillPiece(piece, row, column >> 6);
        return (ws_.freeBits[piece] >> (column & 63)) & 1;
    }

    void FillPiece(size_t piece, uint32_t row, uint32_t pieceColumn) {
        const Cell first{grid_.origin.x + int32_t(pieceColumn * 64), grid_.origin.y + int32_t(row % grid_.rows),
                         grid_.origin.z + int32_t(row / grid_.rows)};
        const uint32_t cells = std::min<uint32_t>(64, grid_.width - pieceColumn * 64);
        uint64_t bits = 0;
        for (uint32_t i = 0; i < cells; ++i)
            if (map_.IsFree({first.x + int32_t(i), first.y, first.z})) bits |= uint64_t(1) << i;
        ws_.freeBits[piece] = bits;
        ws_.pieceStamp[piece] = generation_;
    }

    // A map cell: its neighbours all lie in the padded grid.
    void Expand(uint32_t index, float cost) {
        const uint32_t row = index / grid_.width, column = index - row * grid_.width;
        const Cell c{grid_.origin.x + int32_t(column), grid_.origin.y + int32_t(row % grid_.rows),
                     grid_.origin.z + int32_t(row / grid_.rows)};
        bool sideFree[4];
        for (int k = 0; k < 4; ++k) {
            sideFree[k] = Free(uint32_t(int32_t(row) + kSteps[k].y), uint32_t(int32_t(column) + kSteps[k].x));
            if (sideFree[k]) Relax(uint32_t(int64_t(index) + offset_[k]), c + kSteps[k], cost + kSideCost, k);
        }
        for (int k = 4; k < 8; ++k) {
            if (!sideFree[kDiagonalSides[k - 4][0]] || !sideFree[kDiagonalSides[k - 4][1]]) continue;
            if (Free(uint32_t(int32_t(row) + kSteps[k].y), uint32_t(int32_t(column) + kSteps[k].x)))
                Relax(uint32_t(int64_t(index) + offset_[k]), c + kSteps[k], cost + kDiagonalCost, k);
        }
    }

    // The start may lie anywhere, even off the map: it asks the move graph.
    void ExpandStart(float cost) {
        std::vector<Cell> neighbors;
        MoveGraph(map_).Neighbors(start_, neighbors);
        for (const Cell& n : neighbors) {
            const Cell step = n - start_;
            const int k = int(std::find(std::begin(kSteps), std::end(kSteps), step) - std::begin(kSteps));
            Relax(grid_.IndexOf(n), n, cost + (k < 4 ? kSideCost : kDiagonalCost), k);
        }
    }

    void Relax(uint32_t index, Cell cell, float cost, int step) {
        Node& node = ws_.nodes[index];
        if (Seen(node) && !(cost < node.cost)) return;
        node = {cost, generation_ << 4 | uint32_t(step)};
        Push(index, cost + Heuristic::EuclideanDist(cell, goal_));
    }

    std::vector<Cell> WalkBack() const {
        std::vector<Cell>& path = ws_.path;
        path.clear();
        for (Cell c = goal_; c != start_; c = c - kSteps[ws_.nodes[grid_.IndexOf(c)].mark & 7]) {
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
    int32_t offset_[8];
};

}  // namespace

bool TilemapSearch::Fits(const Tilemap& tilemap) {
    return Grid::CountFor(tilemap.cellBounds()) < UINT32_MAX;
}

CellPath TilemapSearch::FindPath(const Tilemap& tilemap, Cell start, Cell goal) {
    if (start == goal) return std::vector<Cell>{start};
    // Only free cells are ever reached, so a blocked goal can only end in no route.
    if (!TilemapExtensions::IsCellEmpty(tilemap, goal)) return std::nullopt;
    CellPath route;
    if (Search(tilemap, start, goal).Run(route)) return route;
    // Four billion queue entries in one search: the graph search has no such limit.
    return AStar::FindPath(MoveGraph(tilemap), start, goal, Heuristic::EuclideanDist);
}

}  // namespace furrow::Toolbox
