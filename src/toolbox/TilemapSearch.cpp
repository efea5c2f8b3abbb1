#include "toolbox/TilemapSearch.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "toolbox/AStar.hpp"
#include "toolbox/BucketQueue.hpp"
#include "toolbox/Heuristic.hpp"
#include "toolbox/MoveGraph.hpp"
#include "toolbox/TilemapExtensions.hpp"
#include "toolbox/Utils.hpp"

namespace furrow::Toolbox {

namespace {

// The steps in the order the move graph gives them: the four sides, then the four diagonals.
constexpr Cell kSteps[8] = {Utils::FourDirections[0],     Utils::FourDirections[1],
                            Utils::FourDirections[2],     Utils::FourDirections[3],
                            Utils::DiagonalDirections[0], Utils::DiagonalDirections[1],
                            Utils::DiagonalDirections[2], Utils::DiagonalDirections[3]};
// The two side steps (indices into kSteps) that a diagonal step passes between.
constexpr int kDiagonalSides[4][2] = {{0, 1}, {2, 1}, {2, 3}, {0, 3}};
// Where each step lands in a 3 x 3 block around a cell, counted row by row from (-1, -1).
constexpr int kBit[8] = {5, 1, 3, 7, 2, 0, 6, 8};

const float kSideCost = Heuristic::EuclideanDist({0, 0, 0}, {1, 0, 0});
const float kDiagonalCost = Heuristic::EuclideanDist({0, 0, 0}, {1, 1, 0});

// A cell of the padded grid by column and row (rows of all layers counted on), so that expanding a cell
// needs no division to find its neighbours.
struct Place {
    uint32_t column, row;
    friend bool operator==(Place, Place) = default;
};

// The map's bounds with a ring of one cell added around every layer, numbered row by row. The ring is
// never free, so every neighbour of a map cell has a number and no step needs a bounds test.
struct Grid {
    explicit Grid(const BoundsInt& b)
        : origin{b.position.x - 1, b.position.y - 1, b.position.z},
          width(uint32_t(b.size.x) + 2),
          rows(uint32_t(b.size.y) + 2),
          layers(uint32_t(b.size.z)),
          pieces((width + 63) / 64) {}

    static uint64_t CountFor(const BoundsInt& b) {
        return (uint64_t(b.size.x) + 2) * (uint64_t(b.size.y) + 2) * uint64_t(b.size.z);
    }
    uint32_t count() const { return width * rows * layers; }
    bool Covers(Cell c) const {
        return c.x >= origin.x && c.y >= origin.y && c.z >= origin.z && int64_t(c.x) - origin.x < width &&
               int64_t(c.y) - origin.y < rows && int64_t(c.z) - origin.z < layers;
    }
    Place PlaceOf(Cell c) const {
        return {uint32_t(c.x - origin.x), uint32_t(c.z - origin.z) * rows + uint32_t(c.y - origin.y)};
    }
    uint32_t IndexOf(Place p) const { return p.row * width + p.column; }
    uint32_t IndexOf(Cell c) const { return IndexOf(PlaceOf(c)); }
    Cell CellOf(Place p) const {
        if (layers == 1) return {origin.x + int32_t(p.column), origin.y + int32_t(p.row), origin.z};
        return {origin.x + int32_t(p.column), origin.y + int32_t(p.row % rows),
                origin.z + int32_t(p.row / rows)};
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

// 64 cells of a row of the free-cell bitmap, and the generation of the search that filled them.
struct Piece {
    uint64_t bits;
    uint32_t stamp;
};

// Scratch memory of one thread's searches, kept between them. A new generation makes every node and
// bitmap piece of earlier searches read as untouched.
struct Workspace {
    std::vector<Node> nodes;
    std::vector<Piece> pieces;  // free-cell bitmap, 64 cells of a row per piece
    BucketQueue frontier;
    std::vector<Cell> path;
    uint32_t generation = 0;

    uint32_t Begin(size_t nodeCount, size_t pieceCount, float lowestPriority) {
        if (nodes.size() < nodeCount) nodes.resize(nodeCount, Node{0, 0});
        if (pieces.size() < pieceCount) pieces.resize(pieceCount, Piece{0, 0});
        if (++generation == kGenerations) {
            std::fill(nodes.begin(), nodes.end(), Node{0, 0});
            std::fill(pieces.begin(), pieces.end(), Piece{0, 0});
            generation = 1;
        }
        frontier.Clear(lowestPriority);
        return generation;
    }
};

thread_local Workspace workspace;

class Search {
public:
    Search(const Tilemap& tilemap, Cell start, Cell goal)
        : map_(tilemap),
          grid_(tilemap.cellBounds()),
          start_(start),
          goal_(goal),
          // A start off the padded grid gets the place just past its last row: number count().
          startPlace_(grid_.Covers(start) ? grid_.PlaceOf(start) : Place{0, grid_.rows * grid_.layers}),
          goalPlace_(grid_.PlaceOf(goal)),
          ws_(workspace) {
        for (int k = 0; k < 8; ++k) offset_[k] = kSteps[k].x + kSteps[k].y * int32_t(grid_.width);
    }

    // The goal must be a free cell other than the start. False when the queue numbers ran out.
    bool Run(CellPath& route) {
        generation_ = ws_.Begin(size_t(grid_.count()) + 1, size_t(grid_.rows) * grid_.layers * grid_.pieces,
                                Heuristic::EuclideanDist(start_, goal_));
        ws_.nodes[grid_.IndexOf(startPlace_)] = {0, generation_ << 4};
        Push(startPlace_, 0);
        while (!ws_.frontier.Empty()) {
            const Place place = Pop();
            if (place == goalPlace_) break;
            Node& node = ws_.nodes[grid_.IndexOf(place)];
            // Expanding again at the cost it was expanded with changes nothing (see AStar::FindPath).
            if (node.mark & 8) continue;
            node.mark |= 8;
            if (place == startPlace_) {
                ExpandStart(node.cost);
            } else {
                Expand(place, node.cost);
            }
            if (exhausted_) return false;
        }
        route = Seen(ws_.nodes[grid_.IndexOf(goalPlace_)]) ? CellPath(WalkBack()) : std::nullopt;
        return true;
    }

private:
    bool Seen(const Node& n) const { return (n.mark >> 4) == generation_; }

    // False when the queue numbers ran out.
    bool Push(Place place, float priority) {
        return ws_.frontier.Push(priority, uint64_t(place.row) << 32 | place.column);
    }

    Place Pop() {
        const uint64_t packed = ws_.frontier.Pop();
        return {uint32_t(packed), uint32_t(packed >> 32)};
    }

    // The free-cell bits of a row piece, filling the piece on first use in this search.
    uint64_t PieceBits(size_t piece, uint32_t row, uint32_t pieceColumn) {
        Piece& p = ws_.pieces[piece];
        if (p.stamp != generation_) FillPiece(p, row, pieceColumn);
        return p.bits;
    }

    void FillPiece(Piece& piece, uint32_t row, uint32_t pieceColumn) {
        const Cell first = grid_.CellOf({pieceColumn * 64, row});
        const uint32_t cells = std::min<uint32_t>(64, grid_.width - pieceColumn * 64);
        uint64_t bits = 0;
        for (uint32_t i = 0; i < cells; ++i)
            if (map_.IsFree({first.x + int32_t(i), first.y, first.z})) bits |= uint64_t(1) << i;
        piece = {bits, generation_};
    }

    // Free bits of the three cells from `column` on in a row (bit 0 for `column`).
    uint32_t ThreeCells(uint32_t row, uint32_t column) {
        const size_t rowStart = size_t(row) * grid_.pieces;
        const uint32_t pieceColumn = column >> 6, shift = column & 63;
        uint64_t bits = PieceBits(rowStart + pieceColumn, row, pieceColumn) >> shift;
        if (shift > 61) bits |= PieceBits(rowStart + pieceColumn + 1, row, pieceColumn + 1) << (64 - shift);
        return uint32_t(bits & 7);
    }

    // A map cell: its neighbours all lie in the padded grid. Reads the 3 x 3 block around the cell at once:
    // bit (dy + 1) * 3 + (dx + 1) is set when the cell at that step is free.
    void Expand(Place p, float cost) {
        const uint32_t around = ThreeCells(p.row - 1, p.column - 1) | ThreeCells(p.row, p.column - 1) << 3 |
                                ThreeCells(p.row + 1, p.column - 1) << 6;
        const Cell c = grid_.CellOf(p);
        const uint32_t index = grid_.IndexOf(p);
        for (int k = 0; k < 8; ++k) {
            if (!(around >> kBit[k] & 1)) continue;
            if (k >= 4 && (!(around >> kBit[kDiagonalSides[k - 4][0]] & 1) ||
                           !(around >> kBit[kDiagonalSides[k - 4][1]] & 1)))
                continue;
            const Place n{p.column + uint32_t(kSteps[k].x), p.row + uint32_t(kSteps[k].y)};
            Relax(n, index + uint32_t(offset_[k]), c + kSteps[k], cost + (k < 4 ? kSideCost : kDiagonalCost),
                  k);
        }
    }

    // The start may lie anywhere, even off the map: it asks the move graph.
    void ExpandStart(float cost) {
        std::vector<Cell> neighbors;
        MoveGraph(map_).Neighbors(start_, neighbors);
        for (const Cell& n : neighbors) {
            const Cell step = n - start_;
            const int k = int(std::find(std::begin(kSteps), std::end(kSteps), step) - std::begin(kSteps));
            Relax(grid_.PlaceOf(n), grid_.IndexOf(n), n, cost + (k < 4 ? kSideCost : kDiagonalCost), k);
        }
    }

    void Relax(Place place, uint32_t index, Cell cell, float cost, int step) {
        Node& node = ws_.nodes[index];
        if (Seen(node) && !(cost < node.cost)) return;
        node = {cost, generation_ << 4 | uint32_t(step)};
        if (!Push(place, cost + Heuristic::EuclideanDist(cell, goal_))) exhausted_ = true;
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
    Place startPlace_, goalPlace_;
    Workspace& ws_;
    uint32_t generation_ = 0;
    bool exhausted_ = false;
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
