/*
 * Reads a Tiled map in JSON form into a TiledMap and answers questions about its layers, objects,
 * tiles and positions. Parse takes the header first, then the tilesets, then the layers, because
 * layers are checked against the map's size and their tile ids against the tilesets. The readers
 * share one Reading, which holds the document and the first error; each returns false on failure,
 * and the whole map is then dropped. The lookups return pointers into the map, and the position
 * functions turn Tiled's pixels, with y going down, into world units of one tile, with y going up.
 */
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
    // Held by reference, so the document must outlive the Reading.
    const JsonDocument& document;
    std::string baseDirectory;
    std::string error;

    // Always returns false, so a reader can report and give up in one `return`.
    bool Fail(const json& at, const std::string& where, const std::string& problem) {
        return FailWith(document.Where(at) + ": " + (where.empty() ? "" : where + ": ") + problem);
    }
    bool FailWith(const std::string& message) {
        // Later messages are ignored, so a caller may add a general message after a reader that
        // has already given an exact one.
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

// Keeps the final slash: "maps/farm.json" gives "maps/", and a bare file name gives an empty
// directory.
std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// An absolute `file` is used as it is. Parts such as ".." are left in the path: "maps/" and
// "../a.json" give "maps/../a.json".
std::string JoinPath(const std::string& directory, const std::string& file) {
    if (file.empty() || file[0] == '/' || directory.empty()) return file;
    return directory.back() == '/' ? directory + file : directory + "/" + file;
}

// The kinds of value a field may hold, each named as a message names it. Take answers whether `v` is
// of the kind and then stores it in `out`. A whole number may be written as a whole-valued float
// ("width": 16.0): Tiled keeps positions and sizes as floats, and other writers do the same to ints.
template <typename T>
constexpr const char* kKindName = nullptr;
// A type used with Expect needs both a name here and a Take overload below: without the name, the
// message would be built from a null pointer.
template <>
constexpr const char* kKindName<std::string> = "a text value";
template <>
constexpr const char* kKindName<double> = "a number";
template <>
constexpr const char* kKindName<int> = "a whole number";
template <>
constexpr const char* kKindName<int64_t> = "a whole number";
template <>
constexpr const char* kKindName<bool> = "true or false";
template <>
constexpr const char* kKindName<const json*> = "an array";

bool Take(const json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

bool Take(const json& v, double& out) {
    if (!v.is_number()) return false;
    out = v.get<double>();
    return true;
}

bool Take(const json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

// Stores a pointer into the parsed document, not a copy, so it is valid only as long as the
// document. Failures inside the array can then be reported at their own values.
bool Take(const json& v, const json*& out) {
    if (!v.is_array()) return false;
    out = &v;
    return true;
}

// A whole number within [least, most]; a float only when it has no fraction.
bool TakeWhole(const json& v, int64_t least, int64_t most, int64_t& out) {
    // Tested first because is_number_integer is also true for unsigned numbers, and one above the
    // int64_t maximum would turn negative if read as signed. `most` must not be negative, or the
    // cast would make it huge.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > uint64_t(most)) return false;
        out = int64_t(v.get<uint64_t>());
    } else if (v.is_number_integer()) {
        out = v.get<int64_t>();
    } else if (v.is_number_float()) {
        // 16.0 passes as 16, and 16.5 is refused. The upper test is "below most + 1" because the
        // largest int64_t has no exact double: it rounds up to 2^63, which must itself be refused.
        const double d = v.get<double>();
        // Checked as doubles first: beyond the range the conversion to int64_t is undefined.
        if (!(d >= double(least) && d < double(most) + 1.0) || d != std::floor(d)) return false;
        out = int64_t(d);
    } else {
        return false;
    }
    // Covers what the branches leave open, such as a signed number below `least`. `out` may
    // already be written when this answers false.
    return out >= least && out <= most;
}

bool Take(const json& v, int64_t& out) {
    return TakeWhole(v, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), out);
}

bool Take(const json& v, int& out) {
    // Read in 64 bits first, so a number too big for an int is refused, not cut down, and `out`
    // then keeps its old value.
    int64_t wide = 0;
    if (!TakeWhole(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), wide)) return false;
    out = int(wide);
    return true;
}

// Takes `value` into `out`, or reports "WHAT: expected KIND" at the value's line.
template <typename T>
bool Expect(Reading& r, const json& value, const std::string& what, T& out) {
    // Fail returns false, so the result is true only if Take succeeded.
    return Take(value, out) || r.Fail(value, what, std::string("expected ") + kKindName<T>);
}

// An optional field: a missing one leaves `out` as its default, one of another kind is reported as
// "WHERE: \"key\": expected KIND".
template <typename T>
bool Optional(Reading& r, const json& j, const char* key, const std::string& where, T& out) {
    const auto it = j.find(key);
    // A field that is present but null counts as the wrong kind, not as missing.
    return it == j.end() || Expect(r, *it, (where.empty() ? "" : where + ": ") + Quoted(key), out);
}

// A whole number of at least `least` that must be there.
bool RequiredInt(Reading& r, const json& j, const char* key, const std::string& where, int least, int& out) {
    const auto it = j.find(key);
    // There is no value to point at, so the message gives the line of the object that lacks it.
    if (it == j.end()) return r.Fail(j, where, "missing " + Quoted(key));
    if (!Take(*it, out) || out < least) {
        return r.Fail(*it, where,
                      Quoted(key) + ": expected a whole number of at least " + std::to_string(least));
    }
    return true;
}

// --- properties ---------------------------------------------------------------------------------

bool ReadPropertyValue(Reading& r, const json& value, TiledProperty& p, const std::string& where) {
    const std::string at = where + ", property " + Quoted(p.name);
    if (value.is_null()) return true;  // Tiled leaves out values equal to the type's default
    if (p.type == "string" || p.type == "color" || p.type == "file")
        return Expect(r, value, at, p.stringValue);
    if (p.type == "int" || p.type == "object") {
        if (!Expect(r, value, at, p.intValue)) return false;
        // Whole numbers are stored as a float too, so that GetFloat can also serve an "int"
        // property.
        p.floatValue = double(p.intValue);
        return true;
    }
    if (p.type == "float") return Expect(r, value, at, p.floatValue);
    if (p.type == "bool") return Expect(r, value, at, p.boolValue);
    // "class" values and any newer kinds are kept as their JSON text.
    p.stringValue = value.is_string() ? value.get<std::string>() : value.dump();
    return true;
}

bool ReadProperties(Reading& r, const json& owner, TiledProperties& out, const std::string& where) {
    // Stays null if the owner has no "properties", which is no error.
    const json* list = nullptr;
    if (!Optional(r, owner, "properties", where, list)) return false;
    if (!list) return true;
    for (const json& j : *list) {
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
            return r.Fail(j, where, "a property without a name");
        }
        TiledProperty p;
        p.name = j["name"].get<std::string>();
        if (!Optional(r, j, "type", where + ", property " + Quoted(p.name), p.type)) return false;
        const auto value = j.find("value");
        // A property without a value is still added, with the defaults of TiledProperty.
        if (value != j.end() && !ReadPropertyValue(r, *value, p, where)) return false;
        out.list.push_back(std::move(p));
    }
    return true;
}

// An object's or tile's type, written "type" by Tiled 1.10 and later and "class" by 1.9.
bool ReadType(Reading& r, const json& j, const std::string& where, std::string& type) {
    // Both go into the same string, so if an entry has both keys, "type" wins because it is read
    // last.
    return Optional(r, j, "class", where, type) && Optional(r, j, "type", where, type);
}

// --- tilesets -----------------------------------------------------------------------------------

bool ReadTiles(Reading& r, const json& j, TiledTileset& ts, const std::string& where) {
    const json* tiles = nullptr;
    if (!Optional(r, j, "tiles", where, tiles)) return false;
    if (!tiles) return true;
    for (const json& t : *tiles) {
        TiledTile tile;
        if (!t.is_object() || !RequiredInt(r, t, "id", where + ", a tile", 0, tile.id)) {
            // This message comes through only for an entry that is no object: otherwise
            // RequiredInt has already recorded its own, and the first one stays.
            return r.Fail(t, where, "a tile without an id");
        }
        const std::string at = where + ", tile " + std::to_string(tile.id);
        if (!ReadType(r, t, at, tile.type) || !ReadProperties(r, t, tile.properties, at)) return false;
        ts.tiles.push_back(std::move(tile));
    }
    return true;
}

// The number of tiles when the file does not say: from the image, or from the listed tiles.
bool InferTileCount(Reading& r, const json& j, TiledTileset& ts, const std::string& where) {
    int iw = 0, ih = 0;
    if (!Optional(r, j, "imagewidth", where, iw) || !Optional(r, j, "imageheight", where, ih)) return false;
    if (iw > 0 && ih > 0 && ts.tileWidth > 0 && ts.tileHeight > 0) {
        // Only whole tiles count: an image of 256 x 100 with tiles of 16 x 16 gives 16 * 6 = 96.
        ts.tileCount = (iw / ts.tileWidth) * (ih / ts.tileHeight);
        return true;
    }
    ts.tileCount = 0;
    // Ids start at 0, so the highest one plus 1 is the least count that covers them: ids 0 and 5
    // give 6.
    for (const TiledTile& t : ts.tiles) ts.tileCount = std::max(ts.tileCount, t.id + 1);
    return true;
}

bool ReadTilesetBody(Reading& r, const json& j, TiledTileset& ts, const std::string& where) {
    if (!j.is_object()) return r.Fail(j, where, "a tileset must be a JSON object");
    // -1 stands for "not given" and survives if the file has no "tilecount". Zero is a valid count
    // and is not inferred again.
    ts.tileCount = -1;
    if (!Optional(r, j, "name", where, ts.name) || !Optional(r, j, "image", where, ts.image) ||
        !Optional(r, j, "tilewidth", where, ts.tileWidth) ||
        !Optional(r, j, "tileheight", where, ts.tileHeight) ||
        !Optional(r, j, "columns", where, ts.columns) || !ReadTiles(r, j, ts, where) ||
        !Optional(r, j, "tilecount", where, ts.tileCount)) {
        return false;
    }
    // Comes last because the inference needs the tile size and the listed tiles read above.
    return ts.tileCount >= 0 || InferTileCount(r, j, ts, where);
}

// A tileset of its own file: its problems are told at its own lines.
bool LoadExternalTileset(Reading& r, const json& entry, TiledTileset& ts, const std::string& where) {
    const std::string path = JoinPath(r.baseDirectory, ts.source);
    std::string text, error;
    if (!TextFile::Read(path, text)) return r.Fail(entry, where, "cannot open " + path);
    JsonDocument tileset;
    if (!tileset.Parse(text, path, error)) return r.FailWith(error);
    // The body is read with a Reading of its own, so that problems carry the tileset's file and
    // line. Its error is then handed to the outer Reading, which is the one Parse reports. The
    // image path is stored as the tileset file writes it.
    Reading inner{tileset, DirectoryOf(path), ""};
    return ReadTilesetBody(inner, tileset.root(), ts, where) || r.FailWith(inner.error);
}

bool ReadTileset(Reading& r, const json& j, TiledTileset& ts, size_t index) {
    // The index names the tileset in messages until a name is known.
    std::string where = "tileset " + std::to_string(index);
    if (!j.is_object()) return r.Fail(j, where, "a tileset must be a JSON object");
    if (j.contains("name") && j["name"].is_string())
        where = "tileset " + Quoted(j["name"].get<std::string>());
    int firstgid = 0;
    // "firstgid" is read from the map's entry in both cases, as an external tileset cannot know
    // which ids a map gives it.
    if (!RequiredInt(r, j, "firstgid", where, 1, firstgid)) return false;
    ts.firstgid = uint32_t(firstgid);
    if (!Optional(r, j, "source", where, ts.source)) return false;
    if (!ts.source.empty()) return LoadExternalTileset(r, j, ts, "tileset " + Quoted(ts.source));
    return ReadTilesetBody(r, j, ts, where);
}

bool ReadTilesets(Reading& r, const json& doc, TiledMap& map) {
    const json* tilesets = nullptr;
    if (!Optional(r, doc, "tilesets", "", tilesets)) return false;
    // A missing list leaves the map without tilesets; any tile id other than 0 then fails later
    // on.
    for (size_t i = 0; tilesets && i < tilesets->size(); ++i) {
        TiledTileset ts;
        if (!ReadTileset(r, (*tilesets)[i], ts, i)) return false;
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

// Collects six bits per character and puts out a byte once eight are there. Padding and line
// breaks are skipped, and bits left over at the end are dropped: "AQAAAA==" holds 36 bits and
// gives the bytes 1, 0, 0, 0.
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
            // Bits above `count` were already put out. They may stay in `bits`, since the mask
            // removes them and later shifts push them off the top.
            count -= 8;
            out.push_back(uint8_t((bits >> count) & 0xFF));
        }
    }
    return true;
}

// Expects "data" to be present, which ReadTileData checks first.
bool ReadBase64Data(Reading& r, const json& layer, std::vector<uint32_t>& gids, const std::string& where) {
    std::string compression;
    if (!Optional(r, layer, "compression", where, compression)) return false;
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
        // Least significant byte first, as Tiled writes it. Putting the id together by shifts
        // works the same on any byte order of the machine.
        gids.push_back(uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 |
                       uint32_t(bytes[i + 3]) << 24);
    }
    return true;
}

bool ReadCsvData(Reading& r, const json& data, std::vector<uint32_t>& gids, const std::string& where) {
    if (!data.is_array()) return r.Fail(data, where, "\"data\" must be an array of tile ids");
    gids.reserve(data.size());
    for (const json& v : data) {
        // Checked in 64 bits because the flip flags use the top bits of an id, so valid values go
        // beyond the range of an int. Unlike Take, this refuses whole-valued floats.
        if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 0xFFFFFFFFll) {
            return r.Fail(v, where, "tile data holds " + v.dump() + ", which is not a tile id");
        }
        gids.push_back(uint32_t(v.get<int64_t>()));
    }
    return true;
}

// Counted from 0, from the top left: index 21 in a layer 16 wide is column 5, row 1.
std::string CellName(const TiledLayer& layer, size_t index) {
    return "column " + std::to_string(index % size_t(layer.width)) + ", row " +
           std::to_string(index / size_t(layer.width));
}

// Every GID of the layer must belong to a tileset; a CSV layer's problem is told at the id's own line.
bool CheckGids(Reading& r, const json& data, const TiledMap& map, const TiledLayer& layer) {
    for (size_t i = 0; i < layer.data.size(); ++i) {
        // 0 is an empty cell and belongs to no tileset. The tilesets must be complete by now.
        if (layer.data[i] != 0 && !map.ResolveGid(layer.data[i])) {
            // A CSV array has one element per cell, so i finds the exact line; Base64 is a single
            // string and only its own line can be given.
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
    // The map's size is the default for a layer that does not state its own.
    layer.width = map.width;
    layer.height = map.height;
    std::string encoding = "csv";
    if (!Optional(r, j, "width", where, layer.width) || !Optional(r, j, "height", where, layer.height) ||
        !Optional(r, j, "encoding", where, encoding)) {
        return false;
    }
    if (layer.width != map.width || layer.height != map.height) {
        return r.Fail(j, where,
                      "is " + std::to_string(layer.width) + "x" + std::to_string(layer.height) +
                          " cells but the map is " + std::to_string(map.width) + "x" +
                          std::to_string(map.height));
    }
    if (!j.contains("data")) return r.Fail(j, where, "missing \"data\"");
    const json& data = j["data"];
    // Every other encoding is read as a plain array, and a text value then fails in ReadCsvData.
    const bool base64 = encoding == "base64";
    if (!(base64 ? ReadBase64Data(r, j, layer.data, where) : ReadCsvData(r, data, layer.data, where))) {
        return false;
    }
    const size_t expected = size_t(layer.width) * size_t(layer.height);
    // From here on each cell has its id, which CheckGids and CellName rely on when they turn
    // indexes into cells.
    if (layer.data.size() != expected) {
        return r.Fail(data, where,
                      "data holds " + std::to_string(layer.data.size()) + " tile ids, expected " +
                          std::to_string(expected) + " (width x height)");
    }
    // Cleared before the check and before the game sees the ids, so a flipped tile is stored as
    // the plain one.
    for (uint32_t& gid : layer.data) gid &= ~TiledMap::FlipFlags;
    return CheckGids(r, data, map, layer);
}

// --- objects ------------------------------------------------------------------------------------

bool ReadPoints(Reading& r, const json& arr, std::vector<TiledPoint>& out, const std::string& where) {
    // The points stay relative to the object's position; WorldOutline adds it.
    for (const json& p : arr) {
        if (!p.is_object()) return r.Fail(p, where, "a polygon point must be an object with x and y");
        TiledPoint point;
        if (!Optional(r, p, "x", where, point.x) || !Optional(r, p, "y", where, point.y)) return false;
        out.push_back(point);
    }
    return true;
}

// Tiled marks a shape by which key is present. They are tried in a fixed order: polygon, polyline,
// point, ellipse, then "gid". With none of them, o.shape keeps its default.
bool ReadShape(Reading& r, const json& j, const TiledMap& map, TiledObject& o, const std::string& where) {
    const json *polygon = nullptr, *polyline = nullptr;
    bool point = false, ellipse = false;
    if (!Optional(r, j, "polygon", where, polygon) || !Optional(r, j, "polyline", where, polyline) ||
        !Optional(r, j, "point", where, point) || !Optional(r, j, "ellipse", where, ellipse)) {
        return false;
    }
    if (polygon || polyline) {
        o.shape = polygon ? TiledShape::Polygon : TiledShape::Polyline;
        return ReadPoints(r, polygon ? *polygon : *polyline, o.points, where);
    }
    if (point) {
        o.shape = TiledShape::Point;
    } else if (ellipse) {
        o.shape = TiledShape::Ellipse;
    } else if (j.contains("gid")) {
        const json& gid = j["gid"];
        int64_t id = 0;
        // Read in 64 bits because a flag in the top bit makes the number too large for an int, as
        // in 2147483653.
        if (!TakeWhole(gid, 0, 0xFFFFFFFFll, id)) return r.Fail(gid, where, "\"gid\" is not a tile id");
        o.shape = TiledShape::Tile;
        o.gid = uint32_t(id) & ~TiledMap::FlipFlags;
        // An id of 0 is accepted without a tileset, as in tile layers.
        if (o.gid != 0 && !map.ResolveGid(o.gid))
            return r.Fail(gid, where, "unknown tile id " + std::to_string(o.gid));
    }
    return true;
}

bool ReadObject(Reading& r, const json& j, const TiledMap& map, TiledObject& o,
                const std::string& layerName) {
    std::string where = LayerWhere(layerName) + ", an object";
    if (!j.is_object()) return r.Fail(j, where, "must be a JSON object");
    // Read before the rest so that later messages can name the object by its id.
    if (!RequiredInt(r, j, "id", where, 0, o.id)) return false;
    where = LayerWhere(layerName) + ", object " + std::to_string(o.id);
    if (j.contains("template")) {
        // A template keeps fields in another file, so the values read here would be incomplete.
        return r.Fail(j["template"], where,
                      "uses an object template, which is not supported; detach it in Tiled");
    }
    return Optional(r, j, "name", where, o.name) && ReadType(r, j, where, o.type) &&
           Optional(r, j, "x", where, o.x) && Optional(r, j, "y", where, o.y) &&
           Optional(r, j, "width", where, o.width) && Optional(r, j, "height", where, o.height) &&
           Optional(r, j, "rotation", where, o.rotation) && Optional(r, j, "visible", where, o.visible) &&
           ReadShape(r, j, map, o, where) && ReadProperties(r, j, o.properties, where);
}

bool ReadObjects(Reading& r, const json& j, const TiledMap& map, TiledLayer& layer) {
    const json* objects = nullptr;
    if (!Optional(r, j, "objects", LayerWhere(layer.name), objects)) return false;
    if (!objects) return true;
    for (const json& o : *objects) {
        TiledObject object;
        if (!ReadObject(r, o, map, object, layer.name)) return false;
        layer.objects.push_back(std::move(object));
    }
    return true;
}

// --- layers -------------------------------------------------------------------------------------

bool ReadLayers(Reading& r, const json& owner, const std::string& where, const TiledMap& map,
                std::vector<TiledLayer>& out);

// A missing or unknown type becomes Other: the layer is kept with its name and properties and is
// not an error.
TiledLayerKind KindOf(const std::string& type) {
    if (type == "tilelayer") return TiledLayerKind::Tiles;
    if (type == "objectgroup") return TiledLayerKind::Objects;
    if (type == "group") return TiledLayerKind::Group;
    if (type == "imagelayer") return TiledLayerKind::Image;
    return TiledLayerKind::Other;
}

// The fields every kind of layer has.
bool ReadLayerCommon(Reading& r, const json& j, TiledLayer& layer) {
    std::string type;
    // Read first, because the messages for the other fields name the layer.
    if (!Optional(r, j, "name", "a layer", layer.name)) return false;
    const std::string where = LayerWhere(layer.name);
    if (!Optional(r, j, "id", where, layer.id) || !Optional(r, j, "type", where, type) ||
        !Optional(r, j, "visible", where, layer.visible) ||
        !Optional(r, j, "opacity", where, layer.opacity) ||
        !Optional(r, j, "offsetx", where, layer.offsetX) ||
        !Optional(r, j, "offsety", where, layer.offsetY)) {
        return false;
    }
    layer.kind = KindOf(type);
    return ReadProperties(r, j, layer.properties, where);
}

bool ReadLayer(Reading& r, const json& j, const TiledMap& map, TiledLayer& layer) {
    if (!j.is_object()) return r.Fail(j, "", "a layer must be a JSON object");
    if (!ReadLayerCommon(r, j, layer)) return false;
    switch (layer.kind) {
        case TiledLayerKind::Tiles:
            return ReadTileData(r, j, map, layer);
        case TiledLayerKind::Objects:
            return ReadObjects(r, j, map, layer);
        case TiledLayerKind::Group:
            // Groups may nest to any depth: ReadLayers calls ReadLayer again for each child and
            // fills this layer's own list.
            return ReadLayers(r, j, LayerWhere(layer.name), map, layer.layers);
        default:
            return true;  // image layers and unknown kinds carry nothing the game reads
    }
}

bool ReadLayers(Reading& r, const json& owner, const std::string& where, const TiledMap& map,
                std::vector<TiledLayer>& out) {
    const json* layers = nullptr;
    if (!Optional(r, owner, "layers", where, layers)) return false;
    if (!layers) return true;
    for (const json& j : *layers) {
        TiledLayer layer;
        if (!ReadLayer(r, j, map, layer)) return false;
        out.push_back(std::move(layer));
    }
    return true;
}

// --- map ----------------------------------------------------------------------------------------

bool ReadHeader(Reading& r, const json& doc, TiledMap& map) {
    if (!doc.is_object()) return r.Fail(doc, "", "is not a map (the top level must be a JSON object)");
    std::string type = "map";
    bool infinite = false;
    map.orientation = "orthogonal";
    if (!Optional(r, doc, "type", "", type) || !Optional(r, doc, "infinite", "", infinite) ||
        !Optional(r, doc, "orientation", "", map.orientation)) {
        return false;
    }
    // A file without a "type" counts as a map. The lookup of doc["type"] is valid because only a
    // value in the file can have changed `type`.
    if (type != "map") return r.Fail(doc["type"], "", "is a " + Quoted(type) + ", not a map");
    if (infinite) return r.Fail(doc["infinite"], "", "infinite maps are not supported");
    // The minimum of 1 matters later: CellName divides by the width, and ToWorld and CellAt divide
    // by the tile size.
    return RequiredInt(r, doc, "width", "", 1, map.width) &&
           RequiredInt(r, doc, "height", "", 1, map.height) &&
           RequiredInt(r, doc, "tilewidth", "", 1, map.tileWidth) &&
           RequiredInt(r, doc, "tileheight", "", 1, map.tileHeight) &&
           ReadProperties(r, doc, map.properties, "the map");
}

// Goes through the layers in file order and into a group right after testing the group itself, so
// a group is found before a child of the same name, and the first match wins.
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
        // Handed on as the same object, not a copy, so what a visitor collects is kept across
        // nested groups.
        ForEachObject(layer.layers, visit);
    }
}

}  // namespace

// --- properties ---------------------------------------------------------------------------------

const TiledProperty* TiledProperties::Find(std::string_view name) const {
    for (const TiledProperty& p : list) {
        // If a name occurs twice, the first one counts.
        if (p.name == name) return &p;
    }
    return nullptr;
}

// Like the other getters, gives the fallback when the property is missing or of another type. One
// with the right type but no value gives the default of TiledProperty instead. "class" values,
// kept as text, are reached through Find and not through here.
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
    // "int" is accepted because ReadPropertyValue fills floatValue for it too.
    return p && (p->type == "float" || p->type == "int") ? p->floatValue : fallback;
}

bool TiledProperties::GetBool(std::string_view name, bool fallback) const {
    const TiledProperty* p = Find(name);
    return p && p->type == "bool" ? p->boolValue : fallback;
}

// Null means that the file lists nothing special for the tile, not that the id is out of range.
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
    // The map's directory goes along because the tilesets' source paths are relative to it.
    return Parse(text, path, error, DirectoryOf(path));
}

std::optional<TiledMap> TiledMap::Parse(std::string_view text, const std::string& sourceName,
                                        std::string& error, const std::string& baseDirectory) {
    JsonDocument document;
    if (!document.Parse(text, sourceName, error)) return std::nullopt;
    Reading r{document, baseDirectory, ""};
    const json& doc = document.root();
    TiledMap map;
    // The order must stay: ReadTileData needs the map's size and CheckGids the finished tilesets.
    bool ok = ReadHeader(r, doc, map) && ReadTilesets(r, doc, map);
    if (ok && !doc.contains("layers")) ok = r.Fail(doc, "", "missing \"layers\"");
    ok = ok && ReadLayers(r, doc, "", map, map.layers);
    if (!ok) {
        error = r.error;
        return std::nullopt;
    }
    error.clear();
    // The map holds copies of the values and no pointers into `document`, which ends here.
    return map;
}

const TiledLayer* TiledMap::FindLayer(std::string_view name) const {
    return FindLayerIn(layers, name);
}

// Looks inside groups too and keeps file order. The pointers go into this map's layers and are
// valid only while those stay unchanged.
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
        // The walk cannot stop early, so the test on `found` keeps the first match.
        if (!found && o.name == name) found = &o;
    });
    return found;
}

std::optional<TiledTileRef> TiledMap::ResolveGid(uint32_t gid) const {
    gid &= ~FlipFlags;
    if (gid == 0) return std::nullopt;
    const TiledTileset* owner = nullptr;
    for (const TiledTileset& ts : tilesets) {
        // The owner is the tileset with the highest firstgid not above the id, so the tilesets
        // need not be sorted. With firstgids 1 and 101, id 105 belongs to the second, as local
        // tile 4.
        if (ts.firstgid <= gid && (!owner || ts.firstgid > owner->firstgid)) owner = &ts;
    }
    // Ids may fall in a gap between tilesets: if the one starting at 1 has 50 tiles, id 60 is
    // local 59 and belongs to nothing.
    if (!owner || gid - owner->firstgid >= uint32_t(std::max(owner->tileCount, 0))) return std::nullopt;
    TiledTileRef ref;
    ref.tileset = owner;
    ref.localId = int(gid - owner->firstgid);
    if (const TiledTile* tile = owner->FindTile(ref.localId)) ref.type = tile->type;
    return ref;
}

// Takes rows as the file counts them, with row 0 at the top. Outside the layer it gives 0, the
// same as for an empty cell.
uint32_t TiledMap::TileAt(const TiledLayer& layer, int column, int row) {
    if (column < 0 || row < 0 || column >= layer.width || row >= layer.height) return 0;
    const size_t index = size_t(row) * size_t(layer.width) + size_t(column);
    // Covers layers without tile data, whose list is shorter than width * height.
    return index < layer.data.size() ? layer.data[index] : 0;
}

// In a map 20 tiles high with tiles of 16 pixels, py = 0 is the top edge at y = 20, py = 24 gives
// 18.5, and py = 320 gives 0.
Vector2 TiledMap::ToWorld(double px, double py) const {
    return {float(px / tileWidth), float(height - py / tileHeight)};
}

// Flips the rows so that cell row 0 is the bottom one: with a height of 20, file row 0 becomes 19
// and row 19 becomes 0.
Cell TiledMap::CellOfTile(int column, int row) const {
    return {column, height - 1 - row, 0};
}

Cell TiledMap::CellAt(double px, double py) const {
    // floor, not a plain cast, so that a point just left of the map falls in column -1 and not 0.
    // The row is found before the flip, so a point on the line between two tiles belongs to the
    // lower one, as in Tiled.
    return CellOfTile(int(std::floor(px / tileWidth)), int(std::floor(py / tileHeight)));
}

Vector2 TiledMap::WorldCentre(const TiledObject& o) const {
    switch (o.shape) {
        case TiledShape::Point:
        case TiledShape::Polygon:
        case TiledShape::Polyline:
            // For polygons and polylines this is the object's own position, not the middle of the
            // outline.
            return ToWorld(o.x, o.y);
        case TiledShape::Tile:
            // Tiled places a tile object by its bottom left corner, so the centre lies above o.y:
            // with y = 64 and a height of 32 it is at 48. Other boxes hang down from their top
            // left corner.
            return ToWorld(o.x + o.width / 2, o.y - o.height / 2);
        default:
            return ToWorld(o.x + o.width / 2, o.y + o.height / 2);
    }
}

std::vector<Vector2> TiledMap::WorldOutline(const TiledObject& o) const {
    std::vector<Vector2> out;
    if (o.shape == TiledShape::Polygon || o.shape == TiledShape::Polyline) {
        // One world point per stored point, in file order; the first is not repeated to close a
        // polygon.
        for (const TiledPoint& p : o.points) out.push_back(ToWorld(o.x + p.x, o.y + p.y));
        return out;
    }
    if (o.shape == TiledShape::Point) return {ToWorld(o.x, o.y)};
    const double top = o.shape == TiledShape::Tile ? o.y - o.height : o.y;
    // The corners run from the top left through the top right and bottom right to the bottom left.
    // An ellipse gives its bounding box.
    out = {ToWorld(o.x, top), ToWorld(o.x + o.width, top), ToWorld(o.x + o.width, top + o.height),
           ToWorld(o.x, top + o.height)};
    return out;
}

}  // namespace furrow
