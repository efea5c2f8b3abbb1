#include "content/LevelMapBuilder.hpp"

#include <cmath>

#include "platform/Collider2D.hpp"
#include "platform/Scene.hpp"
#include "platform/Tilemap.hpp"
#include "player/CameraBoundsSetter.hpp"

namespace furrow {

namespace {

// Drawn layers by their order on the ground; marker layers sit under them and are never drawn.
int SortingOrderOf(const std::string& layer) {
    static const std::vector<std::string> drawn = {"Ground", "Water", "Mountains", "Forest"};
    for (size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i] == layer) return int(i) * 10;
    return -100;
}

GameObject& Group(Scene& scene, const std::string& name) {
    if (GameObject* existing = scene.Find(name)) return *existing;
    return scene.CreateObject(name);
}

Vector3 CellCentre(Vector2 world) { return {std::floor(world.x) + 0.5f, std::floor(world.y) + 0.5f, 0}; }

}  // namespace

void LevelMapBuilder::RegisterTiles(const TiledMap& map, Assets& assets) {
    for (const TiledTileset& set : map.tilesets)
        for (const TiledTile& tile : set.tiles) {
            if (tile.type.empty() || assets.tiles.Find(tile.type)) continue;
            assets.tiles.Add({tile.type, assets.sprites.Find("tile/" + tile.type), Color{}});
        }
}

std::optional<Vector3> LevelMapBuilder::PlayerStart(const TiledMap& map) {
    const auto starts = map.ObjectsOfType("PlayerStart");
    if (starts.empty()) return std::nullopt;
    return CellCentre(map.WorldCentre(*starts.front()));
}

void LevelMapBuilder::Build(Scene& scene, const TiledMap& map, const Assets& assets,
                            std::vector<std::string>& errors) {
    BuildTileLayers(scene, map, assets, errors);
    BuildAreas(scene, map);
    BuildTeleports(scene, map);
    BuildMarkers(scene, map);
}

void LevelMapBuilder::BuildTileLayers(Scene& scene, const TiledMap& map, const Assets& assets,
                                      std::vector<std::string>& errors) {
    GameObject& grid = Group(scene, "Grid");
    for (const TiledLayer& layer : map.layers) {
        if (layer.kind != TiledLayerKind::Tiles) continue;
        GameObject& object = scene.CreateObject(layer.name, &grid);
        auto& tilemap = object.AddComponent<Tilemap>();
        tilemap.sortingLayer = "Ground";
        tilemap.sortingOrder = SortingOrderOf(layer.name);
        tilemap.color.a = float(layer.opacity);
        tilemap.SetBounds({{0, 0, 0}, {map.width, map.height, 1}});
        // One lookup per distinct tile id, not per cell.
        std::vector<const Tile*> byGid;
        std::vector<bool> known;
        for (int row = 0; row < layer.height; ++row)
            for (int column = 0; column < layer.width; ++column) {
                const uint32_t gid = TiledMap::TileAt(layer, column, row);
                if (gid == 0) continue;
                if (gid >= byGid.size()) {
                    byGid.resize(gid + 1, nullptr);
                    known.resize(gid + 1, false);
                }
                if (!known[gid]) {
                    known[gid] = true;
                    const auto ref = map.ResolveGid(gid);
                    byGid[gid] = ref ? assets.tiles.Find(ref->type) : nullptr;
                    if (!byGid[gid])
                        errors.push_back("level map layer \"" + layer.name + "\": tile " + std::to_string(gid) +
                                         " names no tile the game knows");
                }
                if (byGid[gid]) tilemap.SetTile(map.CellOfTile(column, row), byGid[gid]);
            }
    }
}

void LevelMapBuilder::BuildAreas(Scene& scene, const TiledMap& map) {
    GameObject& areas = Group(scene, "Areas");
    for (const char* type : {"CameraBounds", "FarmArea", "HouseArea", "PierArea"})
        for (const TiledObject* o : map.ObjectsOfType(type)) {
            GameObject& area = scene.CreateObject(o->name.empty() ? type : o->name, &areas);
            const Vector2 origin = map.ToWorld(o->x, o->y);
            area.localPosition = {origin.x, origin.y, 0};
            auto& polygon = area.AddComponent<PolygonCollider2D>();
            polygon.isTrigger = true;
            for (const Vector2 p : map.WorldOutline(*o)) polygon.points.push_back({p.x - origin.x, p.y - origin.y, 0});
            if (std::string(type) == "CameraBounds") area.AddComponent<CameraBoundsSetter>();
        }
}

void LevelMapBuilder::BuildTeleports(Scene& scene, const TiledMap& map) {
    GameObject& teleports = Group(scene, "Teleports");
    for (const TiledObject* o : map.ObjectsOfType("Teleport")) {
        GameObject& t = scene.CreateObject(o->name, &teleports);
        const Vector2 centre = map.WorldCentre(*o);
        t.localPosition = {centre.x, centre.y, 0};
        auto& box = t.AddComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.size = {float(o->width) / float(map.tileWidth), float(o->height) / float(map.tileHeight)};
    }
    for (const TiledObject* o : map.ObjectsOfType("Arrival")) {
        GameObject& a = scene.CreateObject(o->name, &teleports);
        a.localPosition = CellCentre(map.WorldCentre(*o));
    }
}

void LevelMapBuilder::BuildMarkers(Scene& scene, const TiledMap& map) {
    GameObject& markers = Group(scene, "Markers");
    const TiledLayer* layer = map.FindLayer("Markers");
    if (!layer) return;
    for (const TiledObject& o : layer->objects) {
        const std::string name = o.name.empty() ? o.type + std::to_string(o.id) : o.name;
        GameObject& m = scene.CreateObject(name, &markers);
        m.localPosition = CellCentre(map.WorldCentre(o));
    }
}

}  // namespace furrow
