#pragma once
// The level's component classes, for content that names them.
#include "platform/ComponentRegistry.hpp"

namespace furrow {

class LevelComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace furrow
