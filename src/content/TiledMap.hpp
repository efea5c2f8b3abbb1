#pragma once
// A level map saved by the Tiled editor (.tmj, JSON), read into plain data. Nothing here knows about
// scenes: the level builder turns these layers and objects into scene objects.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.hpp"

namespace furrow {

// One custom property. `type` is Tiled's: "string", "int", "float", "bool", "color", "file",
// "object" (an object id) or "class" (kept as its JSON text in stringValue).
struct TiledProperty {
    std::string name;
    std::string type = "string";
    std::string stringValue;  // string, color, file and class values
    int64_t intValue = 0;     // int and object values
    double floatValue = 0;    // float values, and int values as a float
    bool boolValue = false;
};

struct TiledProperties {
    std::vector<TiledProperty> list;

    const TiledProperty* Find(std::string_view name) const;
    // Typed reads that answer `fallback` when the property is missing or of another type.
    std::string GetString(std::string_view name, const std::string& fallback = "") const;
    int64_t GetInt(std::string_view name, int64_t fallback = 0) const;
    double GetFloat(std::string_view name, double fallback = 0) const;  // int properties too
    bool GetBool(std::string_view name, bool fallback = false) const;
};

struct TiledPoint {
    double x = 0, y = 0;
};

enum class TiledShape { Rectangle, Point, Ellipse, Polygon, Polyline, Tile };

struct TiledObject {
    int id = 0;
    std::string name;
    std::string type;  // written "type" by Tiled 1.10 and "class" by 1.9; either is read
    double x = 0, y = 0, width = 0, height = 0, rotation = 0;  // pixels, y down; rotation in degrees
    bool visible = true;
    TiledShape shape = TiledShape::Rectangle;
    std::vector<TiledPoint> points;  // polygon or polyline points, relative to (x, y)
    uint32_t gid = 0;                // tile objects only, flip flags masked off
    TiledProperties properties;
};

enum class TiledLayerKind { Tiles, Objects, Group, Image, Other };

struct TiledLayer {
    int id = 0;
    std::string name;
    TiledLayerKind kind = TiledLayerKind::Other;
    bool visible = true;
    double opacity = 1;
    double offsetX = 0, offsetY = 0;
    TiledProperties properties;
    int width = 0, height = 0;         // tile layers
    std::vector<uint32_t> data;        // tile layers: GIDs row by row from the top-left, flip flags masked
    std::vector<TiledObject> objects;  // object layers
    std::vector<TiledLayer> layers;    // group layers
};

struct TiledTile {
    int id = 0;
    std::string type;
    TiledProperties properties;
};

struct TiledTileset {
    uint32_t firstgid = 0;
    std::string name;
    std::string source;  // the .tsj file for an external tileset, else empty
    std::string image;
    int tileWidth = 0, tileHeight = 0, tileCount = 0, columns = 0;
    std::vector<TiledTile> tiles;  // only tiles that carry a type or properties

    const TiledTile* FindTile(int localId) const;
};

// What a GID stands for.
struct TiledTileRef {
    const TiledTileset* tileset = nullptr;
    int localId = 0;
    std::string type;  // the tile's type name, empty when it has none
};

class TiledMap {
public:
    static constexpr uint32_t FlipFlags = 0xF0000000u;

    int width = 0, height = 0;          // cells
    int tileWidth = 0, tileHeight = 0;  // pixels per cell
    std::string orientation;
    TiledProperties properties;
    std::vector<TiledTileset> tilesets;
    std::vector<TiledLayer> layers;

    // Reads a .tmj file. On failure answers nothing and sets `error` to "<path>: <problem>".
    static std::optional<TiledMap> Load(const std::string& path, std::string& error);
    // Reads map JSON text. `sourceName` names it in messages; external tilesets are looked up
    // relative to `baseDirectory`.
    static std::optional<TiledMap> Parse(std::string_view text, const std::string& sourceName,
                                         std::string& error, const std::string& baseDirectory = "");

    // The first layer of that name, searching group layers depth-first; null when there is none.
    const TiledLayer* FindLayer(std::string_view name) const;
    // Every object of that type in every object layer, in layer and object order.
    std::vector<const TiledObject*> ObjectsOfType(std::string_view type) const;
    const TiledObject* FindObject(std::string_view name) const;

    // The tileset, local id and type name of a GID (flip flags are ignored); nothing for 0 or an
    // id that no tileset holds.
    std::optional<TiledTileRef> ResolveGid(uint32_t gid) const;
    // The GID at a column and row (row 0 at the top) of a tile layer; 0 outside it.
    static uint32_t TileAt(const TiledLayer& layer, int column, int row);

    // Tiled pixels (y down from the top) to world units (one cell per unit, y up).
    Vector2 ToWorld(double px, double py) const;
    Vector2 ToWorld(TiledPoint p) const { return ToWorld(p.x, p.y); }
    // The world cell of a tile layer's column and row: (column, height − 1 − row).
    Cell CellOfTile(int column, int row) const;
    // The world cell that holds a pixel position.
    Cell CellAt(double px, double py) const;
    // An object's anchor in world units: a rectangle's or ellipse's centre, a point, the origin
    // of a polygon or polyline, the centre of a tile object (whose pixel origin is its
    // bottom-left). Rotation is not applied.
    Vector2 WorldCentre(const TiledObject& object) const;
    // The outline in world units: polygon or polyline vertices, a rectangle's four corners, a point.
    std::vector<Vector2> WorldOutline(const TiledObject& object) const;
};

}  // namespace furrow
