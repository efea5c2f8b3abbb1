/*
 * Copies a parsed Tiled map into a scene in three passes: tile layers into tile maps, map objects
 * into copies of their templates, then the references those copies hold. The last pass waits
 * because a property may name an object placed later, so values are applied at once and each
 * accepted property is queued with its component until the layers are done. One build record
 * carries the scene, the assets, the error list and that queue through the recursion. A problem is
 * appended to the errors and skips only the tile, object or property at hand.
 */
#include "content/LevelMapBuilder.hpp"

#include <cmath>
#include <unordered_map>

#include "platform/Collider2D.hpp"
#include "platform/Scene.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {

using nlohmann::json;

namespace {

// Drawn layers by their order on the ground; marker layers sit under them and are never drawn.
int SortingOrderOf(const std::string& layer) {
    // The index times ten is the order: Ground 0, Water 10, Mountains 20, Forest 30. The names
    // must match the map's layer names exactly, since an unlisted one falls to -100, below them
    // all.
    static const std::vector<std::string> drawn = {"Ground", "Water", "Mountains", "Forest"};
    for (size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i] == layer) return int(i) * 10;
    return -100;
}

// Looks before it creates, so two object layers of the same name share one group object.
GameObject& Group(Scene& scene, const std::string& name) {
    if (GameObject* existing = scene.Find(name)) return *existing;
    return scene.CreateObject(name);
}

Vector3 CellCentre(Vector2 world) {
    // Rounds down, not toward zero, so cells at negative coordinates work too: (3.2, -1.7) gives
    // (3.5, -1.5).
    return {std::floor(world.x) + 0.5f, std::floor(world.y) + 0.5f, 0};
}

// Where a copy stands: a point at the centre of its cell, any other shape at its anchor.
Vector3 PositionOf(const TiledMap& map, const TiledObject& o) {
    const Vector2 anchor = map.WorldCentre(o);
    if (o.shape == TiledShape::Point) return CellCentre(anchor);
    return {anchor.x, anchor.y, 0};
}

// Tiled writes "#AARRGGBB" (or "#RRGGBB" when opaque); scene JSON reads "#RRGGBB[AA]".
std::string SceneColour(const std::string& tiled) {
    if (tiled.size() != 9 || tiled[0] != '#') return tiled;
    // Moves the alpha pair to the end: "#80FF0000" becomes "#FF000080".
    return "#" + tiled.substr(3) + tiled.substr(1, 2);
}

// The property's value as scene JSON would write it; nothing, with `problem` set, for a kind that
// names no field value.
std::optional<json> SceneValue(const TiledProperty& p, std::string& problem) {
    if (p.type == "string" || p.type == "file") return json(p.stringValue);
    if (p.type == "int") return json(p.intValue);
    if (p.type == "float") return json(p.floatValue);
    if (p.type == "bool") return json(p.boolValue);
    if (p.type == "color") return json(SceneColour(p.stringValue));
    // Tiled's object and class properties end here; an object is named by a text path instead,
    // which the reference pass resolves.
    problem = "a property of type \"" + p.type + "\" sets no field; give the value as text, a number, " +
              "true or false, or a colour (an object by its path, as text)";
    return std::nullopt;
}

}  // namespace

// A name already registered is left as it is, so tilesets sharing a name yield one asset. This has
// to run before the tile layers are built, since they only look tiles up.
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
    // With several markers the first one listed counts, and the rest are ignored without an error.
    return CellCentre(map.WorldCentre(*starts.front()));
}

void LevelMapBuilder::Build(Scene& scene, const TiledMap& map, const std::string& mapFile,
                            const Assets& assets, const JsonFieldReader::Resolver& resolve,
                            std::vector<std::string>& errors) {
    BuildTileLayers(scene, map, assets, errors);
    ObjectBuild build{scene, map, mapFile, assets, errors, {}};
    BuildObjectLayers(build, map.layers);
    // A path may point to an object of a later layer, since they all exist by now. The queue holds
    // plain component pointers, so no copy may be destroyed before this loop ends.
    for (const PendingReference& pending : build.references) {
        JsonFieldReader reader(pending.fields, JsonFieldReader::Pass::References, assets, resolve);
        pending.component->Fields(reader);
        for (const auto& e : reader.errors) errors.push_back(pending.where + ": " + e.text);
    }
}

void LevelMapBuilder::BuildTileLayers(Scene& scene, const TiledMap& map, const Assets& assets,
                                      std::vector<std::string>& errors) {
    GameObject& grid = Group(scene, "Grid");
    for (const TiledLayer& layer : map.layers) {
        if (layer.kind != TiledLayerKind::Tiles) continue;
        GameObject& object = scene.CreateObject(layer.name, &grid);
        auto& tilemap = object.AddComponent<Tilemap>();
        tilemap.sortingLayer = "Ground";
        // The tile maps share one sorting layer, so this order alone decides which covers which.
        tilemap.sortingOrder = SortingOrderOf(layer.name);
        tilemap.color.a = float(layer.opacity);
        tilemap.SetBounds({{0, 0, 0}, {map.width, map.height, 1}});
        // One lookup per distinct tile id, not per cell.
        std::unordered_map<uint32_t, const Tile*> byGid;
        for (int row = 0; row < layer.height; ++row)
            for (int column = 0; column < layer.width; ++column) {
                const uint32_t gid = TiledMap::TileAt(layer, column, row);
                // Zero marks an empty cell, not an unknown tile, so it raises no error.
                if (gid == 0) continue;
                // A failed lookup is remembered as null, so an unknown tile used in 500 cells of a
                // layer is reported once for that layer, and its cells stay empty.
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

void LevelMapBuilder::BuildObjectLayers(ObjectBuild& build, const std::vector<TiledLayer>& layers) {
    for (const TiledLayer& layer : layers) {
        // Objects inside a group layer are grouped under their own layer's name; the enclosing
        // group layer makes no object of its own.
        if (layer.kind == TiledLayerKind::Group) BuildObjectLayers(build, layer.layers);
        if (layer.kind != TiledLayerKind::Objects) continue;
        GameObject& group = Group(build.scene, layer.name);
        for (const TiledObject& object : layer.objects) Place(build, object, group);
    }
}

void LevelMapBuilder::Place(ObjectBuild& build, const TiledObject& object, GameObject& group) {
    // An unnamed object of type "Well" with id 12 is called "Well12", both in the scene and in
    // error messages.
    const std::string name = object.name.empty() ? object.type + std::to_string(object.id) : object.name;
    const std::string where = build.mapFile + ": object " + std::to_string(object.id) + " \"" + name +
                              "\" of type \"" + object.type + "\"";
    if (object.type.empty())
        return build.errors.push_back(where + ": no type, which names the template to place");
    const GameObject* original = build.scene.FindTemplate(object.type);
    if (!original) return build.errors.push_back(where + ": no template \"#" + object.type + "\"");
    GameObject& copy = build.scene.Instantiate(*original, PositionOf(build.map, object), &group);
    copy.name = name;
    // The copy must already stand at its anchor here, because the polygon's points are taken
    // relative to its position.
    FitShape(copy, build.map, object);
    for (const TiledProperty& property : object.properties.list)
        if (property.name.find('.') != std::string::npos) ReadProperty(build, copy, property, where);
}

void LevelMapBuilder::FitShape(GameObject& copy, const TiledMap& map, const TiledObject& object) {
    // Map sizes are in pixels and collider sizes in cells: 48 pixels on 16-pixel tiles make 3. An
    // object without a size, such as a point, keeps the template's box.
    if (auto* box = copy.GetComponent<BoxCollider2D>(); box && object.width > 0 && object.height > 0) {
        box->size = {float(object.width) / float(map.tileWidth),
                     float(object.height) / float(map.tileHeight)};
        box->ShapeChanged();
    }
    const std::vector<Vector2> outline = map.WorldOutline(object);
    // Fewer than three points enclose no area, so the template's polygon then stays.
    if (auto* polygon = copy.GetComponent<PolygonCollider2D>(); polygon && outline.size() >= 3) {
        const Vector3 anchor = copy.Position();
        polygon->points.clear();
        // World points become offsets from the copy: a corner at (12, 6) on a copy at (10, 5) is
        // stored as (2, 1).
        for (const Vector2 p : outline) polygon->points.push_back({p.x - anchor.x, p.y - anchor.y, 0});
        polygon->ShapeChanged();
    }
}

void LevelMapBuilder::ReadProperty(ObjectBuild& build, GameObject& copy, const TiledProperty& property,
                                   const std::string& where) {
    const std::string at = where + ": property \"" + property.name + "\"";
    // Splits at the first dot, so any later dot stays in the field name.
    const size_t dot = property.name.find('.');
    const std::string className = property.name.substr(0, dot);
    const std::string field = property.name.substr(dot + 1);
    if (className.empty() || field.empty())
        return build.errors.push_back(at + ": expected \"Component.field\"");
    Component* component = copy.GetComponentByName(className);
    if (!component)
        return build.errors.push_back(at + ": its template has no component \"" + className + "\"");
    std::string problem;
    const std::optional<json> value = SceneValue(property, problem);
    if (!value) return build.errors.push_back(at + ": " + problem);
    json fields = {{field, *value}};
    JsonFieldReader reader(fields, JsonFieldReader::Pass::Values, build.assets);
    component->Fields(reader);
    reader.CheckUnknownKeys();
    for (const auto& e : reader.errors) build.errors.push_back(at + ": " + e.text);
    // The scene files colliders by their shape, so a size, radius or points set here is read again.
    if (auto* collider = dynamic_cast<Collider2D*>(component)) collider->ShapeChanged();
    // Every property read without error is queued, whether or not it holds a reference, because
    // only the component's Fields knows which kind a field is. The JSON is moved last, once the
    // reader is done with it.
    if (reader.errors.empty()) build.references.push_back({component, std::move(fields), at});
}

}  // namespace furrow
