#pragma once
// The A* core specialised for a tile map's move graph. It queues, expands and updates exactly as the
// graph search over MoveGraph with the Euclidean estimate does, so it returns the very same route, but
// keeps its state in dense per-cell arrays (reused between searches, reset by a generation stamp)
// instead of hash maps, reads the map's free cells through a bitmap it fills 64 cells of a row at a
// time, and keeps its frontier in a BucketQueue (the same order as PriorityQueue, for less work).
#include "platform/Tilemap.hpp"
#include "toolbox/Path.hpp"

namespace furrow::Toolbox {

class TilemapSearch {
public:
    // Whether the map is small enough for this search to number its cells (about 4 billion).
    static bool Fits(const Tilemap& tilemap);
    // The route of the graph search over MoveGraph(tilemap) with the Euclidean heuristic.
    static CellPath FindPath(const Tilemap& tilemap, Cell start, Cell goal);
};

}  // namespace furrow::Toolbox
