#pragma once
// Materials from the art's names: a sprite named "<name>@<look>" is the "<look>" material's drawing
// of the sprite "<name>" (the art's winter looks are "tile/grass@winter" and so on), so a tile map
// given the material "winter" draws every tile that has a winter look in it.
#include "platform/Assets.hpp"

namespace furrow {

class LookMaterials {
public:
    // Adds or refreshes one material per look found among the sprites.
    static void Build(Assets& assets);
};

}  // namespace furrow
