#pragma once
// The player's, the input's and the camera's component classes, for content that names them.
#include "platform/ComponentRegistry.hpp"

namespace furrow {

class PlayerComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace furrow
