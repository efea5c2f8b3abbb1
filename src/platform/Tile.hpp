#pragma once
// A tile: the thing a tile map holds in a cell. Shared by name; a map keeps only pointers.
#include <string>

#include "platform/Math.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

struct Tile {
    std::string name;
    const Sprite* sprite = nullptr;  // none for marker tiles that are never drawn
    Color color{};
};

}  // namespace furrow
