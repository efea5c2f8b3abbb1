#pragma once
// The save's component classes, for content that names them.
#include "platform/ComponentRegistry.hpp"

namespace furrow {

class SaveComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace furrow
