/*
 * Parses small maps made in memory and checks their tiles, objects, properties, coordinates and
 * error messages, then holds the game's own level to its rules of layout. SmallMap gives a JSON
 * document that a test may alter before parsing, while kLinedMap is text with known lines, in
 * which Replaced spoils one spot so that the line in the message can be compared. LevelMapTest
 * loads the level once and shares it between its tests. Its helpers turn objects into cells and
 * cells into named regions, and flood those regions to learn what can be walked to.
 */
#include "content/TiledMap.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

namespace furrow {
namespace {

using nlohmann::json;

// A 3x2 map with two tilesets, a tile layer, an object layer with every shape and a group.
json SmallMap() {
    // The terrain tileset owns ids 1 to 4 and the markers own id 5. 2147483652 is 0x80000000 + 4
    // and 1073741828 is 0x40000000 + 4, so both are tile 4 with a flip flag. Keys such as
    // "editorsettings" and "unknown" are there to be passed over. Every call builds a new
    // document, so a test can spoil its copy without touching another's. Many tests count on the
    // order of the layers and objects.
    return json::parse(R"({
      "type": "map", "version": "1.10", "orientation": "orthogonal", "renderorder": "right-down",
      "width": 3, "height": 2, "tilewidth": 16, "tileheight": 16, "infinite": false,
      "nextlayerid": 5, "nextobjectid": 10, "editorsettings": {"chunksize": {"width": 16}},
      "properties": [{"name": "title", "type": "string", "value": "tiny"}],
      "tilesets": [
        {"firstgid": 1, "name": "terrain", "tilewidth": 16, "tileheight": 16, "tilecount": 4, "columns": 4,
         "image": "terrain.png", "imagewidth": 64, "imageheight": 16, "margin": 0, "spacing": 0,
         "tiles": [{"id": 0, "type": "grass"}, {"id": 1, "type": "water"}, {"id": 3, "class": "rock"}]},
        {"firstgid": 5, "name": "markers", "tilewidth": 16, "tileheight": 16, "tilecount": 1, "columns": 1,
         "image": "markers.png", "tiles": [{"id": 0, "type": "block"}]}],
      "layers": [
        {"id": 1, "name": "Ground", "type": "tilelayer", "width": 3, "height": 2, "opacity": 0.5,
         "visible": true, "x": 0, "y": 0, "data": [1, 2, 1, 0, 2147483652, 5]},
        {"id": 2, "name": "Things", "type": "objectgroup", "draworder": "topdown", "visible": false,
         "tintcolor": "#ff0000", "objects": [
          {"id": 1, "name": "start", "type": "PlayerStart", "x": 24, "y": 8, "width": 0, "height": 0,
           "point": true, "visible": true, "unknown": [1, 2],
           "properties": [
             {"name": "label", "type": "string", "value": "home"},
             {"name": "count", "type": "int", "value": 7},
             {"name": "speed", "type": "float", "value": 1.5},
             {"name": "open", "type": "bool", "value": true},
             {"name": "tint", "type": "color", "value": "#ff00ff00"},
             {"name": "script", "type": "file", "value": "a.txt"},
             {"name": "partner", "type": "object", "value": 2},
             {"name": "shape", "type": "class", "propertytype": "Box", "value": {"w": 2}},
             {"name": "plain", "value": "no type"}]},
          {"id": 2, "name": "door", "class": "Teleport", "x": 16, "y": 0, "width": 16, "height": 32},
          {"id": 3, "name": "bounds", "type": "CameraBounds", "x": 0, "y": 0,
           "polygon": [{"x": 0, "y": 0}, {"x": 48, "y": 0}, {"x": 48, "y": 32}, {"x": 0, "y": 32}]},
          {"id": 4, "name": "pond", "type": "", "x": 0, "y": 0, "width": 16, "height": 16, "ellipse": true},
          {"id": 5, "name": "fence", "type": "", "x": 0, "y": 16, "polyline": [{"x": 0, "y": 0}, {"x": 32, "y": 0}]},
          {"id": 6, "name": "rock", "type": "Rock", "x": 32, "y": 32, "width": 16, "height": 16,
           "gid": 1073741828, "rotation": 90}]},
        {"id": 3, "name": "Group", "type": "group", "layers": [
          {"id": 4, "name": "Inner", "type": "tilelayer", "width": 3, "height": 2, "data": [0, 0, 0, 0, 0, 5]}]}]
    })");
}

// The document is written out on one line, and the file name serves for messages alone, as nothing
// is opened. A failure is recorded but an empty optional still comes back, so callers assert on
// the result before they use it.
std::optional<TiledMap> ParseOrFail(const json& doc) {
    std::string error;
    auto map = TiledMap::Parse(doc.dump(), "small.tmj", error);
    EXPECT_TRUE(map) << error;
    return map;
}

TEST(TiledMapTest, ReadsMapSizeTilesetsAndTileTypes) {
    const auto map = ParseOrFail(SmallMap());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->width, 3);
    EXPECT_EQ(map->height, 2);
    EXPECT_EQ(map->tileWidth, 16);
    EXPECT_EQ(map->tileHeight, 16);
    EXPECT_EQ(map->properties.GetString("title"), "tiny");
    ASSERT_EQ(map->tilesets.size(), 2u);
    EXPECT_EQ(map->tilesets[0].name, "terrain");
    EXPECT_EQ(map->tilesets[0].tileCount, 4);
    EXPECT_EQ(map->tilesets[0].columns, 4);
    EXPECT_EQ(map->tilesets[0].image, "terrain.png");
    EXPECT_EQ(map->tilesets[1].firstgid, 5u);
    ASSERT_NE(map->tilesets[0].FindTile(3), nullptr);
    EXPECT_EQ(map->tilesets[0].FindTile(3)->type, "rock");  // read from "class"
    // Tile 2 lies within the four tiles of the image but has no entry under "tiles", so there is
    // nothing to find. ResolveGid still answers for it, with an empty type.
    EXPECT_EQ(map->tilesets[0].FindTile(2), nullptr);
}

TEST(TiledMapTest, TileLayersHoldGidsWithoutFlipFlags) {
    const auto map = ParseOrFail(SmallMap());
    ASSERT_TRUE(map);
    const TiledLayer* ground = map->FindLayer("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->kind, TiledLayerKind::Tiles);
    EXPECT_EQ(ground->id, 1);
    EXPECT_DOUBLE_EQ(ground->opacity, 0.5);
    // The fifth id is 2147483652 in the file. Taking off the flag in its highest bit leaves 4.
    EXPECT_EQ(ground->data, (std::vector<uint32_t>{1, 2, 1, 0, 4, 5}));
    // Cells are stored row by row from the top, so column 1 of row 1 is entry 1 * 3 + 1 = 4.
    EXPECT_EQ(TiledMap::TileAt(*ground, 1, 1), 4u);
    // Columns run from 0 to 2. A place outside the layer answers 0, the id of an empty cell, so
    // callers may look past the edge.
    EXPECT_EQ(TiledMap::TileAt(*ground, 3, 0), 0u);
    EXPECT_EQ(TiledMap::TileAt(*ground, 0, -1), 0u);
}

// The gid is given as it may stand in a layer, flip flags included. The local id counts from 0
// within the tileset.
struct GidCase {
    uint32_t gid;
    std::string tileset;
    int localId;
    std::string type;
};

TEST(TiledMapTest, ResolvesGidsToTilesetLocalIdAndType) {
    const auto map = ParseOrFail(SmallMap());
    ASSERT_TRUE(map);
    // The local id is the gid, freed of its flags, less the tileset's firstgid: 4 becomes 4 - 1 =
    // 3 in the terrain, and 5 becomes 5 - 5 = 0 in the markers.
    const GidCase cases[] = {
        {1, "terrain", 0, "grass"},
        {2, "terrain", 1, "water"},
        {3, "terrain", 2, ""},  // a tile with no type
        {4 | 0x80000000u, "terrain", 3, "rock"},
        {5, "markers", 0, "block"},
    };
    for (const GidCase& c : cases) {
        const auto ref = map->ResolveGid(c.gid);
        // An empty answer has to end the test here, because the next lines read through it.
        ASSERT_TRUE(ref) << c.gid;
        EXPECT_EQ(ref->tileset->name, c.tileset) << c.gid;
        EXPECT_EQ(ref->localId, c.localId) << c.gid;
        EXPECT_EQ(ref->type, c.type) << c.gid;
    }
    // Id 0 stands for an empty cell and belongs to no tileset.
    EXPECT_FALSE(map->ResolveGid(0));
    EXPECT_FALSE(map->ResolveGid(6));  // past the last tile of "markers"
}

TEST(TiledMapTest, ReadsObjectsOfEveryShape) {
    const auto map = ParseOrFail(SmallMap());
    ASSERT_TRUE(map);
    const TiledLayer* things = map->FindLayer("Things");
    ASSERT_NE(things, nullptr);
    EXPECT_EQ(things->kind, TiledLayerKind::Objects);
    EXPECT_FALSE(things->visible);
    ASSERT_EQ(things->objects.size(), 6u);
    // The objects keep the order of the file, so the indexes below follow SmallMap.
    const auto& o = things->objects;
    EXPECT_EQ(o[0].shape, TiledShape::Point);
    EXPECT_EQ(o[0].name, "start");
    EXPECT_EQ(o[0].type, "PlayerStart");
    EXPECT_DOUBLE_EQ(o[0].x, 24);
    EXPECT_EQ(o[1].shape, TiledShape::Rectangle);
    EXPECT_EQ(o[1].type, "Teleport");  // read from "class"
    EXPECT_DOUBLE_EQ(o[1].height, 32);
    EXPECT_EQ(o[2].shape, TiledShape::Polygon);
    ASSERT_EQ(o[2].points.size(), 4u);
    EXPECT_DOUBLE_EQ(o[2].points[2].x, 48);
    EXPECT_DOUBLE_EQ(o[2].points[2].y, 32);
    EXPECT_EQ(o[3].shape, TiledShape::Ellipse);
    EXPECT_EQ(o[4].shape, TiledShape::Polyline);
    EXPECT_EQ(o[4].points.size(), 2u);
    EXPECT_EQ(o[5].shape, TiledShape::Tile);
    EXPECT_EQ(o[5].gid, 4u);  // vertical flip masked off
    EXPECT_DOUBLE_EQ(o[5].rotation, 90);
    EXPECT_EQ(map->ObjectsOfType("Teleport").size(), 1u);
    // The same address, not just equal contents: what is found lies inside the map, so the pointer
    // lasts no longer than the map does.
    EXPECT_EQ(map->FindObject("rock"), &o[5]);
    EXPECT_EQ(map->FindObject("nobody"), nullptr);
}

TEST(TiledMapTest, ReadsPropertiesOfAllTypes) {
    const auto map = ParseOrFail(SmallMap());
    ASSERT_TRUE(map);
    const TiledProperties& p = map->FindObject("start")->properties;
    EXPECT_EQ(p.list.size(), 9u);
    EXPECT_EQ(p.GetString("label"), "home");
    EXPECT_EQ(p.GetInt("count"), 7);
    // A whole number can be read as a float too. The reads further down show that text does not
    // turn into a number, nor a number into text.
    EXPECT_DOUBLE_EQ(p.GetFloat("count"), 7);
    EXPECT_DOUBLE_EQ(p.GetFloat("speed"), 1.5);
    EXPECT_TRUE(p.GetBool("open"));
    EXPECT_EQ(p.GetString("tint"), "#ff00ff00");
    EXPECT_EQ(p.GetString("script"), "a.txt");
    // A reference to another object is kept as that object's id.
    EXPECT_EQ(p.GetInt("partner"), 2);
    EXPECT_EQ(p.Find("shape")->type, "class");
    // A class value is kept as JSON text. Parsing it again before comparing leaves its spacing out
    // of the test.
    EXPECT_EQ(json::parse(p.Find("shape")->stringValue), json({{"w", 2}}));
    EXPECT_EQ(p.GetString("plain"), "no type");  // a property without a type is a string
    // Reads of the wrong type or of missing names answer the fallback.
    EXPECT_EQ(p.GetInt("label", -1), -1);
    EXPECT_EQ(p.GetString("count", "none"), "none");
    // Without a fallback given, a missing flag reads as false. The next line shows that a given
    // one wins.
    EXPECT_FALSE(p.GetBool("missing"));
    EXPECT_TRUE(p.GetBool("missing", true));
}

TEST(TiledMapTest, FindsLayersInsideGroups) {
    const auto map = ParseOrFail(SmallMap());
    ASSERT_TRUE(map);
    const TiledLayer* group = map->FindLayer("Group");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->kind, TiledLayerKind::Group);
    ASSERT_EQ(group->layers.size(), 1u);
    // The search goes down into groups and gives the nested layer itself, not a copy.
    EXPECT_EQ(map->FindLayer("Inner"), &group->layers[0]);
    // Column 2 of row 1 is entry 1 * 3 + 2 = 5, the one filled cell of this layer.
    EXPECT_EQ(TiledMap::TileAt(*map->FindLayer("Inner"), 2, 1), 5u);
    EXPECT_EQ(map->FindLayer("Nothing"), nullptr);
}

TEST(TiledMapTest, ConvertsPixelsToWorldUnits) {
    const auto map = ParseOrFail(SmallMap());
    ASSERT_TRUE(map);
    // World y grows upwards: the map's top edge (pixel y 0) is world y 2.
    EXPECT_EQ(map->ToWorld(0, 0), (Vector2{0, 2}));
    // One unit is one tile of 16 pixels: x is 24 / 16 = 1.5, and y is 2 - 8 / 16 = 1.5, measured
    // up from the bottom of a map two tiles high.
    EXPECT_EQ(map->ToWorld(24, 8), (Vector2{1.5f, 1.5f}));
    EXPECT_EQ(map->ToWorld(48, 32), (Vector2{3, 0}));
    // Row 0 of a tile layer is the top row: world cell y = height - 1.
    EXPECT_EQ(map->CellOfTile(0, 0), (Cell{0, 1, 0}));
    // The bottom row of a map two high: 2 - 1 - 1 = 0.
    EXPECT_EQ(map->CellOfTile(2, 1), (Cell{2, 0, 0}));
    // Pixel (24, 8) is in column 1 of the top row, which is cell y 1.
    EXPECT_EQ(map->CellAt(24, 8), (Cell{1, 1, 0}));
    // A pixel just short of the far corner still belongs to the last cell: 47.9 / 16 is cut to
    // column 2, and 31.9 / 16 to row 1, the bottom one.
    EXPECT_EQ(map->CellAt(47.9, 31.9), (Cell{2, 0, 0}));
}

TEST(TiledMapTest, ObjectAnchorsAndOutlinesInWorldUnits) {
    const auto map = ParseOrFail(SmallMap());
    ASSERT_TRUE(map);
    // A point is its own centre. The door spans pixels 16 to 32 across and 0 to 32 down, so its
    // middle is (24, 16), or (1.5, 1). A polygon answers with its origin, not the middle of its
    // corners. The rock starts at (32, 32) and reaches up, so its middle is (40, 24), or (2.5,
    // 0.5), and its rotation plays no part.
    EXPECT_EQ(map->WorldCentre(*map->FindObject("start")), (Vector2{1.5f, 1.5f}));
    EXPECT_EQ(map->WorldCentre(*map->FindObject("door")), (Vector2{1.5f, 1}));
    EXPECT_EQ(map->WorldCentre(*map->FindObject("bounds")), (Vector2{0, 2}));
    EXPECT_EQ(map->WorldCentre(*map->FindObject("pond")), (Vector2{0.5f, 1.5f}));
    // A tile object's pixel origin is its bottom-left corner.
    EXPECT_EQ(map->WorldCentre(*map->FindObject("rock")), (Vector2{2.5f, 0.5f}));
    // The corners keep the order of the file, with y turned over.
    const std::vector<Vector2> bounds = map->WorldOutline(*map->FindObject("bounds"));
    EXPECT_EQ(bounds, (std::vector<Vector2>{{0, 2}, {3, 2}, {3, 0}, {0, 0}}));
    // A rectangle has no points of its own, so its four corners are made from its position and
    // size, starting at the top left and going round by the top right.
    const std::vector<Vector2> door = map->WorldOutline(*map->FindObject("door"));
    EXPECT_EQ(door, (std::vector<Vector2>{{1, 2}, {2, 2}, {2, 0}, {1, 0}}));
    EXPECT_EQ(map->WorldOutline(*map->FindObject("start")).size(), 1u);
}

TEST(TiledMapTest, ReadsUncompressedBase64TileData) {
    json doc = SmallMap();
    // Six little-endian 32-bit ids: 1, 2, 1, 0, 4 (flipped), 5.
    doc["layers"][0]["encoding"] = "base64";
    // One string now stands in place of the array, which is why "encoding" has to be set along
    // with it. Six ids of four bytes make 24 bytes, or 32 characters with no padding.
    doc["layers"][0]["data"] = "AQAAAAIAAAABAAAAAAAAAAQAAIAFAAAA";
    const auto map = ParseOrFail(doc);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->FindLayer("Ground")->data, (std::vector<uint32_t>{1, 2, 1, 0, 4, 5}));
}

// A directory for files one test writes, removed afterwards.
class TempDirectory {
public:
    // mkdtemp writes the final name over the six X characters, so it needs a string it may change,
    // and the path is taken after the call. A failure marks the test as failed but lets it run on.
    TempDirectory() {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "furrow-tiled-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make " << pattern;
        path_ = pattern;
    }
    // The form with an error code does not throw for files that cannot be removed, which matters
    // in a destructor.
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the directory a second time, and perhaps while the first object still
    // uses it.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    // An existing file of that name is replaced. The stream is a temporary, so the file is written
    // and closed by the end of its statement and can be read as soon as the path is returned.
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string file = (std::filesystem::path(path_) / name).string();
        std::ofstream(file) << text;
        return file;
    }

private:
    std::string path_;
};

TEST(TiledMapTest, LoadsExternalTilesetsBesideTheMap) {
    TempDirectory dir;
    json doc = SmallMap();
    // The file holds the tileset without its firstgid. That number belongs to the map, since
    // another map may give the same tiles other ids.
    json tileset = doc["tilesets"][1];
    tileset.erase("firstgid");
    doc["tilesets"][1] = {{"firstgid", 5}, {"source", "markers.tsj"}};
    dir.Write("markers.tsj", tileset.dump());
    // The source is a bare file name, so the map has to be a real file too: Load looks for the
    // tileset in the map's own directory.
    const std::string path = dir.Write("level.tmj", doc.dump());
    std::string error;
    const auto map = TiledMap::Load(path, error);
    ASSERT_TRUE(map) << error;
    EXPECT_EQ(map->tilesets[1].source, "markers.tsj");
    EXPECT_EQ(map->tilesets[1].name, "markers");
    // Id 5 resolves as it did when the tileset was written inside the map.
    EXPECT_EQ(map->ResolveGid(5)->type, "block");
}

// The function spoils one thing in a document of its own, and the label says in a failure which
// case it was.
struct BadInput {
    std::string what;
    std::function<void(json&)> spoil;
    std::string expected;  // part of the message
};

TEST(TiledMapTest, BadInputGivesAMessageNamingTheFileAndTheProblem) {
    // Indexes follow SmallMap: layer 0 is "Ground", 1 is "Things" and 2 is "Group". Messages name
    // an object by its id, not its index, so the object at index 5 is told as object 6. Adding to
    // the sample anywhere but at the end of a list would shift these cases.
    const BadInput cases[] = {
        {"missing width", [](json& d) { d.erase("width"); }, "missing \"width\""},
        {"width as text", [](json& d) { d["width"] = "3"; }, "\"width\": expected a whole number"},
        {"zero tile size", [](json& d) { d["tilewidth"] = 0; },
         "\"tilewidth\": expected a whole number of at least 1"},
        {"not a map", [](json& d) { d["type"] = "tileset"; }, "not a map"},
        {"infinite", [](json& d) { d["infinite"] = true; }, "infinite maps are not supported"},
        {"no layers", [](json& d) { d.erase("layers"); }, "missing \"layers\""},
        {"short data", [](json& d) { d["layers"][0]["data"].erase(5); },
         "layer \"Ground\": data holds 5 tile ids, expected 6"},
        {"long data", [](json& d) { d["layers"][0]["data"].push_back(1); },
         "data holds 7 tile ids, expected 6"},
        {"layer size", [](json& d) { d["layers"][0]["width"] = 2; }, "is 2x2 cells but the map is 3x2"},
        {"id as text", [](json& d) { d["layers"][0]["data"][0] = "1"; }, "\"1\", which is not a tile id"},
        {"unknown gid", [](json& d) { d["layers"][0]["data"][2] = 9; },
         "layer \"Ground\": unknown tile id 9 at column 2, row 0"},
        {"gid past the last tileset", [](json& d) { d["layers"][2]["layers"][0]["data"][0] = 6; },
         "layer \"Inner\": unknown tile id 6"},
        {"unknown object gid", [](json& d) { d["layers"][1]["objects"][5]["gid"] = 77; },
         "object 6: unknown tile id 77"},
        {"no firstgid", [](json& d) { d["tilesets"][0].erase("firstgid"); },
         "tileset \"terrain\": missing \"firstgid\""},
        {"missing tileset file",
         [](json& d) {
             // The whole entry is replaced, so what is wrong is the file that cannot be opened and
             // not a field of the tileset.
             d["tilesets"][1] = {{"firstgid", 5}, {"source", "gone.tsj"}};
         },
         "tileset \"gone.tsj\": cannot open"},
        {"compressed",
         [](json& d) {
             // The message has to name the compression, and not complain of too few ids or of bad
             // Base64.
             d["layers"][0]["encoding"] = "base64";
             d["layers"][0]["compression"] = "zlib";
             d["layers"][0]["data"] = "eJxjYGBgYAAAAAUAAQ==";
         },
         "zlib-compressed tile data is not supported"},
        {"bad base64",
         [](json& d) {
             // An exclamation mark is not one of the characters of Base64, so this fails before
             // there are bytes to count.
             d["layers"][0]["encoding"] = "base64";
             d["layers"][0]["data"] = "!!!!";
         },
         "not valid Base64"},
        {"bad int property", [](json& d) { d["layers"][1]["objects"][0]["properties"][1]["value"] = "7"; },
         "object 1, property \"count\": expected a whole number"},
        {"bad bool property", [](json& d) { d["layers"][1]["objects"][0]["properties"][3]["value"] = 1; },
         "property \"open\": expected true or false"},
        {"object without id", [](json& d) { d["layers"][1]["objects"][1].erase("id"); },
         "layer \"Things\", an object: missing \"id\""},
        {"object template", [](json& d) { d["layers"][1]["objects"][1]["template"] = "door.tx"; },
         "object 2: uses an object template"},
        {"polygon not a list", [](json& d) { d["layers"][1]["objects"][2]["polygon"] = 4; },
         "\"polygon\": expected an array"},
        {"layers not a list", [](json& d) { d["layers"] = json::object(); }, "\"layers\": expected an array"},
    };
    for (const BadInput& c : cases) {
        // A new sample for each case, so that no case inherits the damage of the one before.
        json doc = SmallMap();
        c.spoil(doc);
        std::string error;
        const auto map = TiledMap::Parse(doc.dump(), "broken.tmj", error);
        EXPECT_FALSE(map) << c.what;
        EXPECT_EQ(error.rfind("broken.tmj:1: ", 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

TEST(TiledMapTest, TextThatIsNotJsonOrAMissingFileGivesAMessage) {
    const std::pair<std::string, std::string> texts[] = {
        {"", "1: syntax error while parsing value - unexpected end of input"},
        {"{\"width\": 3,\n", "1: syntax error while parsing object key - unexpected end of input"},
        {"[1, 2]", "1: is not a map"},
        {"\xff\xfe", "1: syntax error while parsing value - invalid literal"},
    };
    for (const auto& [text, expected] : texts) {
        std::string error;
        EXPECT_FALSE(TiledMap::Parse(text, "odd.tmj", error)) << text;
        // The start of the message is compared and the rest left open, as the JSON library may add
        // more of its own.
        EXPECT_EQ(error.rfind("odd.tmj:" + expected, 0), 0u) << error;
    }
    std::string error;
    EXPECT_FALSE(TiledMap::Load("/nonexistent/level.tmj", error));
    // There is no line number here, because no text was read.
    EXPECT_EQ(error, "/nonexistent/level.tmj: cannot be opened");
}

// A map written out by hand, so every problem has a known line.
const std::string kLinedMap =
    "{\"type\": \"map\", \"width\": 3, \"height\": 2, \"tilewidth\": 16, \"tileheight\": 16,\n"     // 1
    " \"tilesets\": [{\"firstgid\": 1, \"name\": \"terrain\", \"tilecount\": 4}],\n"                // 2
    " \"layers\": [\n"                                                                              // 3
    "  {\"name\": \"Ground\", \"type\": \"tilelayer\", \"width\": 3, \"height\": 2, \"data\": [\n"  // 4
    "    1, 2, 1,\n"                                                                                // 5
    "    0, 2, 3]},\n"                                                                              // 6
    "  {\"name\": \"Things\", \"type\": \"objectgroup\", \"objects\": [\n"                          // 7
    "    {\"id\": 1, \"x\": 8, \"y\": 8, \"point\": true,\n"                                        // 8
    "     \"properties\": [{\"name\": \"count\", \"type\": \"int\", \"value\": 7}]}]}]}\n";         // 9

// Just the first match is replaced, so a piece that occurs more than once must be given with
// enough around it: the "width" of a layer is told from the map's own by the "data" that follows.
// A piece that is not found fails the test and returns the text unchanged, so a change to
// kLinedMap cannot quietly empty a case of its meaning.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string Repeated(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

TEST(TiledMapTest, ProblemsAreToldAtTheLineOfTheValueConcerned) {
    std::string error;
    // The untouched text has to be read without complaint, or the failures below would prove
    // nothing about the change made in each case.
    ASSERT_TRUE(TiledMap::Parse(kLinedMap, "small.tmj", error)) << error;
    // The groups are opened and not closed. The limit on depth has to speak first, long before the
    // end of the text is found to be missing.
    const std::string deepGroups = "{\"type\": \"group\", \"layers\": [";
    const std::pair<std::string, std::string> cases[] = {
        {Replaced(kLinedMap, "0, 2, 3", "0, 9, 3"),
         "small.tmj:6: layer \"Ground\": unknown tile id 9 at column 1, row 1"},
        {Replaced(kLinedMap, "\"value\": 7", "\"value\": \"7\""),
         "small.tmj:9: layer \"Things\", object 1, property \"count\": expected a whole number"},
        {Replaced(kLinedMap, "\"id\": 1, ", ""), "small.tmj:8: layer \"Things\", an object: missing \"id\""},
        {Replaced(kLinedMap, "\"width\": 3, \"height\": 2, \"data\"",
                  "\"width\": 2, \"height\": 2, \"data\""),
         "small.tmj:4: layer \"Ground\": is 2x2 cells but the map is 3x2"},
        {Replaced(kLinedMap, "\"x\": 8", "\"x\": 1e400"), "small.tmj:8: number too large: 1e400"},
        {Replaced(kLinedMap, "\"tilecount\": 4}", "\"tilecount\": 4,}"),
         "small.tmj:2: syntax error while parsing object key - unexpected '}'; expected string literal"},
        {Replaced(kLinedMap, " \"layers\": [\n", " \"layers\": [\n" + Repeated(deepGroups, 10000)),
         "small.tmj:4: nested deeper than 64 levels"},
        {Replaced(kLinedMap, "\"type\": \"int\", \"value\": 7",
                  "\"type\": \"class\", \"value\": " + Repeated("{\"a\": ", 10000) + "1"),
         "small.tmj:9: nested deeper than 64 levels"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_FALSE(TiledMap::Parse(text, "small.tmj", error)) << expected;
        // The same string serves every case, so each failure has to replace the message of the one
        // before and not add to it.
        EXPECT_EQ(error, expected);
    }
}

// Unlike BadInput, which checks a part of the message, this compares the whole, so the wording,
// the line and the path to the field are all fixed by it.
struct MisTyped {
    std::string from, to;  // a piece of kLinedMap and what replaces it
    std::string expected;  // the whole message
};

TEST(TiledMapTest, AFieldOfTheWrongKindIsToldAtItsLineWithTheKindExpected) {
    // What replaces a piece must leave valid JSON, or the message would be about syntax. Where a
    // list gives way to another value, its old contents move under a key the reader does not use,
    // "spare" or "o". A layer whose name cannot be read is told as "a layer", and an object whose
    // id cannot be read as "an object". The number 0 does not pass for false, nor 1 for true.
    const MisTyped cases[] = {
        // header
        {"\"tilewidth\": 16", "\"tilewidth\": 16.5",
         "small.tmj:1: \"tilewidth\": expected a whole number of at least 1"},
        {"\"type\": \"map\"", "\"type\": \"map\", \"infinite\": 0",
         "small.tmj:1: \"infinite\": expected true or false"},
        {"\"type\": \"map\"", "\"type\": [\"map\"]", "small.tmj:1: \"type\": expected a text value"},
        // tilesets
        {"\"tilecount\": 4", "\"tilecount\": \"4\"",
         "small.tmj:2: tileset \"terrain\": \"tilecount\": expected a whole number"},
        {"\"tilecount\": 4", "\"tilecount\": 4, \"tiles\": [{\"id\": 0, \"type\": 1}]",
         "small.tmj:2: tileset \"terrain\", tile 0: \"type\": expected a text value"},
        {" \"tilesets\": [", " \"tilesets\": 1, \"spare\": [",
         "small.tmj:2: \"tilesets\": expected an array"},
        // layers
        {"{\"name\": \"Ground\",", "{\"name\": 5,", "small.tmj:4: a layer: \"name\": expected a text value"},
        {"{\"name\": \"Ground\",", "{\"name\": \"Ground\", \"id\": \"one\",",
         "small.tmj:4: layer \"Ground\": \"id\": expected a whole number"},
        {"{\"name\": \"Ground\",", "{\"name\": \"Ground\", \"id\": 1.5,",
         "small.tmj:4: layer \"Ground\": \"id\": expected a whole number"},
        {"{\"name\": \"Ground\",", "{\"name\": \"Ground\", \"opacity\": \"half\",",
         "small.tmj:4: layer \"Ground\": \"opacity\": expected a number"},
        {"\"width\": 3, \"height\": 2, \"data\"", "\"width\": 3, \"height\": \"2\", \"data\"",
         "small.tmj:4: layer \"Ground\": \"height\": expected a whole number"},
        {"\"type\": \"tilelayer\",", "\"type\": \"tilelayer\", \"encoding\": 64,",
         "small.tmj:4: layer \"Ground\": \"encoding\": expected a text value"},
        {"\"type\": \"objectgroup\",", "\"type\": \"objectgroup\", \"visible\": 1,",
         "small.tmj:7: layer \"Things\": \"visible\": expected true or false"},
        {"\"objects\": [\n", "\"objects\": {},\"o\": [\n",
         "small.tmj:7: layer \"Things\": \"objects\": expected an array"},
        // objects
        {"\"x\": 8", "\"x\": \"left\"", "small.tmj:8: layer \"Things\", object 1: \"x\": expected a number"},
        {"\"point\": true", "\"point\": \"yes\"",
         "small.tmj:8: layer \"Things\", object 1: \"point\": expected true or false"},
        {"\"point\": true", "\"class\": false",
         "small.tmj:8: layer \"Things\", object 1: \"class\": expected a text value"},
        {"\"point\": true", "\"polygon\": [{\"x\": 0, \"y\": null}]",
         "small.tmj:8: layer \"Things\", object 1: \"y\": expected a number"},
        {"\"id\": 1, ", "\"id\": 1.25, ",
         "small.tmj:8: layer \"Things\", an object: \"id\": expected a whole number of at least 0"},
        // properties
        {"\"properties\": [{\"name\": \"count\", \"type\": \"int\", \"value\": 7}]", "\"properties\": 7",
         "small.tmj:9: layer \"Things\", object 1: \"properties\": expected an array"},
        {"\"type\": \"int\"", "\"type\": 3",
         "small.tmj:9: layer \"Things\", object 1, property \"count\": \"type\": expected a text value"},
        {"\"value\": 7", "\"value\": 7.5",
         "small.tmj:9: layer \"Things\", object 1, property \"count\": expected a whole number"},
        {"\"type\": \"int\", \"value\": 7", "\"type\": \"float\", \"value\": \"7\"",
         "small.tmj:9: layer \"Things\", object 1, property \"count\": expected a number"},
        {"\"type\": \"int\", \"value\": 7", "\"type\": \"color\", \"value\": 7",
         "small.tmj:9: layer \"Things\", object 1, property \"count\": expected a text value"},
    };
    for (const MisTyped& c : cases) {
        std::string error;
        EXPECT_FALSE(TiledMap::Parse(Replaced(kLinedMap, c.from, c.to), "small.tmj", error)) << c.expected;
        EXPECT_EQ(error, c.expected);
    }
}

// Tiled keeps positions and sizes as floats, and a whole number may come written as one ("16.0").
TEST(TiledMapTest, WholeNumbersWrittenAsWholeFloatsAreRead) {
    // The changes build on one another, so every piece looked for has to survive the ones made
    // before it.
    std::string text = Replaced(kLinedMap, "\"tilewidth\": 16", "\"tilewidth\": 16.0");
    text = Replaced(text, "\"tilecount\": 4", "\"tilecount\": 4.0");
    text = Replaced(text, "{\"name\": \"Ground\",", "{\"name\": \"Ground\", \"id\": 2.0,");
    text = Replaced(text, "\"width\": 3, \"height\": 2, \"data\"", "\"width\": 3.0, \"height\": 2, \"data\"");
    // The id is a whole number written as a float, while x may have a real fraction, and 8.5 must
    // not be rounded.
    text = Replaced(text, "\"id\": 1, \"x\": 8", "\"id\": 1.0, \"x\": 8.5");
    text = Replaced(text, "\"value\": 7", "\"value\": 7.0");
    std::string error;
    const auto map = TiledMap::Parse(text, "small.tmj", error);
    ASSERT_TRUE(map) << error;
    EXPECT_EQ(map->tileWidth, 16);
    EXPECT_EQ(map->tilesets[0].tileCount, 4);
    EXPECT_EQ(map->layers[0].id, 2);
    EXPECT_EQ(map->layers[0].width, 3);
    const TiledObject& object = map->layers[1].objects[0];
    EXPECT_EQ(object.id, 1);
    EXPECT_DOUBLE_EQ(object.x, 8.5);
    EXPECT_EQ(object.properties.GetInt("count"), 7);
}

TEST(TiledMapTest, AnExternalTilesetIsBlamedForItsOwnProblemsAtItsOwnLines) {
    TempDirectory dir;
    // The tileset written inside the map gives way to a reference, which leaves the map's other
    // lines where they were.
    const std::string map = Replaced(kLinedMap, "{\"firstgid\": 1, \"name\": \"terrain\", \"tilecount\": 4}",
                                     "{\"firstgid\": 1, \"source\": \"terrain.tsj\"}");
    // The path returned here is what the messages below must begin with, because the fault lies in
    // this file and not in the map.
    const std::string tileset = dir.Write("terrain.tsj", "{\"name\": \"terrain\",\n \"tilecount\": 4}\n");
    const std::string path = dir.Write("level.tmj", map);
    std::string error;
    // The pair of files has to load before one of them is broken.
    ASSERT_TRUE(TiledMap::Load(path, error)) << error;
    // An expected text that ends in "..." gives just the start of the message, for the case whose
    // wording beyond that is left open. The others are whole messages.
    const std::pair<std::string, std::string> broken[] = {
        {"{\"name\": \"terrain\",\n \"tilecount\": 4e999}\n", tileset + ":2: number too large: 4e999"},
        {"{\"name\": \"terrain\",\n \"tilecount\": 4,\n}\n", tileset + ":3: syntax error..."},
        {"{\"name\": \"terrain\",\n \"tiles\": 4}\n",
         tileset + ":2: tileset \"terrain.tsj\": \"tiles\": expected an array"},
    };
    for (const auto& [text, expected] : broken) {
        // This writes over the earlier file, so the map goes on pointing at the same name.
        dir.Write("terrain.tsj", text);
        EXPECT_FALSE(TiledMap::Load(path, error));
        // Without "..." find gives npos, and substr then returns the whole text. That makes start
        // equal to expected, and the message is compared in full below.
        const std::string start = expected.substr(0, expected.find("..."));
        EXPECT_EQ(error.rfind(start, 0), 0u) << error;
        if (start == expected) {
            EXPECT_EQ(error, expected);
        }
    }
}

TEST(TiledMapTest, ASuccessfulReadClearsAnEarlierMessage) {
    // Text left from an earlier failure would look like a problem with this read, so success has
    // to empty it.
    std::string error = "left over";
    EXPECT_TRUE(TiledMap::Parse(SmallMap().dump(), "small.tmj", error));
    EXPECT_EQ(error, "");
}

// --- the game's level ---------------------------------------------------------------------------

const std::string LevelPath = std::string(FURROW_SOURCE_DIR) + "/assets/maps/level.tmj";

class LevelMapTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the level is read a single time however
    // many tests there are. The tests share it and get it as const.
    static void SetUpTestSuite() {
        std::string error;
        level_ = TiledMap::Load(LevelPath, error);
        ASSERT_TRUE(level_) << error;
    }
    static void TearDownTestSuite() { level_.reset(); }

    // Reads through the optional without a check, so it may be called only between the set-up and
    // the tear-down of the suite.
    static const TiledMap& Level() { return *level_; }

    // Columns and rows as the map file counts them, with row 0 at the top, not the world's cells,
    // whose y grows upwards.
    struct CellPos {
        int column, row;
        // The order by row and then by column means nothing in the map. std::set needs one, and
        // two cells are the same to it when neither comes first.
        friend bool operator<(CellPos a, CellPos b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        }
    };
    // With the ends left out, a region from column 10 to 30 is 20 cells wide, and a neighbour may
    // start at column 30 without sharing a cell.
    struct Region {
        std::string name;
        int column0, row0, column1, row1;  // cells, the ends excluded
        bool Holds(CellPos c) const {
            return c.column >= column0 && c.column < column1 && c.row >= row0 && c.row < row1;
        }
    };

    // Takes the middle of a shape that has a size, with x and y as its top left corner, and a
    // point as it stands. A box 16 wide and 32 high at (16, 0) has its middle at (24, 16), which
    // with tiles of 16 is column 1, row 1.
    static CellPos CellOf(const TiledObject& o) {
        const double cx = o.shape == TiledShape::Point ? o.x : o.x + o.width / 2;
        const double cy = o.shape == TiledShape::Point ? o.y : o.y + o.height / 2;
        return {int(cx) / Level().tileWidth, int(cy) / Level().tileHeight};
    }

    // Makes the box around each camera polygon. The points are relative to the object, whose own
    // position is taken as the top left corner, so the far edge is that position plus the largest
    // point. An object at x 160 whose points reach 320 covers columns 10 up to, but not including,
    // 30. The name comes from the "placeName" property, not from the object's name.
    static std::vector<Region> Regions() {
        std::vector<Region> out;
        for (const TiledObject* o : Level().ObjectsOfType("CameraBounds")) {
            double x1 = 0, y1 = 0;
            for (const TiledPoint& p : o->points) {
                x1 = std::max(x1, p.x);
                y1 = std::max(y1, p.y);
            }
            const int tw = Level().tileWidth, th = Level().tileHeight;
            out.push_back({o->properties.GetString("placeName"), int(o->x) / tw, int(o->y) / th,
                           int(o->x + x1) / tw, int(o->y + y1) / th});
        }
        return out;
    }

    // A tile in "Walkable" marks a cell that cannot be entered, the reverse of what the layer's
    // name suggests. Outside the map TileAt gives 0, so such a cell counts as open, and callers
    // have to keep within a region themselves.
    static bool Blocked(CellPos c) {
        return TiledMap::TileAt(*Level().FindLayer("Walkable"), c.column, c.row) != 0;
    }

    // Cells where trees and rocks may stand; the layout must work with every one of them taken.
    static std::set<CellPos> StandingPlaces() {
        std::set<CellPos> out;
        for (const char* type : {"TreePlace", "FarmTreePlace", "RockPlace", "FruitTreePlace"}) {
            for (const TiledObject* o : Level().ObjectsOfType(type)) out.insert(CellOf(*o));
        }
        return out;
    }

    // Floods the region from the start, step by step to the four sides and not across corners. The
    // start is taken in without being tested, so it is part of the answer even when it is blocked.
    static std::set<CellPos> Reachable(const Region& region, CellPos start,
                                       const std::set<CellPos>& alsoBlocked) {
        std::set<CellPos> seen{start};
        std::vector<CellPos> todo{start};
        while (!todo.empty()) {
            const CellPos c = todo.back();
            todo.pop_back();
            for (const CellPos n : {CellPos{c.column + 1, c.row}, CellPos{c.column - 1, c.row},
                                    CellPos{c.column, c.row + 1}, CellPos{c.column, c.row - 1}}) {
                // The insert comes last so that a cell refused by the other tests does not enter
                // the set. It also answers whether the cell is new, so a cell is put on the list
                // once at most, and the loop comes to an end.
                if (region.Holds(n) && !Blocked(n) && !alsoBlocked.count(n) && seen.insert(n).second) {
                    todo.push_back(n);
                }
            }
        }
        return seen;
    }

    // The object a "Teleports/Name" reference of the property names, or null.
    static const TiledObject* Referenced(const TiledObject& o, const char* property) {
        // A property that is missing reads as empty text, which lacks the prefix and so gives
        // null. After the prefix is cut off, the object is looked up by its name alone.
        const std::string path = o.properties.GetString(property);
        const std::string layer = "Teleports/";
        if (path.rfind(layer, 0) != 0) return nullptr;
        return Level().FindObject(path.substr(layer.size()));
    }
    // Null stands both for a reference that leads nowhere and for one that leads to an object of
    // another type, so callers need a single check.
    static const TiledObject* ArrivalOf(const TiledObject& teleport) {
        const TiledObject* arrival = Referenced(teleport, "TeleportPoint.destination");
        return arrival && arrival->type == "Arrival" ? arrival : nullptr;
    }
    static const TiledObject* EndOf(const TiledObject& pair, const char* property) {
        const TiledObject* end = Referenced(pair, property);
        return end && end->type == "Teleport" ? end : nullptr;
    }
    // A cell outside every region gives empty text. Should two regions overlap, the first in the
    // order of the map would win.
    static std::string RegionOf(CellPos c) {
        for (const Region& r : Regions()) {
            if (r.Holds(c)) return r.name;
        }
        return std::string();
    }

    // Optional because there is no level until the suite is set up.
    static std::optional<TiledMap> level_;
};

std::optional<TiledMap> LevelMapTest::level_;

TEST_F(LevelMapTest, HasTheFixedSizeTileSizeAndLayers) {
    EXPECT_EQ(Level().tileWidth, 16);
    EXPECT_EQ(Level().tileHeight, 16);
    EXPECT_GE(Level().width, 60);
    EXPECT_GE(Level().height, 40);
    for (const char* name : {"Ground", "Water", "Mountains", "Forest"}) {
        const TiledLayer* layer = Level().FindLayer(name);
        ASSERT_NE(layer, nullptr) << name;
        EXPECT_EQ(layer->kind, TiledLayerKind::Tiles) << name;
        EXPECT_TRUE(layer->visible) << name;
    }
    // These tile layers are hidden. Their tiles mark cells for the rules, as Blocked reads them,
    // and are no part of the picture.
    for (const char* name : {"Walkable", "NPCWalkable", "NonFarmable"}) {
        const TiledLayer* layer = Level().FindLayer(name);
        ASSERT_NE(layer, nullptr) << name;
        EXPECT_EQ(layer->kind, TiledLayerKind::Tiles) << name;
        EXPECT_FALSE(layer->visible) << name;
    }
    for (const char* name : {"Markers", "Areas", "Teleports"}) {
        const TiledLayer* layer = Level().FindLayer(name);
        ASSERT_NE(layer, nullptr) << name;
        EXPECT_EQ(layer->kind, TiledLayerKind::Objects) << name;
    }
}

TEST_F(LevelMapTest, TerrainTilesAreNamedInTheArtistsOrder) {
    // The plain tiles keep their ids; the joins between terrains follow them.
    const std::vector<std::string> names = {
        "grass", "grass_flowers", "grass_dark", "path",    "paving",  "sand",      "soil",    "floor_wood",
        "rug",   "gravel",        "water",      "shore_n", "shore_s", "shore_e",   "shore_w", "pier",
        "cliff", "cliff_top",     "forest",     "bush",    "fence",   "wall_wood", "roof",    "flowerbed"};
    ASSERT_EQ(Level().tilesets.size(), 2u);
    const TiledTileset& terrain = Level().tilesets[0];
    EXPECT_EQ(terrain.name, "terrain");
    EXPECT_EQ(terrain.firstgid, 1u);
    EXPECT_EQ(terrain.columns, 8);
    EXPECT_EQ(terrain.image, "terrain.png");
    // There have to be more tiles than names, since the joins come after the 24 plain ones.
    ASSERT_GT(terrain.tileCount, int(names.size()));
    // A tile's place in the list is its local id: "grass" is 0 and "flowerbed" 23. Putting a name
    // in the middle would move the ids of those after it.
    for (int id = 0; id < int(names.size()); ++id) {
        ASSERT_NE(terrain.FindTile(id), nullptr) << id;
        EXPECT_EQ(terrain.FindTile(id)->type, names[size_t(id)]) << id;
    }
    // Starting from the plain names means that a later tile may repeat neither one of those nor
    // another join.
    std::set<std::string> seen(names.begin(), names.end());
    for (int id = int(names.size()); id < terrain.tileCount; ++id) {
        ASSERT_NE(terrain.FindTile(id), nullptr) << id;
        EXPECT_TRUE(seen.insert(terrain.FindTile(id)->type).second) << terrain.FindTile(id)->type << " twice";
    }
    EXPECT_EQ(Level().tilesets[1].name, "markers");
    EXPECT_EQ(Level().ResolveGid(Level().tilesets[1].firstgid)->type, "block");
}

TEST_F(LevelMapTest, DrawnLayersUseTerrainAndMarkerLayersUseTheBlock) {
    for (const char* name : {"Ground", "Water", "Mountains", "Forest"}) {
        for (uint32_t gid : Level().FindLayer(name)->data) {
            // Empty cells belong to no tileset and are passed over. For the rest ResolveGid has an
            // answer, because a map with an unknown id is refused when it is read.
            if (gid != 0) {
                ASSERT_EQ(Level().ResolveGid(gid)->tileset->name, "terrain") << name;
            }
        }
    }
    for (const char* name : {"Walkable", "NPCWalkable", "NonFarmable"}) {
        for (uint32_t gid : Level().FindLayer(name)->data) {
            if (gid != 0) {
                ASSERT_EQ(Level().ResolveGid(gid)->type, "block") << name;
            }
        }
    }
}

TEST_F(LevelMapTest, EveryPlaceHasCameraBoundsAndTheAreasExist) {
    std::set<std::string> places;
    // Gathered in a set, so a place may have more than one camera polygon, while a missing or
    // misspelt name still shows.
    for (const Region& r : Regions()) places.insert(r.name);
    EXPECT_EQ(places, (std::set<std::string>{"Farm", "House", "Forest", "Quarry", "Market"}));
    for (const TiledObject* o : Level().ObjectsOfType("CameraBounds")) {
        EXPECT_EQ(o->shape, TiledShape::Polygon) << o->name;
        EXPECT_GE(o->points.size(), 3u) << o->name;
    }
    for (const char* area : {"FarmArea", "HouseArea", "PierArea"}) {
        const auto found = Level().ObjectsOfType(area);
        // Exactly one of each, which lets other code take the first without asking, as the test of
        // the fish traps does with "PierArea".
        ASSERT_EQ(found.size(), 1u) << area;
        EXPECT_EQ(found[0]->shape, TiledShape::Polygon) << area;
    }
}

TEST_F(LevelMapTest, HoldsTheMarkersTheGameNeeds) {
    // Both bounds are included, so equal numbers fix the count exactly, while a range leaves room
    // to move trees and rocks about.
    struct Count {
        const char* type;
        size_t least, most;
    };
    const Count counts[] = {
        {"FishTrapPlace", 6, 6},
        {"Stall", 3, 3},
        {"BagTable", 1, 1},
        {"Well", 1, 1},
        {"SellingCrate", 1, 1},
        {"FishSign", 1, 1},
        {"Bed", 1, 1},
        {"PlayerStart", 1, 1},
        {"HouseFront", 1, 1},
        {"TreePlace", 15, 60},
        {"FarmTreePlace", 15, 40},
        {"RockPlace", 35, 50},
        {"FruitTreePlace", 3, 8},
        {"TutorialSpot", 1, 4},
    };
    for (const Count& c : counts) {
        const size_t n = Level().ObjectsOfType(c.type).size();
        EXPECT_GE(n, c.least) << c.type;
        EXPECT_LE(n, c.most) << c.type;
    }
    std::set<std::string> sellers;
    for (const TiledObject* stall : Level().ObjectsOfType("Stall"))
        sellers.insert(stall->properties.GetString("seller"));
    // With exactly three stalls counted above, three different names mean that no seller has two.
    EXPECT_EQ(sellers, (std::set<std::string>{"herbalist", "smith", "trader"}));
    for (const TiledObject* tree : Level().ObjectsOfType("FruitTreePlace")) {
        // A missing "kind" reads as empty text too, so this catches both a forgotten and a blank
        // one.
        EXPECT_NE(tree->properties.GetString("kind"), "") << tree->name;
    }
}

TEST_F(LevelMapTest, MarkersLieInTheirPlaces) {
    // A type that is not listed here, such as "TutorialSpot", may stand in whichever place it
    // likes, but still has to lie within one.
    const std::map<std::string, std::string> placeOf = {
        {"FishTrapPlace", "Farm"},   {"Well", "Farm"},        {"SellingCrate", "Farm"},
        {"FishSign", "Farm"},        {"HouseFront", "Farm"},  {"Bed", "House"},
        {"PlayerStart", "House"},    {"RockPlace", "Quarry"}, {"TreePlace", "Forest"},
        {"FarmTreePlace", "Farm"},   {"Stall", "Market"},     {"BagTable", "Market"},
        {"FruitTreePlace", "Forest"}};
    const std::vector<Region> regions = Regions();
    // The pointers lead into the shared level, which outlives the test.
    std::vector<const TiledObject*> markers;
    for (const char* layer : {"Markers", "FarmTreePlaces", "QuarryPlaces"})
        for (const TiledObject& o : Level().FindLayer(layer)->objects) markers.push_back(&o);
    for (const TiledObject* marker : markers) {
        const TiledObject& o = *marker;
        const CellPos c = CellOf(o);
        const auto region =
            std::find_if(regions.begin(), regions.end(), [&](const Region& r) { return r.Holds(c); });
        // Has to stop the test, because the region is read through the iterator further down.
        ASSERT_NE(region, regions.end()) << o.type << " " << o.name << " lies outside every place";
        const auto expected = placeOf.find(o.type);
        if (expected != placeOf.end()) {
            EXPECT_EQ(region->name, expected->second) << o.type << " " << o.name;
        }
    }
    for (const TiledObject* trap : Level().ObjectsOfType("FishTrapPlace")) {
        const TiledObject* pier = Level().ObjectsOfType("PierArea")[0];
        const CellPos c = CellOf(*trap);
        // Pixel y grows downwards, so these two lines keep a trap from standing left of the pier's
        // origin or above it.
        EXPECT_GE(trap->x, pier->x) << trap->name;
        EXPECT_GE(trap->y, pier->y) << trap->name;
        // The type must be exactly "water". The shore tiles have types of their own and do not
        // count.
        EXPECT_EQ(Level().ResolveGid(TiledMap::TileAt(*Level().FindLayer("Water"), c.column, c.row))->type,
                  "water")
            << trap->name << " should stand in the water beside the pier";
    }
}

TEST_F(LevelMapTest, TeleportsNameTheirPlaceAndATargetElsewhere) {
    const auto teleports = Level().ObjectsOfType("Teleport");
    ASSERT_GE(teleports.size(), 8u);
    std::set<CellPos> teleportCells;
    // The cells are gathered before the checks begin, so an arrival is compared with all the
    // teleports and not just those already seen.
    for (const TiledObject* t : teleports) teleportCells.insert(CellOf(*t));
    for (const TiledObject* t : teleports) {
        EXPECT_EQ(t->shape, TiledShape::Rectangle) << t->name;
        // The dot is part of the property's name, not a step into a nested value.
        const std::string placeName = t->properties.GetString("TeleportPoint.placeName");
        const TiledObject* target = ArrivalOf(*t);
        ASSERT_NE(target, nullptr) << t->name << " has no arrival";
        const CellPos arrival = CellOf(*target);
        EXPECT_EQ(RegionOf(arrival), placeName) << t->name << " shows a name other than where it leads";
        // A teleport that led into the place it stands in would pass the check above if its name
        // matched, so this is asked on its own.
        EXPECT_NE(RegionOf(CellOf(*t)), placeName) << t->name;
        EXPECT_FALSE(Blocked(arrival)) << t->name << " leads onto a blocked cell";
        // Whoever arrives must not come out standing on another teleport, or on the one just used.
        EXPECT_FALSE(teleportCells.count(arrival)) << t->name << " leads onto another teleport";
    }
}

// Every way between two places goes both ways: each teleport is one end of exactly one pair, and
// each end of a pair leads into the place of the other end.
TEST_F(LevelMapTest, EachTeleportPairLeadsBothWays) {
    // Starting every teleport at 0 lets one that no pair mentions show up at the end. The names
    // are the keys, so two teleports that shared one would be counted as one.
    std::map<std::string, int> ends;
    for (const TiledObject* t : Level().ObjectsOfType("Teleport")) ends[t->name] = 0;
    const auto pairs = Level().ObjectsOfType("TeleportParent");
    // Two ends to a pair: eight teleports need four pairs.
    EXPECT_EQ(pairs.size() * 2, ends.size());
    for (const TiledObject* pair : pairs) {
        const TiledObject* one = EndOf(*pair, "TeleportParent.teleportPoint_1");
        const TiledObject* other = EndOf(*pair, "TeleportParent.teleportPoint_2");
        ASSERT_NE(one, nullptr) << pair->name;
        ASSERT_NE(other, nullptr) << pair->name;
        ++ends[one->name];
        ++ends[other->name];
        // The same check both ways. Going in at one end has to bring the player into the region
        // that holds the other end, though not onto its cell.
        for (const auto& [from, to] : {std::pair(one, other), std::pair(other, one)}) {
            const TiledObject* arrival = ArrivalOf(*from);
            ASSERT_NE(arrival, nullptr) << from->name;
            EXPECT_EQ(RegionOf(CellOf(*arrival)), RegionOf(CellOf(*to)))
                << from->name << " should lead into the place of " << to->name;
        }
    }
    // 0 would be a teleport in no pair, and 2 one that two pairs claim.
    for (const auto& [name, count] : ends) EXPECT_EQ(count, 1) << name << " should end one pair";
    std::set<std::string> farmWays;
    for (const TiledObject* t : Level().ObjectsOfType("Teleport"))
        if (RegionOf(CellOf(*t)) == "Farm")
            farmWays.insert(t->properties.GetString("TeleportPoint.placeName"));
    // A set again, so two ways from the farm into the same place would do no harm, but each of the
    // four places needs one.
    EXPECT_EQ(farmWays, (std::set<std::string>{"House", "Forest", "Quarry", "Market"}));
}

TEST_F(LevelMapTest, EverythingInAPlaceCanBeReachedFromItsTeleports) {
    // The player has to be able to stand on the cell of these things. Other things are used from
    // beside, so their own cells may be blocked.
    const std::set<std::string> walkOn = {"PlayerStart", "Bed",      "TutorialSpot",
                                          "HouseFront",  "Teleport", "Arrival"};
    const std::set<CellPos> places = StandingPlaces();
    for (const Region& region : Regions()) {
        std::vector<const TiledObject*> teleports;
        for (const TiledObject* t : Level().ObjectsOfType("Teleport")) {
            if (region.Holds(CellOf(*t))) teleports.push_back(t);
        }
        ASSERT_FALSE(teleports.empty()) << region.name << " has no teleport";
        // One teleport is enough to start from: the others in the region must themselves be
        // reached, as "Teleport" is in the list above. The cells of trees and rocks count as
        // taken, so the way has to lead round them.
        const std::set<CellPos> reached = Reachable(region, CellOf(*teleports[0]), places);
        std::vector<const TiledObject*> things;
        for (const char* layer : {"Markers", "Teleports"}) {
            for (const TiledObject& o : Level().FindLayer(layer)->objects) {
                if (region.Holds(CellOf(o))) things.push_back(&o);
            }
        }
        for (const TiledObject* o : things) {
            const CellPos c = CellOf(*o);
            // One free side will do, and corners do not count. A stall at column 10, row 5 passes
            // when column 11, row 5 is reached.
            const bool beside = reached.count({c.column + 1, c.row}) ||
                                reached.count({c.column - 1, c.row}) ||
                                reached.count({c.column, c.row + 1}) || reached.count({c.column, c.row - 1});
            if (walkOn.count(o->type)) {
                // Reachable takes its start without looking, so a first teleport on a blocked cell
                // would count as reached. This check is what finds it.
                EXPECT_FALSE(Blocked(c))
                    << region.name << ": " << o->type << " " << o->name << " is on a blocked cell";
                EXPECT_TRUE(reached.count(c))
                    << region.name << ": " << o->type << " " << o->name << " cannot be reached";
            } else {
                EXPECT_TRUE(beside) << region.name << ": " << o->type << " " << o->name
                                    << " cannot be reached";
            }
        }
    }
}

TEST_F(LevelMapTest, NoOpenCellIsCutOffEvenWithEveryTreeAndRockStanding) {
    const std::set<CellPos> places = StandingPlaces();
    for (const Region& region : Regions()) {
        // Keeps the first teleport of the region and passes over the rest.
        const TiledObject* first = nullptr;
        for (const TiledObject* t : Level().ObjectsOfType("Teleport")) {
            if (!first && region.Holds(CellOf(*t))) first = t;
        }
        ASSERT_NE(first, nullptr) << region.name;
        const std::set<CellPos> reached = Reachable(region, CellOf(*first), places);
        int lost = 0;
        for (int r = region.row0; r < region.row1; ++r) {
            for (int c = region.column0; c < region.column1; ++c) {
                // A lost cell is open, holds no tree or rock place, and was still not reached. For
                // example, a clearing ringed by trees on its four sides would count. The cells are
                // added up, so a failure gives one number for the region and not a message for
                // each cell.
                if (!Blocked({c, r}) && !places.count({c, r}) && !reached.count({c, r})) ++lost;
            }
        }
        EXPECT_EQ(lost, 0) << region.name;
    }
}

// The flood stops at the edge of a region, so it would not notice a gap that leads out. This test
// closes that hole: beyond the regions there must be no open cell.
TEST_F(LevelMapTest, OutsideThePlacesEverythingIsBlocked) {
    const std::vector<Region> regions = Regions();
    for (int r = 0; r < Level().height; ++r) {
        for (int c = 0; c < Level().width; ++c) {
            const bool inside = std::any_of(regions.begin(), regions.end(), [&](const Region& g) {
                return g.Holds({c, r});
            });
            if (!inside) {
                // Stops at the first open cell, since one missing wall could otherwise give a
                // message for every cell behind it.
                ASSERT_TRUE(Blocked({c, r})) << "column " << c << ", row " << r;
            }
        }
    }
}

TEST_F(LevelMapTest, TheFieldIsFarmableAndInteractiveSpotsStayFarmable) {
    const TiledLayer& ground = *Level().FindLayer("Ground");
    const TiledLayer& nonFarmable = *Level().FindLayer("NonFarmable");
    int soil = 0;
    for (int r = 0; r < Level().height; ++r) {
        for (int c = 0; c < Level().width; ++c) {
            // The answer is empty where the ground has no tile, so it must be tested before its
            // type is read.
            const auto ref = Level().ResolveGid(TiledMap::TileAt(ground, c, r));
            // The field's edge cells are soil too, with the grass reaching in ("soil_grass_N"...).
            if (!ref || (ref->type != "soil" && ref->type.rfind("soil_", 0) != 0)) continue;
            ++soil;
            // A tile in this layer forbids farming, so 0 is the wanted answer.
            EXPECT_EQ(TiledMap::TileAt(nonFarmable, c, r), 0u) << "soil at column " << c << ", row " << r;
            EXPECT_FALSE(Blocked({c, r})) << "soil at column " << c << ", row " << r;
        }
    }
    // Keeps the loop from passing for want of anything to check: were the soil tiles renamed, not
    // one cell would be looked at above.
    EXPECT_GE(soil, 150);
    // Paths are not farmable; the approach tests for stalls, the well and the like need farmable cells.
    for (const char* type : {"Well", "SellingCrate", "Stall", "BagTable", "FishSign", "TreePlace",
                             "FarmTreePlace", "RockPlace", "FruitTreePlace", "FishTrapPlace"}) {
        // Each object is judged by the cell its middle lies in, so for one larger than a tile the
        // cells around the middle are not looked at.
        for (const TiledObject* o : Level().ObjectsOfType(type)) {
            const CellPos c = CellOf(*o);
            EXPECT_EQ(TiledMap::TileAt(nonFarmable, c.column, c.row), 0u) << type << " " << o->name;
        }
    }
}

}  // namespace
}  // namespace furrow
