/*
 * Builds a small map written as JSON into a scene and checks what comes out: objects, component
 * fields, colliders, blocked cells and error messages. The fixture's constructor only stores the
 * build function; the work happens when a test calls Load(), which loads the templates, parses the
 * map, registers its tiles and builds its objects, in that order. The map is read from mapJson at
 * that moment, so a test that wants another map changes mapJson before Load(). Problems with
 * single objects don't stop the build but collect in errors, which the tests read afterwards.
 */
#include "content/LevelMapBuilder.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/GameContent.hpp"
#include "objects/CellBlocker.hpp"
#include "platform/Collider2D.hpp"
#include "platform/EngineFixture.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {
namespace {

using nlohmann::json;

// A kind of place the game does not have. Adding it takes its template, its marker on a map and this
// component, and nothing of the builder.
class Scarecrow : public ComponentOf<Scarecrow> {
public:
    static constexpr std::string_view kClassName = "Scarecrow";
    // The defaults differ from what the map sets (3, 0.25, true), so a field the builder left
    // alone shows up, and so does a template that was changed along with its copy.
    int reach = 1;
    float lean = 0;
    bool scary = false;
    Color coat{};
    Ref<GameObject> watches;

    // The names handed to the visitor are what a map property puts after the dot:
    // "Scarecrow.reach" ends up in v("reach", reach). Renaming one here breaks the properties in
    // FieldMap.
    void Fields(FieldVisitor& v) override {
        v("reach", reach);
        v("lean", lean);
        v("scary", scary);
        v("coat", coat);
        v("watches", watches);
    }
};

// The templates of the field's map, as a scene file holds them.
const char* const kTemplates = R"({"templates": [
  {"name": "Scarecrow", "tag": "Scarecrow", "components": [
    {"type": "SpriteRenderer", "sprite": "object/scarecrow", "sortingLayer": "Objects"},
    {"type": "Scarecrow"}, {"type": "CellBlocker"}, {"type": "DepthSorter"}]},
  {"name": "Crow"},
  {"name": "Field", "components": [{"type": "PolygonCollider2D", "isTrigger": true}]},
  {"name": "Gate", "components": [{"type": "BoxCollider2D", "isTrigger": true}]}
]})";

json Property(const std::string& name, const std::string& type, json value) {
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// The point lies 5 pixels right of and 11 below its cell's top left corner, not at the centre (8,
// 8). Column 2, row 1 gives (37, 27), and the scarecrow is still expected at (2.5, 1.5), so the
// move to the cell's centre is tested too.
json Point(int id, const std::string& name, const std::string& type, int column, int row,
           json properties = json::array()) {
    return {{"id", id},
            {"name", name},
            {"type", type},
            {"x", column * 16 + 5},
            {"y", row * 16 + 11},
            {"point", true},
            {"properties", std::move(properties)}};
}

// A 4x3 field: the walking maps, a scarecrow watching a crow, a fenced area and a gate.
json FieldMap(json extraMarker = nullptr) {
    // One 0 for each of the 4 x 3 cells. 0 is Tiled's number for no tile, so a blocked cell found
    // later was blocked by a marker and not by the drawing.
    const json empty = json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The scarecrow stands before the crow it watches, so its reference can be resolved only when
    // the later objects exist as well.
    json markers = json::array(
        {Point(1, "Scarecrow", "Scarecrow", 2, 1,
               {Property("Scarecrow.reach", "int", 3), Property("Scarecrow.lean", "float", 0.25),
                Property("Scarecrow.scary", "bool", true), Property("Scarecrow.coat", "color", "#80FF0000"),
                Property("Scarecrow.watches", "string", "Markers/Crow"),
                Property("SpriteRenderer.sprite", "string", "object/scarecrow_patched"),
                Property("owner", "string", "the farmer's note, read by no field")}),
         Point(2, "Crow", "Crow", 0, 0), Point(3, "", "Crow", 3, 2)});
    // The default null means no extra marker; otherwise it goes last, behind the good ones.
    if (!extraMarker.is_null()) markers.push_back(std::move(extraMarker));
    return {{"type", "map"},
            {"version", "1.10"},
            {"orientation", "orthogonal"},
            {"width", 4},
            {"height", 3},
            {"tilewidth", 16},
            {"tileheight", 16},
            {"tilesets",
             {{{"firstgid", 1},
               {"name", "markers"},
               {"tilewidth", 16},
               {"tileheight", 16},
               {"tilecount", 1},
               {"columns", 1},
               {"image", "markers.png"},
               {"tiles", {{{"id", 0}, {"type", "block"}}}}}}},
            {"layers",
             {{{"id", 1},
               {"name", "Walkable"},
               {"type", "tilelayer"},
               {"width", 4},
               {"height", 3},
               {"data", empty}},
              {{"id", 2},
               {"name", "NPCWalkable"},
               {"type", "tilelayer"},
               {"width", 4},
               {"height", 3},
               {"data", empty}},
              {{"id", 3},
               {"name", "Areas"},
               {"type", "objectgroup"},
               {"objects",
                {{{"id", 10},
                  {"name", "Plot"},
                  {"type", "Field"},
                  {"x", 16},
                  {"y", 16},
                  {"polygon", {{{"x", 0}, {"y", 0}}, {{"x", 32}, {"y", 0}}, {{"x", 0}, {"y", 16}}}}},
                 {{"id", 11},
                  {"name", "Gate"},
                  {"type", "Gate"},
                  {"x", 0},
                  {"y", 32},
                  {"width", 32},
                  {"height", 16}}}}},
              {{"id", 4}, {"name", "Markers"}, {"type", "objectgroup"}, {"objects", std::move(markers)}}}}};
}

class LevelMapBuilderTest : public testing::EngineFixture {
protected:
    LevelMapBuilderTest() {
        registry.Add<Scarecrow>();
        // Both sprites must be known by name before the build, since a name the assets lack is
        // reported as an error, as "object/owl" is below.
        for (const char* name : {"object/scarecrow", "object/scarecrow_patched"}) assets.sprites.Add({name});
        build = [this](Scene& s) {
            // The loader lives only as long as this call, and the resolver passed to Build refers
            // to it, so templates can be looked up only while Build runs.
            SceneLoader templates(s, assets, registry);
            templates.Add(json::parse(kTemplates), "field.json");
            templates.Finish();
            std::string error;
            const auto map = TiledMap::Parse(mapJson.dump(), "field.tmj", error);
            // ASSERT_TRUE returns from this function alone. The test that called Load() carries on
            // with a scene that has no map objects.
            ASSERT_TRUE(map) << error;
            LevelMapBuilder::RegisterTiles(*map, assets);
            LevelMapBuilder::Build(
                s, *map, "field.tmj", assets,
                [&templates](const std::string& path) { return templates.Resolve(path); }, errors);
        };
    }

    ComponentRegistry registry = GameContent::Components();
    json mapJson = FieldMap();
    std::vector<std::string> errors;
};

TEST_F(LevelMapBuilderTest, AMarkerIsACopyOfTheTemplateItsTypeNamesWithItsPropertiesInItsFields) {
    Scene& s = Load();
    // The map also holds the property "owner", which has no dot and belongs to no component. It
    // must pass without an error, unlike "Scarecrow." with its empty field name.
    for (const std::string& e : errors) ADD_FAILURE() << e;
    GameObject* scarecrow = s.Find("Markers/Scarecrow");
    ASSERT_NE(scarecrow, nullptr);
    EXPECT_EQ(scarecrow->tag, "Scarecrow");
    EXPECT_EQ(scarecrow->Position(), (Vector3{2.5f, 1.5f, 0}));  // the centre of its cell
    const auto* own = scarecrow->GetComponent<Scarecrow>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->reach, 3);
    EXPECT_FLOAT_EQ(own->lean, 0.25f);
    EXPECT_TRUE(own->scary);
    // Tiled writes colours as #AARRGGBB, so in "#80FF0000" the 80 is the alpha, 128 of 255, and FF
    // the red.
    EXPECT_EQ(own->coat, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(own->watches.Object(), s.Find("Markers/Crow"));
    const auto* renderer = scarecrow->GetComponent<SpriteRenderer>();
    EXPECT_EQ(renderer->sprite, assets.sprites.Find("object/scarecrow_patched"));
    EXPECT_EQ(renderer->sortingLayer, "Objects");
    EXPECT_EQ(renderer->sortingOrder, -24);  // sorted by its depth when created

    const GameObject* original = s.FindTemplate("Scarecrow");
    EXPECT_EQ(original->GetComponent<Scarecrow>()->reach, 1) << "the template itself stays as it was";
    EXPECT_EQ(original->GetComponent<SpriteRenderer>()->sprite, assets.sprites.Find("object/scarecrow"));
}

TEST_F(LevelMapBuilderTest, AnUnnamedObjectIsNamedByItsTypeAndId) {
    Scene& s = Load();
    ASSERT_NE(s.Find("Markers/Crow3"), nullptr);
    EXPECT_EQ(s.Find("Markers/Crow3")->Position(), (Vector3{3.5f, 0.5f, 0}));
}

TEST_F(LevelMapBuilderTest, AMarkerWithACellBlockerTakesItsCellOnBothWalkingMaps) {
    Scene& s = Load();
    for (const char* path : CellBlocker::kWalkMaps) {
        const auto* map = s.Find(path)->GetComponent<Tilemap>();
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 3; ++y) {
                // The marker's row 1 is counted from the top and y = 1 from the bottom; in a map
                // three cells high both are the middle row.
                const bool scarecrowCell = x == 2 && y == 1;
                EXPECT_EQ(map->GetTile({x, y, 0}), scarecrowCell ? assets.tiles.Find("block") : nullptr)
                    << path << " " << x << "," << y;
            }
    }
}

TEST_F(LevelMapBuilderTest, ShapesGoIntoTheCollidersOfTheirCopies) {
    Scene& s = Load();
    GameObject* plot = s.Find("Areas/Plot");
    ASSERT_NE(plot, nullptr);
    // Pixels count down from the top and units up from the bottom, 16 pixels to a unit. The origin
    // (16, 16) becomes x = 1 and y = 3 - 1 = 2, and the corner 16 pixels below it becomes (0, -1).
    EXPECT_EQ(plot->Position(), (Vector3{1, 2, 0}));  // a polygon stands at its origin
    EXPECT_EQ(plot->GetComponent<PolygonCollider2D>()->points,
              (std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}, {0, -1, 0}}));
    EXPECT_TRUE(plot->GetComponent<PolygonCollider2D>()->isTrigger);
    GameObject* gate = s.Find("Areas/Gate");
    ASSERT_NE(gate, nullptr);
    // The rectangle starts at pixel (0, 32) and measures 32 x 16, so its centre is pixel (16, 40):
    // x = 1, y = 3 - 2.5 = 0.5.
    EXPECT_EQ(gate->Position(), (Vector3{1, 0.5f, 0}));  // a rectangle at its centre
    EXPECT_EQ(gate->GetComponent<BoxCollider2D>()->size, (Vector2{2, 1}));
    EXPECT_TRUE(gate->GetComponent<BoxCollider2D>()->isTrigger);
}

TEST_F(LevelMapBuilderTest, BadObjectsAreReportedWithTheMapFileAndObjectIdAndTheRestStillBuilds) {
    struct Case {
        json marker;
        std::string problem;
    };
    const Case cases[] = {
        {Point(7, "Crowbar", "Crowbar", 1, 1), "no template \"#Crowbar\""},
        {Point(7, "Nameless", "", 1, 1), "no type"},
        {Point(7, "Bad", "Scarecrow", 1, 1, {Property("Hat.size", "int", 2)}), "no component \"Hat\""},
        {Point(7, "Bad", "Scarecrow", 1, 1, {Property("Scarecrow.height", "int", 2)}),
         "unknown field \"height\""},
        {Point(7, "Bad", "Scarecrow", 1, 1, {Property("Scarecrow.", "int", 2)}),
         "expected \"Component.field\""},
        {Point(7, "Bad", "Scarecrow", 1, 1, {Property("Scarecrow.reach", "string", "far")}), "whole number"},
        {Point(7, "Bad", "Scarecrow", 1, 1, {Property("Scarecrow.coat", "color", "red")}), "\"coat\""},
        {Point(7, "Bad", "Scarecrow", 1, 1, {Property("Scarecrow.watches", "string", "Markers/Owl")}),
         "no object at \"Markers/Owl\""},
        {Point(7, "Bad", "Scarecrow", 1, 1, {Property("Scarecrow.watches", "object", 2)}), "type \"object\""},
        {Point(7, "Bad", "Scarecrow", 1, 1, {Property("SpriteRenderer.sprite", "string", "object/owl")}),
         "no asset named \"object/owl\""},
    };
    for (const Case& c : cases) {
        errors.clear();
        mapJson = FieldMap(c.marker);
        Scene& s = Load();
        // One bad marker must give exactly one message. The assertion also guards errors[0] below,
        // and clearing the list first keeps the cases apart.
        ASSERT_EQ(errors.size(), 1u) << c.problem;
        // The space after the 7 keeps a longer id such as 71 from matching.
        EXPECT_NE(errors[0].find("field.tmj: object 7 "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.problem), std::string::npos) << errors[0];
        EXPECT_EQ(s.Find("Markers/Scarecrow")->GetComponent<Scarecrow>()->reach, 3) << c.problem;
    }
}

}  // namespace
}  // namespace furrow
