#pragma once
// The A* core specialised for a tile map's move graph: the same queue order, the same costs and the
// same route as the graph search, kept in dense per-cell arrays (reused between searches and reset by
// a generation stamp) instead of hash maps, with the neighbour tests done inline.
#include "platform/Tilemap.hpp"
#include "toolbox/Path.hpp"

namespace furrow::Toolbox {

class TilemapSearch {
public:
    // Whether the map's cells can be numbered by this search (fewer than 2^32 - 1 of them).
    static bool Fits(const Tilemap& tilemap);
    // The route of the graph search over MoveGraph(tilemap) with the Euclidean heuristic.
    static CellPath FindPath(const Tilemap& tilemap, Cell start, Cell goal);
};

}  // namespace furrow::Toolbox
