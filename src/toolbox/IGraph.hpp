#pragma once
// What the A* search walks on: the cells one step away from a cell, and the cost of that step.
#include <vector>

#include "platform/Math.hpp"

namespace furrow::Toolbox {

class IGraph {
public:
    virtual ~IGraph() = default;
    // Appends the neighbours of v to `into` in the graph's fixed order. The answer must not change
    // during a search: the search relies on asking twice giving the same cells.
    virtual void Neighbors(Cell v, std::vector<Cell>& into) const = 0;
    virtual float Cost(Cell a, Cell b) const = 0;
};

}  // namespace furrow::Toolbox
