#pragma once
// The item, inventory and message component classes, for content that names them.
#include "platform/ComponentRegistry.hpp"

namespace furrow {

class ItemComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace furrow
