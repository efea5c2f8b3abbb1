#pragma once
// The component classes of buying, selling and bags, for content that names them.
#include "platform/ComponentRegistry.hpp"

namespace furrow {

class TradeComponents {
public:
    static void Register(ComponentRegistry& registry);
};

}  // namespace furrow
