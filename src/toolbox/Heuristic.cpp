/*
 * Computes grid distances from 64-bit coordinate differences, so far-apart cells do not overflow.
 */
#include "toolbox/Heuristic.hpp"

#include <algorithm>

namespace furrow::Toolbox {

namespace {
int64_t AbsDiff(int32_t a, int32_t b) {
    return std::llabs(int64_t(a) - b);
}
}  // namespace

float Heuristic::ManhattanDist(Cell a, Cell b) {
    return float(AbsDiff(a.x, b.x) + AbsDiff(a.y, b.y));
}

float Heuristic::DiagonalDist(Cell a, Cell b) {
    const int64_t dx = AbsDiff(a.x, b.x), dy = AbsDiff(a.y, b.y);
    // For dx 5 and dy 3: 8 - 0.586 * 3, about 6.24.
    return D * float(dx + dy) + (D2 - 2 * D) * float(std::min(dx, dy));
}

}  // namespace furrow::Toolbox
