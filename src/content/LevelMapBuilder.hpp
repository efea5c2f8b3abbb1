#pragma once
// Turns the level map into scene objects: one tile map per tile layer under "Grid" (the drawn ground,
// water, mountains and forest, and the walkable, NPC-walkable and non-farmable marker maps), the areas
// as trigger polygons, the teleports and every marker as a positioned object.
#include <string>
#include <vector>

#include "content/TiledMap.hpp"
#include "platform/Assets.hpp"
#include "platform/Math.hpp"

namespace furrow {

class Scene;

class LevelMapBuilder {
public:
    // Adds a tile asset for every named tile of the map's tilesets, drawn with the sprite "tile/<name>"
    // when the art has one (marker tiles have none and are never drawn).
    static void RegisterTiles(const TiledMap& map, Assets& assets);
    // Builds the map into the scene; problems (a tile with no asset) are added to `errors`.
    static void Build(Scene& scene, const TiledMap& map, const Assets& assets,
                      std::vector<std::string>& errors);
    // The centre of the cell of the "PlayerStart" marker, if the map has one.
    static std::optional<Vector3> PlayerStart(const TiledMap& map);

private:
    static void BuildTileLayers(Scene& scene, const TiledMap& map, const Assets& assets,
                                std::vector<std::string>& errors);
    static void BuildAreas(Scene& scene, const TiledMap& map);
    static void BuildTeleports(Scene& scene, const TiledMap& map);
    // Marks the cell under the position on the walkable and NPC-walkable maps.
    static void Block(Scene& scene, Vector3 position, const Assets& assets);
    static void BuildMarkers(Scene& scene, const TiledMap& map, const Assets& assets);
};

}  // namespace furrow
