/*
 * Takes one bounded step between two points.
 */
#include "platform/Math.hpp"

namespace furrow {

Vector3 Vector3::MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const Vector3 d = to - from;
    const float sq = d.SqrMagnitude();
    // Returning early on zero distance keeps the division below from dividing by zero.
    if (sq == 0.0f || (maxStep >= 0 && sq <= maxStep * maxStep)) return to;
    const float dist = std::sqrt(sq);
    return from + d * (maxStep / dist);
}

}  // namespace furrow
