#pragma once
// A thing that takes its cell, as a tree, a rock or a fruit tree does: when it is created it marks the
// cell it stands on with the "block" tile on the maps that walkers plan their ways on, so neither the
// player nor anyone else walks through it.
#include "platform/Component.hpp"
#include "platform/Tile.hpp"

namespace furrow {
class Tilemap;
}

namespace furrow {

class CellBlocker : public ComponentOf<CellBlocker> {
public:
    static constexpr std::string_view kClassName = "CellBlocker";
    // The player's and the other walkers' maps, and the tile that marks a cell nobody may enter.
    static constexpr const char* kWalkMaps[] = {"Grid/Walkable", "Grid/NPCWalkable"};
    static constexpr const char* kBlockTile = "block";

    void Awake() override;

    // The walking map `which` of kWalkMaps in the scene, or null when the level has none.
    static Tilemap* WalkMap(const Scene& scene, size_t which);
    // The tile that marks a blocked cell; null when the art has none.
    static const Tile* BlockTile(const Engine& engine);
};

}  // namespace furrow
