/*
 * Lists the cells one step away by asking the tile map afresh on each call. The cell v itself is
 * not tested, so a search can leave a blocked start.
 */
#include "toolbox/MoveGraph.hpp"

#include "toolbox/TilemapExtensions.hpp"
#include "toolbox/Utils.hpp"

namespace furrow::Toolbox {

void MoveGraph::Neighbors(Cell v, std::vector<Cell>& into) const {
    for (const Cell& d : Utils::FourDirections) {
        const Cell n = v + d;
        if (TilemapExtensions::IsCellEmpty(*map, n)) into.push_back(n);
    }
    for (const Cell& d : Utils::DiagonalDirections) {
        const Cell n = v + d;
        // From (4,4) to (5,5), both (5,4) and (4,5) must be free too.
        if (TilemapExtensions::IsCellEmpty(*map, n) &&
            TilemapExtensions::IsCellEmpty(*map, Cell{v.x + d.x, v.y, v.z}) &&
            TilemapExtensions::IsCellEmpty(*map, Cell{v.x, v.y + d.y, v.z}))
            into.push_back(n);
    }
}

}  // namespace furrow::Toolbox
