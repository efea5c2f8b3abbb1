#include "content/TiledMap.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/JsonDocument.hpp"
#include "platform/TextFile.hpp"

namespace furrow {
namespace {

using nlohmann::json;

// The reading of one map file (or an external tileset): the document its values come from and the
// first problem found. Every reader answers false once something failed, and the first message is the
// one reported: "FILE:LINE: where: problem", at the line of the value `at`.
struct Reading {
    const JsonDocument& document;
    std::string baseDirectory;
    std::string error;

    bool Fail(const json& at, const std::string& where, const std::string& problem) {
        return FailWith(document.Where(at) + ": " + (where.empty() ? "" : where + ": ") + problem);
    }
    bool FailWith(const std::string& message) {
        if (error.empty()) error = message;
        return false;
    }
};

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

std::string LayerWhere(const std::string& name) {
    return "layer " + Quoted(name);
}

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string JoinPath(const std::string& directory, const std::string& file) {
    if (file.empty() || file[0] == '/' || directory.empty()) return file;
    return directory.back() == '/' ? directory + file : directory + "/" + file;
}

std::string StringField(const json& j, const char* key, const std::string& fallback = "") {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

double NumberField(const json& j, const char* key, double fallback = 0) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

bool BoolField(const json& j, const char* key, bool fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

int IntField(const json& j, const char* key, int fallback = 0) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return fallback;
    const int64_t v = it->get<int64_t>();
    return v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max() ? fallback : int(v);
}

// A whole number of at least `least` that must be there.
bool RequiredInt(Reading& r, const json& j, const char* key, const std::string& where, int least, int& out) {
    const auto it = j.find(key);
    if (it == j.end()) return r.Fail(j, where, "missing " + Quoted(key));
    if (!it->is_number_integer() || it->get<int64_t>() < least ||
        it->get<int64_t>() > std::numeric_limits<int>::max()) {
        return r.Fail(*it, where,
                      Quoted(key) + " must be a whole number of at least " + std::to_string(least));
    }
    out = int(it->get<int64_t>());
    return true;
}

// --- properties ---------------------------------------------------------------------------------

bool ReadPropertyValue(Reading& r, const json& value, TiledProperty& p, const std::string& where) {
    const std::string at = where + ", property " + Quoted(p.name);
    if (value.is_null()) return true;  // Tiled leaves out values equal to the type's default
    if (p.type == "string" || p.type == "color" || p.type == "file") {
        if (!value.is_string()) return r.Fail(value, at, "expected a text value");
        p.stringValue = value.get<std::string>();
    } else if (p.type == "int" || p.type == "object") {
        if (!value.is_number_integer()) return r.Fail(value, at, "expected a whole number");
        p.intValue = value.get<int64_t>();
        p.floatValue = double(p.intValue);
    } else if (p.type == "float") {
        if (!value.is_number()) return r.Fail(value, at, "expected a number");
        p.floatValue = value.get<double>();
    } else if (p.type == "bool") {
        if (!value.is_boolean()) return r.Fail(value, at, "expected true or false");
        p.boolValue = value.get<bool>();
    } else {
        // "class" values and any newer kinds are kept as their JSON text.
        p.stringValue = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return true;
}

bool ReadProperties(Reading& r, const json& owner, TiledProperties& out, const std::string& where) {
    const auto it = owner.find("properties");
    if (it == owner.end()) return true;
    if (!it->is_array()) return r.Fail(*it, where, "\"properties\" must be an array");
    for (const json& j : *it) {
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
            return r.Fail(j, where, "a property without a name");
        }
        TiledProperty p;
        p.name = j["name"].get<std::string>();
        p.type = StringField(j, "type", "string");
        const auto value = j.find("value");
        if (value != j.end() && !ReadPropertyValue(r, *value, p, where)) return false;
        out.list.push_back(std::move(p));
    }
    return true;
}

// --- tilesets -----------------------------------------------------------------------------------

bool ReadTiles(Reading& r, const json& j, TiledTileset& ts, const std::string& where) {
    const auto it = j.find("tiles");
    if (it == j.end()) return true;
    if (!it->is_array()) return r.Fail(*it, where, "\"tiles\" must be an array");
    for (const json& t : *it) {
        TiledTile tile;
        if (!t.is_object() || !RequiredInt(r, t, "id", where + ", a tile", 0, tile.id)) {
            return r.Fail(t, where, "a tile without an id");
        }
        tile.type = StringField(t, "type", StringField(t, "class"));
        if (!ReadProperties(r, t, tile.properties, where + ", tile " + std::to_string(tile.id))) return false;
        ts.tiles.push_back(std::move(tile));
    }
    return true;
}

// The number of tiles when the file does not say: from the image, or from the listed tiles.
int InferTileCount(const json& j, const TiledTileset& ts) {
    const int iw = IntField(j, "imagewidth"), ih = IntField(j, "imageheight");
    if (iw > 0 && ih > 0 && ts.tileWidth > 0 && ts.tileHeight > 0) {
        return (iw / ts.tileWidth) * (ih / ts.tileHeight);
    }
    int count = 0;
    for (const TiledTile& t : ts.tiles) count = std::max(count, t.id + 1);
    return count;
}

bool ReadTilesetBody(Reading& r, const json& j, TiledTileset& ts, const std::string& where) {
    if (!j.is_object()) return r.Fail(j, where, "a tileset must be a JSON object");
    ts.name = StringField(j, "name");
    ts.image = StringField(j, "image");
    ts.tileWidth = IntField(j, "tilewidth");
    ts.tileHeight = IntField(j, "tileheight");
    ts.columns = IntField(j, "columns");
    if (!ReadTiles(r, j, ts, where)) return false;
    ts.tileCount = IntField(j, "tilecount", -1);
    if (ts.tileCount < 0) ts.tileCount = InferTileCount(j, ts);
    return true;
}

// A tileset of its own file: its problems are told at its own lines.
bool LoadExternalTileset(Reading& r, const json& entry, TiledTileset& ts, const std::string& where) {
    const std::string path = JoinPath(r.baseDirectory, ts.source);
    std::string text, error;
    if (!TextFile::Read(path, text)) return r.Fail(entry, where, "cannot open " + path);
    JsonDocument tileset;
    if (!tileset.Parse(text, path, error)) return r.FailWith(error);
    Reading inner{tileset, DirectoryOf(path), ""};
    return ReadTilesetBody(inner, tileset.root(), ts, where) || r.FailWith(inner.error);
}

bool ReadTileset(Reading& r, const json& j, TiledTileset& ts, size_t index) {
    std::string where = "tileset " + std::to_string(index);
    if (!j.is_object()) return r.Fail(j, where, "a tileset must be a JSON object");
    if (j.contains("name") && j["name"].is_string())
        where = "tileset " + Quoted(j["name"].get<std::string>());
    int firstgid = 0;
    if (!RequiredInt(r, j, "firstgid", where, 1, firstgid)) return false;
    ts.firstgid = uint32_t(firstgid);
    ts.source = StringField(j, "source");
    if (!ts.source.empty()) return LoadExternalTileset(r, j, ts, "tileset " + Quoted(ts.source));
    return ReadTilesetBody(r, j, ts, where);
}

bool ReadTilesets(Reading& r, const json& doc, TiledMap& map) {
    const auto it = doc.find("tilesets");
    if (it == doc.end()) return true;
    if (!it->is_array()) return r.Fail(*it, "", "\"tilesets\" must be an array");
    for (size_t i = 0; i < it->size(); ++i) {
        TiledTileset ts;
        if (!ReadTileset(r, (*it)[i], ts, i)) return false;
        map.tilesets.push_back(std::move(ts));
    }
    return true;
}

// --- tile data ----------------------------------------------------------------------------------

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool DecodeBase64(std::string_view text, std::vector<uint8_t>& out) {
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=' || c == '\n' || c == '\r' || c == ' ') continue;
        const int v = Base64Value(c);
        if (v < 0) return false;
        bits = (bits << 6) | uint32_t(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(uint8_t((bits >> count) & 0xFF));
        }
    }
    return true;
}

bool ReadBase64Data(Reading& r, const json& layer, std::vector<uint32_t>& gids, const std::string& where) {
    const std::string compression = StringField(layer, "compression");
    if (!compression.empty()) {
        return r.Fail(layer["compression"], where,
                      compression +
                          "-compressed tile data is not supported; save the map with "
                          "the CSV or uncompressed Base64 layer format");
    }
    std::vector<uint8_t> bytes;
    if (!layer["data"].is_string() || !DecodeBase64(layer["data"].get<std::string>(), bytes) ||
        bytes.size() % 4 != 0) {
        return r.Fail(layer["data"], where, "tile data is not valid Base64");
    }
    for (size_t i = 0; i < bytes.size(); i += 4) {
        gids.push_back(uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 |
                       uint32_t(bytes[i + 3]) << 24);
    }
    return true;
}

bool ReadCsvData(Reading& r, const json& data, std::vector<uint32_t>& gids, const std::string& where) {
    if (!data.is_array()) return r.Fail(data, where, "\"data\" must be an array of tile ids");
    gids.reserve(data.size());
    for (const json& v : data) {
        if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 0xFFFFFFFFll) {
            return r.Fail(v, where, "tile data holds " + v.dump() + ", which is not a tile id");
        }
        gids.push_back(uint32_t(v.get<int64_t>()));
    }
    return true;
}

std::string CellName(const TiledLayer& layer, size_t index) {
    return "column " + std::to_string(index % size_t(layer.width)) + ", row " +
           std::to_string(index / size_t(layer.width));
}

// Every GID of the layer must belong to a tileset; a CSV layer's problem is told at the id's own line.
bool CheckGids(Reading& r, const json& data, const TiledMap& map, const TiledLayer& layer) {
    for (size_t i = 0; i < layer.data.size(); ++i) {
        if (layer.data[i] != 0 && !map.ResolveGid(layer.data[i])) {
            const json& at = data.is_array() ? data[i] : data;
            return r.Fail(at, LayerWhere(layer.name),
                          "unknown tile id " + std::to_string(layer.data[i]) + " at " + CellName(layer, i));
        }
    }
    return true;
}

bool ReadTileData(Reading& r, const json& j, const TiledMap& map, TiledLayer& layer) {
    const std::string where = LayerWhere(layer.name);
    if (j.contains("chunks"))
        return r.Fail(j["chunks"], where, "chunked (infinite) tile data is not supported");
    layer.width = IntField(j, "width", map.width);
    layer.height = IntField(j, "height", map.height);
    if (layer.width != map.width || layer.height != map.height) {
        return r.Fail(j, where,
                      "is " + std::to_string(layer.width) + "x" + std::to_string(layer.height) +
                          " cells but the map is " + std::to_string(map.width) + "x" +
                          std::to_string(map.height));
    }
    if (!j.contains("data")) return r.Fail(j, where, "missing \"data\"");
    const json& data = j["data"];
    const bool base64 = StringField(j, "encoding", "csv") == "base64";
    if (!(base64 ? ReadBase64Data(r, j, layer.data, where) : ReadCsvData(r, data, layer.data, where))) {
        return false;
    }
    const size_t expected = size_t(layer.width) * size_t(layer.height);
    if (layer.data.size() != expected) {
        return r.Fail(data, where,
                      "data holds " + std::to_string(layer.data.size()) + " tile ids, expected " +
                          std::to_string(expected) + " (width x height)");
    }
    for (uint32_t& gid : layer.data) gid &= ~TiledMap::FlipFlags;
    return CheckGids(r, data, map, layer);
}

// --- objects ------------------------------------------------------------------------------------

bool ReadPoints(Reading& r, const json& arr, std::vector<TiledPoint>& out, const std::string& where) {
    if (!arr.is_array()) return r.Fail(arr, where, "polygon points must be an array");
    for (const json& p : arr) {
        if (!p.is_object()) return r.Fail(p, where, "a polygon point must be an object with x and y");
        out.push_back({NumberField(p, "x"), NumberField(p, "y")});
    }
    return true;
}

bool ReadShape(Reading& r, const json& j, const TiledMap& map, TiledObject& o, const std::string& where) {
    if (j.contains("polygon")) {
        o.shape = TiledShape::Polygon;
        return ReadPoints(r, j["polygon"], o.points, where);
    }
    if (j.contains("polyline")) {
        o.shape = TiledShape::Polyline;
        return ReadPoints(r, j["polyline"], o.points, where);
    }
    if (BoolField(j, "point", false)) {
        o.shape = TiledShape::Point;
    } else if (BoolField(j, "ellipse", false)) {
        o.shape = TiledShape::Ellipse;
    } else if (j.contains("gid")) {
        const json& gid = j["gid"];
        if (!gid.is_number_integer() || gid.get<int64_t>() < 0 || gid.get<int64_t>() > 0xFFFFFFFFll) {
            return r.Fail(gid, where, "\"gid\" is not a tile id");
        }
        o.shape = TiledShape::Tile;
        o.gid = uint32_t(gid.get<int64_t>()) & ~TiledMap::FlipFlags;
        if (o.gid != 0 && !map.ResolveGid(o.gid))
            return r.Fail(gid, where, "unknown tile id " + std::to_string(o.gid));
    }
    return true;
}

bool ReadObject(Reading& r, const json& j, const TiledMap& map, TiledObject& o,
                const std::string& layerName) {
    std::string where = LayerWhere(layerName) + ", an object";
    if (!j.is_object()) return r.Fail(j, where, "must be a JSON object");
    if (!RequiredInt(r, j, "id", where, 0, o.id)) return false;
    where = LayerWhere(layerName) + ", object " + std::to_string(o.id);
    if (j.contains("template")) {
        return r.Fail(j["template"], where,
                      "uses an object template, which is not supported; detach it in Tiled");
    }
    o.name = StringField(j, "name");
    o.type = StringField(j, "type", StringField(j, "class"));
    o.x = NumberField(j, "x");
    o.y = NumberField(j, "y");
    o.width = NumberField(j, "width");
    o.height = NumberField(j, "height");
    o.rotation = NumberField(j, "rotation");
    o.visible = BoolField(j, "visible", true);
    return ReadShape(r, j, map, o, where) && ReadProperties(r, j, o.properties, where);
}

bool ReadObjects(Reading& r, const json& j, const TiledMap& map, TiledLayer& layer) {
    const auto it = j.find("objects");
    if (it == j.end()) return true;
    if (!it->is_array()) return r.Fail(*it, LayerWhere(layer.name), "\"objects\" must be an array");
    for (const json& o : *it) {
        TiledObject object;
        if (!ReadObject(r, o, map, object, layer.name)) return false;
        layer.objects.push_back(std::move(object));
    }
    return true;
}

// --- layers -------------------------------------------------------------------------------------

bool ReadLayers(Reading& r, const json& arr, const TiledMap& map, std::vector<TiledLayer>& out);

TiledLayerKind KindOf(const std::string& type) {
    if (type == "tilelayer") return TiledLayerKind::Tiles;
    if (type == "objectgroup") return TiledLayerKind::Objects;
    if (type == "group") return TiledLayerKind::Group;
    if (type == "imagelayer") return TiledLayerKind::Image;
    return TiledLayerKind::Other;
}

bool ReadLayer(Reading& r, const json& j, const TiledMap& map, TiledLayer& layer) {
    if (!j.is_object()) return r.Fail(j, "", "a layer must be a JSON object");
    layer.name = StringField(j, "name");
    layer.id = IntField(j, "id");
    layer.kind = KindOf(StringField(j, "type"));
    layer.visible = BoolField(j, "visible", true);
    layer.opacity = NumberField(j, "opacity", 1);
    layer.offsetX = NumberField(j, "offsetx");
    layer.offsetY = NumberField(j, "offsety");
    if (!ReadProperties(r, j, layer.properties, LayerWhere(layer.name))) return false;
    switch (layer.kind) {
        case TiledLayerKind::Tiles:
            return ReadTileData(r, j, map, layer);
        case TiledLayerKind::Objects:
            return ReadObjects(r, j, map, layer);
        case TiledLayerKind::Group:
            return !j.contains("layers") || ReadLayers(r, j["layers"], map, layer.layers);
        default:
            return true;  // image layers and unknown kinds carry nothing the game reads
    }
}

bool ReadLayers(Reading& r, const json& arr, const TiledMap& map, std::vector<TiledLayer>& out) {
    if (!arr.is_array()) return r.Fail(arr, "", "\"layers\" must be an array");
    for (const json& j : arr) {
        TiledLayer layer;
        if (!ReadLayer(r, j, map, layer)) return false;
        out.push_back(std::move(layer));
    }
    return true;
}

// --- map ----------------------------------------------------------------------------------------

bool ReadHeader(Reading& r, const json& doc, TiledMap& map) {
    if (!doc.is_object()) return r.Fail(doc, "", "is not a map (the top level must be a JSON object)");
    const std::string type = StringField(doc, "type", "map");
    if (type != "map") return r.Fail(doc["type"], "", "is a " + Quoted(type) + ", not a map");
    if (BoolField(doc, "infinite", false))
        return r.Fail(doc["infinite"], "", "infinite maps are not supported");
    map.orientation = StringField(doc, "orientation", "orthogonal");
    return RequiredInt(r, doc, "width", "", 1, map.width) &&
           RequiredInt(r, doc, "height", "", 1, map.height) &&
           RequiredInt(r, doc, "tilewidth", "", 1, map.tileWidth) &&
           RequiredInt(r, doc, "tileheight", "", 1, map.tileHeight) &&
           ReadProperties(r, doc, map.properties, "the map");
}

const TiledLayer* FindLayerIn(const std::vector<TiledLayer>& layers, std::string_view name) {
    for (const TiledLayer& layer : layers) {
        if (layer.name == name) return &layer;
        if (const TiledLayer* found = FindLayerIn(layer.layers, name)) return found;
    }
    return nullptr;
}

template <typename Visit>
void ForEachObject(const std::vector<TiledLayer>& layers, Visit&& visit) {
    for (const TiledLayer& layer : layers) {
        for (const TiledObject& o : layer.objects) visit(o);
        ForEachObject(layer.layers, visit);
    }
}

}  // namespace

// --- properties ---------------------------------------------------------------------------------

const TiledProperty* TiledProperties::Find(std::string_view name) const {
    for (const TiledProperty& p : list) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

std::string TiledProperties::GetString(std::string_view name, const std::string& fallback) const {
    const TiledProperty* p = Find(name);
    return p && (p->type == "string" || p->type == "color" || p->type == "file") ? p->stringValue : fallback;
}

int64_t TiledProperties::GetInt(std::string_view name, int64_t fallback) const {
    const TiledProperty* p = Find(name);
    return p && (p->type == "int" || p->type == "object") ? p->intValue : fallback;
}

double TiledProperties::GetFloat(std::string_view name, double fallback) const {
    const TiledProperty* p = Find(name);
    return p && (p->type == "float" || p->type == "int") ? p->floatValue : fallback;
}

bool TiledProperties::GetBool(std::string_view name, bool fallback) const {
    const TiledProperty* p = Find(name);
    return p && p->type == "bool" ? p->boolValue : fallback;
}

const TiledTile* TiledTileset::FindTile(int localId) const {
    for (const TiledTile& t : tiles) {
        if (t.id == localId) return &t;
    }
    return nullptr;
}

// --- map ----------------------------------------------------------------------------------------

std::optional<TiledMap> TiledMap::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!TextFile::Read(path, text)) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    return Parse(text, path, error, DirectoryOf(path));
}

std::optional<TiledMap> TiledMap::Parse(std::string_view text, const std::string& sourceName,
                                        std::string& error, const std::string& baseDirectory) {
    JsonDocument document;
    if (!document.Parse(text, sourceName, error)) return std::nullopt;
    Reading r{document, baseDirectory, ""};
    const json& doc = document.root();
    TiledMap map;
    bool ok = ReadHeader(r, doc, map) && ReadTilesets(r, doc, map);
    if (ok && !doc.contains("layers")) ok = r.Fail(doc, "", "missing \"layers\"");
    ok = ok && ReadLayers(r, doc["layers"], map, map.layers);
    if (!ok) {
        error = r.error;
        return std::nullopt;
    }
    error.clear();
    return map;
}

const TiledLayer* TiledMap::FindLayer(std::string_view name) const {
    return FindLayerIn(layers, name);
}

std::vector<const TiledObject*> TiledMap::ObjectsOfType(std::string_view type) const {
    std::vector<const TiledObject*> found;
    ForEachObject(layers, [&](const TiledObject& o) {
        if (o.type == type) found.push_back(&o);
    });
    return found;
}

const TiledObject* TiledMap::FindObject(std::string_view name) const {
    const TiledObject* found = nullptr;
    ForEachObject(layers, [&](const TiledObject& o) {
        if (!found && o.name == name) found = &o;
    });
    return found;
}

std::optional<TiledTileRef> TiledMap::ResolveGid(uint32_t gid) const {
    gid &= ~FlipFlags;
    if (gid == 0) return std::nullopt;
    const TiledTileset* owner = nullptr;
    for (const TiledTileset& ts : tilesets) {
        if (ts.firstgid <= gid && (!owner || ts.firstgid > owner->firstgid)) owner = &ts;
    }
    if (!owner || gid - owner->firstgid >= uint32_t(std::max(owner->tileCount, 0))) return std::nullopt;
    TiledTileRef ref;
    ref.tileset = owner;
    ref.localId = int(gid - owner->firstgid);
    if (const TiledTile* tile = owner->FindTile(ref.localId)) ref.type = tile->type;
    return ref;
}

uint32_t TiledMap::TileAt(const TiledLayer& layer, int column, int row) {
    if (column < 0 || row < 0 || column >= layer.width || row >= layer.height) return 0;
    const size_t index = size_t(row) * size_t(layer.width) + size_t(column);
    return index < layer.data.size() ? layer.data[index] : 0;
}

Vector2 TiledMap::ToWorld(double px, double py) const {
    return {float(px / tileWidth), float(height - py / tileHeight)};
}

Cell TiledMap::CellOfTile(int column, int row) const {
    return {column, height - 1 - row, 0};
}

Cell TiledMap::CellAt(double px, double py) const {
    return CellOfTile(int(std::floor(px / tileWidth)), int(std::floor(py / tileHeight)));
}

Vector2 TiledMap::WorldCentre(const TiledObject& o) const {
    switch (o.shape) {
        case TiledShape::Point:
        case TiledShape::Polygon:
        case TiledShape::Polyline:
            return ToWorld(o.x, o.y);
        case TiledShape::Tile:
            return ToWorld(o.x + o.width / 2, o.y - o.height / 2);
        default:
            return ToWorld(o.x + o.width / 2, o.y + o.height / 2);
    }
}

std::vector<Vector2> TiledMap::WorldOutline(const TiledObject& o) const {
    std::vector<Vector2> out;
    if (o.shape == TiledShape::Polygon || o.shape == TiledShape::Polyline) {
        for (const TiledPoint& p : o.points) out.push_back(ToWorld(o.x + p.x, o.y + p.y));
        return out;
    }
    if (o.shape == TiledShape::Point) return {ToWorld(o.x, o.y)};
    const double top = o.shape == TiledShape::Tile ? o.y - o.height : o.y;
    out = {ToWorld(o.x, top), ToWorld(o.x + o.width, top), ToWorld(o.x + o.width, top + o.height),
           ToWorld(o.x, top + o.height)};
    return out;
}

}  // namespace furrow
