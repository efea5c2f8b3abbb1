#pragma once
// Distance estimates between cells for the A* search.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/Math.hpp"

namespace furrow::Toolbox {

class Heuristic {
public:
    static constexpr float D = 1.0f;
    static constexpr float D2 = 1.4142135f;  // the float nearest to the square root of two

    // |dx| + |dy|; z is ignored.
    static float ManhattanDist(Cell a, Cell b);
    // Octile distance with side cost D and diagonal cost D2; z is ignored.
    static float DiagonalDist(Cell a, Cell b);

    // Straight-line distance, summed on integers and taken as a float. Inline: the search calls it
    // once per queued cell.
    static float EuclideanDist(Cell a, Cell b) {
        const int64_t dx = int64_t(a.x) - b.x, dy = int64_t(a.y) - b.y, dz = int64_t(a.z) - b.z;
        return std::sqrt(float(dx * dx + dy * dy + dz * dz));
    }
};

}  // namespace furrow::Toolbox
