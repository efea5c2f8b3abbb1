#pragma once
// The two shapes a route comes in. A missing route is an empty optional, never an empty list.
#include <optional>
#include <vector>

#include "platform/Math.hpp"

namespace furrow::Toolbox {

using CellPath = std::optional<std::vector<Cell>>;
using WorldPath = std::optional<std::vector<Vector3>>;

}  // namespace furrow::Toolbox
