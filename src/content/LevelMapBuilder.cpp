#include "content/LevelMapBuilder.hpp"

#include <cmath>
#include <unordered_map>

#include "platform/Collider2D.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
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

Vector3 CellCentre(Vector2 world) {
    return {std::floor(world.x) + 0.5f, std::floor(world.y) + 0.5f, 0};
}

// How a marker of the map looks and what it is: its sprite, its tag, and whether it takes its cell.
struct MarkerLook {
    std::string sprite;
    std::string tag = "Untagged";
    bool solid = false;   // a collider on its cell, so point queries find it
    bool blocks = false;  // marks its cell on the walkable maps, as a tree or a rock does
};

const char* const kTreeKinds[] = {"oak", "pine", "birch", "maple", "willow"};
const char* const kRockGrades[] = {"stone", "stone", "stone", "copper", "copper", "silver", "gold"};

// The look of a marker; markers with no look (arrival points, the start) stay empty objects.
// Tree and rock places show a grown tree or a rock of a grade until the trees and rocks grow there.
MarkerLook LookOf(const TiledObject& o, int index) {
    const std::string& t = o.type;
    if (t == "Bed") return {"object/bed"};
    if (t == "Table") return {"object/table"};
    if (t == "Well") return {"object/well", "Well", true};
    if (t == "SellingCrate") return {"object/sellingcrate", "SellingCrate", true};
    if (t == "FishSign") return {"object/fishsign", "FishSign", true};
    if (t == "Stall") return {"object/stall_" + o.properties.GetString("seller", "trader")};
    if (t == "BagTable") return {"object/bagtable"};
    if (t == "FishTrapPlace") return {"fishtrap/spot"};
    if (t == "TreePlace")
        return {"tree/" + std::string(kTreeKinds[index % 5]) + "/5", "Untagged", false, true};
    if (t == "FruitTreePlace")
        return {"fruittree/" + o.properties.GetString("kind", "apple") + "/plain", "Untagged", false, true};
    if (t == "RockPlace")
        return {"rock/" + std::string(kRockGrades[index % 7]) + "/normal", "Untagged", false, true};
    return {};
}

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
    BuildMarkers(scene, map, assets);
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
        std::unordered_map<uint32_t, const Tile*> byGid;
        for (int row = 0; row < layer.height; ++row)
            for (int column = 0; column < layer.width; ++column) {
                const uint32_t gid = TiledMap::TileAt(layer, column, row);
                if (gid == 0) continue;
                auto [known, added] = byGid.try_emplace(gid, nullptr);
                if (added) {
                    const auto ref = map.ResolveGid(gid);
                    known->second = ref ? assets.tiles.Find(ref->type) : nullptr;
                    if (!known->second)
                        errors.push_back("level map layer \"" + layer.name + "\": tile " +
                                         std::to_string(gid) + " names no tile the game knows");
                }
                if (known->second) tilemap.SetTile(map.CellOfTile(column, row), known->second);
            }
    }
}

void LevelMapBuilder::BuildAreas(Scene& scene, const TiledMap& map) {
    GameObject& areas = Group(scene, "Areas");
    for (const char* type : {"CameraBounds", "FarmArea", "HouseArea", "PierArea"})
        for (const TiledObject* o : map.ObjectsOfType(type)) {
            GameObject& area = scene.CreateObject(o->name.empty() ? type : o->name, &areas);
            const Vector2 origin = map.ToWorld(o->x, o->y);
            area.SetLocalPosition({origin.x, origin.y, 0});
            auto& polygon = area.AddComponent<PolygonCollider2D>();
            polygon.isTrigger = true;
            for (const Vector2 p : map.WorldOutline(*o))
                polygon.points.push_back({p.x - origin.x, p.y - origin.y, 0});
            if (std::string(type) == "CameraBounds") area.AddComponent<CameraBoundsSetter>();
        }
}

void LevelMapBuilder::BuildTeleports(Scene& scene, const TiledMap& map) {
    GameObject& teleports = Group(scene, "Teleports");
    for (const TiledObject* o : map.ObjectsOfType("Teleport")) {
        GameObject& t = scene.CreateObject(o->name, &teleports);
        const Vector2 centre = map.WorldCentre(*o);
        t.SetLocalPosition({centre.x, centre.y, 0});
        auto& box = t.AddComponent<BoxCollider2D>();
        box.isTrigger = true;
        box.size = {float(o->width) / float(map.tileWidth), float(o->height) / float(map.tileHeight)};
    }
    for (const TiledObject* o : map.ObjectsOfType("Arrival")) {
        GameObject& a = scene.CreateObject(o->name, &teleports);
        a.SetLocalPosition(CellCentre(map.WorldCentre(*o)));
    }
}

void LevelMapBuilder::Block(Scene& scene, Vector3 position, const Assets& assets) {
    const Tile* block = assets.tiles.Find("block");
    for (const char* name : {"Grid/Walkable", "Grid/NPCWalkable"})
        if (GameObject* o = scene.Find(name))
            if (auto* map = o->GetComponent<Tilemap>()) map->SetTile(map->WorldToCell(position), block);
}

void LevelMapBuilder::BuildMarkers(Scene& scene, const TiledMap& map, const Assets& assets) {
    GameObject& markers = Group(scene, "Markers");
    const TiledLayer* layer = map.FindLayer("Markers");
    if (!layer) return;
    int index = 0;
    for (const TiledObject& o : layer->objects) {
        const std::string name = o.name.empty() ? o.type + std::to_string(o.id) : o.name;
        GameObject& m = scene.CreateObject(name, &markers);
        m.SetLocalPosition(CellCentre(map.WorldCentre(o)));
        const MarkerLook look = LookOf(o, index++);
        m.tag = look.tag;
        if (const Sprite* sprite = look.sprite.empty() ? nullptr : assets.sprites.Find(look.sprite)) {
            auto& renderer = m.AddComponent<SpriteRenderer>();
            renderer.sprite = sprite;
            renderer.sortingLayer = "Objects";
            renderer.sortingOrder =
                -int(std::lround(m.LocalPosition().y * 16));  // nearer the bottom draws on top
        }
        if (look.solid) m.AddComponent<BoxCollider2D>();
        if (look.blocks) Block(scene, m.LocalPosition(), assets);
    }
}

}  // namespace furrow
