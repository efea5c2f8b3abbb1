// Records inside components: a record (a type with its own field list) and a list of them load from
// JSON objects and arrays in both passes, copy with their references pointed into the copied tree,
// and dump exactly as scene data writes them.
#include <nlohmann/json.hpp>

#include "EngineFixture.hpp"
#include "platform/Button.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/StateDump.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::EngineFixture;

// One entry of a harvest: a value, an asset and two references.
struct Harvest {
    std::string itemName;
    // The default is 1 and not 0, so a test can tell an entry that left the count out from one
    // that was zeroed.
    int count = 1;
    // Points at a sprite held by the asset store; the record does not own it. Scene data names it
    // by its key, or null for none.
    const Sprite* picture = nullptr;
    // Scene data gives both references as object paths, with a leading "#" for a template. The
    // second one names the object too, and the loader takes that object's SpriteRenderer.
    Ref<GameObject> pickup;
    Ref<SpriteRenderer> shownBy;

    // Loading, copying and dumping all go by this one list, and the names are the JSON keys. A key
    // that is not listed is reported as an unknown field.
    void Fields(FieldVisitor& v) {
        v("itemName", itemName);
        v("count", count);
        v("picture", picture);
        v("pickup", pickup);
        v("shownBy", shownBy);
    }
};

// A record holding a list of records.
struct Stage {
    int day = 0;
    std::vector<Harvest> harvest;

    void Fields(FieldVisitor& v) {
        v("day", day);
        v("harvest", harvest);
    }
};

// Sets just these two fields and leaves the picture and references empty.
Harvest Named(std::string name, int count) {
    Harvest h;
    h.itemName = std::move(name);
    h.count = count;
    return h;
}

class Orchard final : public ComponentOf<Orchard> {
public:
    static constexpr std::string_view kClassName = "Orchard";
    Harvest best;
    // Two ready entries let a test tell a list that was replaced from one that was left alone or
    // added to.
    std::vector<Harvest> harvest{Named("Old", 5), Named("Older", 5)};
    std::vector<Stage> stages;

    void Fields(FieldVisitor& v) override {
        v("best", best);
        v("harvest", harvest);
        v("stages", stages);
    }
};

class RecordFieldTest : public EngineFixture {
protected:
    RecordFieldTest() {
        Bitmap& bmp = assets.bitmaps.Add({"atlas", 2, 2, std::vector<uint32_t>(4, 0xFFFFFFFFu)});
        // The one sprite in the store, so any other name in scene data must lead to an error. It
        // points at the bitmap added just before, which therefore has to come first.
        assets.sprites.Add({"fruit/Apple", &bmp, 0, 0, 2, 2, {0.5f, 0.5f}, 16});
        registry.Add<Orchard>();
    }
    // A scene with an apple template, a basket and a farm whose orchard has these fields.
    Scene& LoadOrchard(const json& fields) {
        json orchard = fields;
        // Added to a copy, so the caller's fields stay as they were and can later be compared with
        // a dump.
        orchard["type"] = "Orchard";
        // In nlohmann's brace lists, a list made up of pairs that start with a string becomes an
        // object, and other lists become arrays. The extra braces around the components keep them
        // lists even with one entry.
        const json doc = {
            {"templates", {{{"name", "Apple"}, {"components", {{{"type", "SpriteRenderer"}}}}}}},
            {"objects",
             {{{"name", "Basket"}, {"components", {{{"type", "SpriteRenderer"}}}}},
              {{"name", "Farm"}, {"components", {orchard}}}}}};
        // The document is captured by value because the callback stays in the fixture after this
        // function has returned. Errors are read after Finish, so those found in either step are
        // included, and each load replaces the earlier ones.
        build = [this, doc](Scene& s) {
            SceneLoader loader(s, assets, registry);
            loader.Add(doc, "test.json");
            loader.Finish();
            errors = loader.errors();
        };
        return Load();
    }
    Orchard& FarmOrchard(Scene& s) { return *s.Find("Farm")->GetComponent<Orchard>(); }
    json DumpedOrchard() {
        // Kept in a local variable because the loop walks a part of it by reference. If Farm is
        // missing the result is null, and the comparison in the test fails.
        const json dump = StateDump::Make(engine);
        for (const json& o : dump["objects"])
            if (o["path"] == "Farm") return o["components"]["Orchard"];
        return nullptr;
    }

    // Starts with the engine's own components, such as SpriteRenderer and Button; the constructor
    // adds Orchard, which the loader could not create from its type name otherwise.
    ComponentRegistry registry = ComponentRegistry::WithEngineComponents();
    std::vector<std::string> errors;
};

TEST_F(RecordFieldTest, ARecordAndAListOfRecordsLoadWithTheirValuesAssetsAndReferences) {
    Scene& s = LoadOrchard(json::parse(R"({
        "best": {"itemName": "Apple", "count": 3, "picture": "fruit/Apple", "pickup": "#Apple"},
        "harvest": [{"itemName": "Pear", "shownBy": "Basket"}, {"count": 2, "pickup": null}],
        "stages": [{"day": 4, "harvest": [{"itemName": "Plum", "pickup": "Basket"}]}]})"));
    ASSERT_EQ(errors, std::vector<std::string>{});
    const Orchard& orchard = FarmOrchard(s);
    EXPECT_EQ(orchard.best.itemName, "Apple");
    EXPECT_EQ(orchard.best.count, 3);
    EXPECT_EQ(orchard.best.picture, assets.sprites.Find("fruit/Apple"));
    EXPECT_EQ(orchard.best.pickup.Get(), s.FindTemplate("Apple"));
    ASSERT_EQ(orchard.harvest.size(), 2u);
    EXPECT_EQ(orchard.harvest[0].itemName, "Pear");
    EXPECT_EQ(orchard.harvest[0].shownBy.Get(), s.Find("Basket")->GetComponent<SpriteRenderer>());
    EXPECT_EQ(orchard.harvest[1].count, 2);
    EXPECT_EQ(orchard.harvest[1].pickup.Get(), nullptr);
    ASSERT_EQ(orchard.stages.size(), 1u);
    EXPECT_EQ(orchard.stages[0].day, 4);
    ASSERT_EQ(orchard.stages[0].harvest.size(), 1u);
    EXPECT_EQ(orchard.stages[0].harvest[0].pickup.Get(), s.Find("Basket")) << "references nest at any depth";
}

TEST_F(RecordFieldTest, AListReplacesTheDefaultEntriesAndAMissingOneKeepsThem) {
    Scene& s = LoadOrchard(json::parse(R"({"harvest": [{"itemName": "Pear"}]})"));
    ASSERT_EQ(errors, std::vector<std::string>{});
    ASSERT_EQ(FarmOrchard(s).harvest.size(), 1u);
    // The default entries had a count of 5, so 1 proves that the listed entry was made anew and
    // not written over an old one.
    EXPECT_EQ(FarmOrchard(s).harvest[0].count, 1) << "a listed entry starts from a default record";

    Scene& untouched = LoadOrchard(json::object());
    ASSERT_EQ(FarmOrchard(untouched).harvest.size(), 2u);
    EXPECT_EQ(FarmOrchard(untouched).harvest[1].itemName, "Older");
}

TEST_F(RecordFieldTest, WrongShapesAndUnknownKeysNameTheNestedPlaceOnce) {
    // The top field stands in quotes and the way down follows it, with indexes from 0:
    // "harvest"[2].itemName is the third entry. A "type" key belongs to components and is as
    // unknown in a record as a misspelt one.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {R"({"best": 3})", "field \"best\": expected an object of fields"},
        {R"({"harvest": {"itemName": "Pear"}})", "field \"harvest\": expected a list of objects"},
        {R"({"harvest": [7]})", "field \"harvest\"[0]: expected an object of fields"},
        {R"({"harvest": [{}, {}, {"itemName": 5}]})", "field \"harvest\"[2].itemName: expected a string"},
        {R"({"best": {"picture": "fruit/Pear"}})", "field \"best\".picture: no asset named \"fruit/Pear\""},
        {R"({"stages": [{"harvest": [{"count": "x"}]}]})",
         "field \"stages\"[0].harvest[0].count: expected a whole number that fits 32 bits"},
        {R"({"stages": [{"harvest": 1}]})", "field \"stages\"[0].harvest: expected a list of objects"},
        {R"({"best": {"colour": 1}})", "unknown field \"best\".colour"},
        {R"({"best": {"type": "Harvest"}})", "unknown field \"best\".type"},
        {R"({"stages": [{"harvest": [{"typo": 1}]}]})", "unknown field \"stages\"[0].harvest[0].typo"},
        {R"({"harvest": [{"pickup": "Nowhere"}]})", "field \"harvest\"[0].pickup: no object at \"Nowhere\""},
        {R"({"best": {"pickup": 4}})", "field \"best\".pickup: expected an object path or null"},
        {R"({"best": {"shownBy": "#Apple/None"}})", "field \"best\".shownBy: no object at \"#Apple/None\""},
    };
    for (const auto& [fields, message] : cases) {
        LoadOrchard(json::parse(fields));
        // Comparing the whole list also demands a single error: a mistake reported in both loading
        // passes would appear twice.
        EXPECT_EQ(errors, std::vector<std::string>{"test.json: Farm Orchard: " + message}) << fields;
    }
}

TEST_F(RecordFieldTest, ACopyPointsReferencesInsideRecordsAtTheCopiedTree) {
    // References to the template's own Fruit stand at each depth, in a record, a list and a list
    // within a list, next to one to Basket outside the tree. They must be treated differently when
    // the template is copied.
    const json doc = json::parse(R"({
      "templates": [{"name": "Tree", "components": [{"type": "Orchard",
          "best": {"pickup": "#Tree/Fruit"},
          "harvest": [{"pickup": "#Tree/Fruit", "shownBy": "#Tree/Fruit"}, {"pickup": "Basket"}],
          "stages": [{"harvest": [{"itemName": "Plum", "pickup": "#Tree/Fruit"}]}]},
          {"type": "Button", "onClick": [{"target": "#Tree/Fruit", "operation": "Pick"}]}],
        "children": [{"name": "Fruit", "components": [{"type": "SpriteRenderer"}]}]}],
      "objects": [{"name": "Basket"}]})");
    build = [this, doc](Scene& s) {
        SceneLoader loader(s, assets, registry);
        loader.Add(doc, "test.json");
        loader.Finish();
        errors = loader.errors();
    };
    Scene& s = Load();
    ASSERT_EQ(errors, std::vector<std::string>{});
    GameObject* tree = s.FindTemplate("Tree");
    GameObject& copy = s.Instantiate(*tree, {1, 1, 0});
    GameObject* fruit = copy.Find("Fruit");
    ASSERT_NE(fruit, nullptr);
    const Orchard& orchard = *copy.GetComponent<Orchard>();
    EXPECT_EQ(orchard.best.pickup.Get(), fruit);
    EXPECT_EQ(orchard.harvest[0].pickup.Get(), fruit);
    EXPECT_EQ(orchard.harvest[0].shownBy.Get(), fruit->GetComponent<SpriteRenderer>());
    EXPECT_EQ(orchard.harvest[1].pickup.Get(), s.Find("Basket")) << "a reference out of the tree stays";
    EXPECT_EQ(orchard.stages[0].harvest[0].pickup.Get(), fruit);
    EXPECT_EQ(orchard.stages[0].harvest[0].itemName, "Plum");
    EXPECT_EQ(copy.GetComponent<Button>()->onClick.at(0).target.Get(), fruit)
        << "a button's calls are records too";
    // Redirecting has to happen in the copy alone; otherwise the next copy would start from
    // references into this one.
    EXPECT_EQ(tree->GetComponent<Orchard>()->best.pickup.Get(), tree->Find("Fruit"))
        << "the template keeps its own";
}

TEST_F(RecordFieldTest, TheDumpWritesRecordsAsSceneDataWritesThem) {
    // Each record is spelled out in full, with nulls and default values, because the dump writes
    // every listed field. Key order does not matter, since json objects keep their keys sorted.
    const json fields = json::parse(R"({
        "best": {"itemName": "Apple", "count": 3, "picture": "fruit/Apple", "pickup": "#Apple",
                 "shownBy": "Basket"},
        "harvest": [{"itemName": "Pear", "count": 1, "picture": null, "pickup": "Basket", "shownBy": null}],
        "stages": [{"day": 4, "harvest": []},
                   {"day": 6, "harvest": [{"itemName": "", "count": 2, "picture": null, "pickup": null,
                                           "shownBy": null}]}]})");
    LoadOrchard(fields);
    ASSERT_EQ(errors, std::vector<std::string>{});
    const json dumped = DumpedOrchard();
    EXPECT_EQ(dumped, fields);

    // The dump goes back in as scene data and has to give the same dump again, so nothing is lost
    // on the way out or in.
    LoadOrchard(dumped);
    ASSERT_EQ(errors, std::vector<std::string>{}) << "the dump reads back as scene data";
    EXPECT_EQ(DumpedOrchard(), fields);
}

}  // namespace
}  // namespace furrow
