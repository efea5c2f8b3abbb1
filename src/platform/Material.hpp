#pragma once
// A material: other drawings for sprites, such as their winter looks. A tile map with a material
// draws each tile's look where the material has one and the tile's own sprite everywhere else.
#include <string>
#include <unordered_map>

#include "platform/Sprite.hpp"

namespace furrow {

struct Material {
    std::string name;
    std::unordered_map<const Sprite*, const Sprite*> looks;

    const Sprite* Look(const Sprite* sprite) const {
        const auto it = looks.find(sprite);
        return it == looks.end() ? sprite : it->second;
    }
};

}  // namespace furrow
