#pragma once
// The component classes of the things that stand in the farm world, for content that names them.
#include "platform/ComponentRegistry.hpp"

namespace furrow {

class ObjectComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace furrow
