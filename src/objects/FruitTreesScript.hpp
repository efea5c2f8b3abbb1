#pragma once
// A fruit tree (tagged "FruitTree"). The player walks up beside it and shakes it; a blossoming tree
// drops its fruit.
#include "platform/Component.hpp"

namespace furrow {

class FruitTreesScript : public ComponentOf<FruitTreesScript> {
public:
    static constexpr std::string_view kClassName = "FruitTreesScript";

    // The player's shake: the tree shakes, and one that blossoms drops fruit and loses its blossom.
    void FruitTreeInteract();
};

}  // namespace furrow
