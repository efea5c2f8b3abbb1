#pragma once
// The walkable cells of one tile map as a graph: side steps onto free cells, and diagonal steps onto
// free cells whose two shared side cells are free too, so a step never cuts a blocked corner.
#include "platform/Tilemap.hpp"
#include "toolbox/Heuristic.hpp"
#include "toolbox/IGraph.hpp"

namespace furrow::Toolbox {

class MoveGraph : public IGraph {
public:
    explicit MoveGraph(const Tilemap& tilemap) : map(&tilemap) {}

    // The four side steps first, then the four diagonals, each in its table's order.
    void Neighbors(Cell v, std::vector<Cell>& into) const override;
    // 1 for a side step, the float square root of two for a diagonal.
    float Cost(Cell a, Cell b) const override { return Heuristic::EuclideanDist(a, b); }

    const Tilemap* map;
};

}  // namespace furrow::Toolbox
