#pragma once
// Turns the level map into scene objects: one tile map per tile layer under "Grid" (the drawn ground,
// water, mountains and forest, and the walkable, NPC-walkable and non-farmable marker maps), and one
// object per object of the object layers (places, areas, teleports), each copied from the template
// its Tiled type names.
//
// A map object of type "Well" becomes a copy of the template "#Well", named like the map object (or
// type and id when it has no name), under a group object named after its layer. A point stands at
// the centre of its cell; a rectangle at its centre, its size written into the copy's BoxCollider2D;
// a polygon at its origin, its points written into the copy's PolygonCollider2D. A custom property
// named "Component.field" sets that field of the copy's component, read as scene JSON would set it
// (colours "#AARRGGBB" as Tiled writes them); other properties are the map's own notes.
#include <optional>
#include <string>
#include <vector>

#include "content/TiledMap.hpp"
#include "platform/Assets.hpp"
#include "platform/JsonFieldReader.hpp"
#include "platform/Math.hpp"

namespace furrow {

class Component;
class GameObject;
class Scene;

class LevelMapBuilder {
public:
    // Adds a tile asset for every named tile of the map's tilesets, drawn with the sprite "tile/<name>"
    // when the art has one (marker tiles have none and are never drawn).
    static void RegisterTiles(const TiledMap& map, Assets& assets);
    // Builds the map into a scene that is still being built, so the copies' creation steps run after
    // their properties are read. The templates must be in the scene with their references resolved;
    // `resolve` finds the objects that properties refer to. Problems are added to `errors`, those of
    // objects naming `mapFile` and the object's id.
    static void Build(Scene& scene, const TiledMap& map, const std::string& mapFile, const Assets& assets,
                      const JsonFieldReader::Resolver& resolve, std::vector<std::string>& errors);
    // Only the map's tile layers, under "Grid": the ground without the objects that stand on it (the
    // menu's view of the farm).
    static void BuildTileLayers(Scene& scene, const TiledMap& map, const Assets& assets,
                                std::vector<std::string>& errors);
    // The centre of the cell of the "PlayerStart" marker, if the map has one.
    static std::optional<Vector3> PlayerStart(const TiledMap& map);

private:
    // A property's reference, read once every object of the map exists.
    struct PendingReference {
        Component* component;
        nlohmann::json fields;
        std::string where;
    };
    struct ObjectBuild {
        Scene& scene;
        const TiledMap& map;
        const std::string& mapFile;
        const Assets& assets;
        std::vector<std::string>& errors;
        std::vector<PendingReference> references;
    };

    // Every object layer, group layers included, in the map's order.
    static void BuildObjectLayers(ObjectBuild& build, const std::vector<TiledLayer>& layers);
    static void Place(ObjectBuild& build, const TiledObject& object, GameObject& group);
    // Writes the map object's shape into the copy's collider.
    static void FitShape(GameObject& copy, const TiledMap& map, const TiledObject& object);
    static void ReadProperty(ObjectBuild& build, GameObject& copy, const TiledProperty& property,
                             const std::string& where);
};

}  // namespace furrow
