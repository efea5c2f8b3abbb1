/*
 * Sums the distances between neighbouring points; fewer than two points give 0.
 */
#include "toolbox/LinePath.hpp"

namespace furrow::Toolbox {

float LinePath::Length() const {
    float length = 0;
    for (size_t i = 1; i < points_.size(); ++i) length += Vector3::Distance(points_[i - 1], points_[i]);
    return length;
}

}  // namespace furrow::Toolbox
