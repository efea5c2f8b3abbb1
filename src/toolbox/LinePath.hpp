#pragma once
// A polyline through world positions, in order.
#include <utility>
#include <vector>

#include "platform/Math.hpp"

namespace furrow::Toolbox {

class LinePath {
public:
    explicit LinePath(std::vector<Vector3> points) : points_(std::move(points)) {}

    const std::vector<Vector3>& Points() const { return points_; }
    int Count() const { return int(points_.size()); }
    // The summed length of the legs.
    float Length() const;

private:
    std::vector<Vector3> points_;
};

}  // namespace furrow::Toolbox
