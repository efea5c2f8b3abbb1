#pragma once
// The motion, feedback and presentation component classes, for content that names them.
#include "platform/ComponentRegistry.hpp"

namespace furrow {

class PresentationComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace furrow
