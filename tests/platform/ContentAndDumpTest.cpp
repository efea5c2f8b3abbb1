/*
 * Feeds scene documents to SceneLoader and checks the objects built, the problems reported and the
 * JSON that StateDump makes of the running engine. Documents come in as parsed JSON, as text or as
 * a file; the last two also give line numbers in the messages. A wrong value is reported and the
 * rest of the document still loads, whereas text that cannot be parsed stops the whole file.
 * References by path are settled after the objects are read, so they may point forward and their
 * errors come last. Scene switching is tested at the end.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "EngineFixture.hpp"
#include "platform/Button.hpp"
#include "platform/Camera.hpp"
#include "platform/Label.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/StateDump.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::EngineFixture;

class ContentAndDumpTest : public EngineFixture {
protected:
    ContentAndDumpTest() {
        // The sprite keeps a pointer to its bitmap, so the bitmap is added first. Documents find
        // the sprite by its name.
        Bitmap& bmp = assets.bitmaps.Add({"atlas", 2, 2, std::vector<uint32_t>(4, 0xFFFFFFFFu)});
        assets.sprites.Add({"item/StoneAxe", &bmp, 0, 0, 2, 2, {0.5f, 0.5f}, 16});
    }
    // Loads one document into the test scene; the loader's errors land in `errors`.
    Scene& LoadDocument(const json& doc) {
        // The document is captured by value because `build` stays in the fixture and runs again
        // whenever the scene is loaded anew. The loader lives only inside the call, so its errors
        // are copied out before it goes; each load replaces the list of the one before.
        build = [this, doc](Scene& s) {
            SceneLoader loader(s, assets, registry);
            loader.Add(doc, "test.json");
            loader.Finish();
            errors = loader.errors();
        };
        return Load();
    }
    // Maps the type names used in documents to components; a type it does not hold is reported as
    // unknown.
    ComponentRegistry registry = ComponentRegistry::WithEngineComponents();
    std::vector<std::string> errors;
};

// Shared by the building test and the dump test, which rely on its values: the camera starts with
// no position or size of its own, so what it shows later must come from the player at (2, 3) and
// from the rig's 11.
const json kDocument = json::parse(R"({
  "templates": [{"name": "Axe", "components": [{"type": "SpriteRenderer", "sprite": "item/StoneAxe"}]}],
  "objects": [
    {"name": "Player", "tag": "Player", "position": [2, 3],
     "components": [{"type": "SpriteRenderer", "sprite": "item/StoneAxe", "color": "#FF000080", "sortingOrder": 4}]},
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
    {"name": "CameraRig", "tag": "CameraRig",
     "components": [{"type": "VirtualCamera", "follow": "Player", "orthographicSize": 11}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "components": [{"type": "Label", "text": "06:00"}]},
      {"name": "Yes", "active": false, "components": [{"type": "Button",
         "onClick": [{"target": "Canvas/Label", "component": "Label", "operation": "Nothing"}]}]}
    ]}
  ]
})");

TEST_F(ContentAndDumpTest, BuildsObjectsWithValuesAndReferencesByPath) {
    Scene& s = LoadDocument(kDocument);
    // The message is evaluated only if the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    GameObject* player = s.FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Position(), (Vector3{2, 3, 0}));
    const auto* sr = player->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sr->sprite, assets.sprites.Find("item/StoneAxe"));
    // The last two digits of #FF000080 are the alpha: hex 80 is 128, which gives 128 / 255, about
    // 0.502.
    EXPECT_NEAR(sr->color.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(sr->sortingOrder, 4);
    EXPECT_EQ(s.FindWithTag("CameraRig")->GetComponent<VirtualCamera>()->follow.Get(), player);
    EXPECT_EQ(s.FindTemplate("Axe")->GetComponent<SpriteRenderer>()->sprite->name, "item/StoneAxe");
    EXPECT_FALSE(s.Find("Canvas/Yes")->activeSelf());
    const auto& call = s.Find("Canvas/Yes")->GetComponent<Button>()->onClick.at(0);
    EXPECT_EQ(call.target.Get(), s.Find("Canvas/Label"));
}

TEST_F(ContentAndDumpTest, AnEntryWithCopiesMakesNumberedObjectsInItsPlace) {
    const json doc = json::parse(R"({"objects": [{"name": "Panel", "children": [
      {"name": "Header"},
      {"name": "Slot", "copies": 3, "components": [{"type": "Label", "text": "x"}],
       "children": [{"name": "Icon"}]},
      {"name": "Footer"},
      {"name": "None", "copies": 0}
    ]}]})");
    Scene& s = LoadDocument(doc);
    ASSERT_TRUE(errors.empty()) << errors.front();
    std::vector<std::string> names;
    // Children are read in their order, which shows that the copies stand where their entry stood,
    // between Header and Footer, numbered from 0. An entry with 0 copies leaves no object at all.
    for (const GameObject* child : s.Find("Panel")->children()) names.push_back(child->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Header", "Slot0", "Slot1", "Slot2", "Footer"}));
    EXPECT_EQ(s.Find("Panel/Slot2")->GetComponent<Label>()->text, "x");
    EXPECT_NE(s.Find("Panel/Slot2/Icon"), nullptr) << "each copy has the entry's children";
}

TEST_F(ContentAndDumpTest, CopiesThatAreNoCountOrTooManyAreReportedAndMakeOne) {
    struct Case {
        const char* copies;
        const char* problem;
    };
    // Each value is pasted into the document as raw JSON, so "\"3\"" arrives as a string and 2.5
    // as a fraction. The value 1001 is the first one above the range.
    const Case cases[] = {
        {"-1", "\"copies\" must be a whole number from 0 to 1000; made one"},
        {"2.5", "\"copies\" must be a whole number"},
        {"\"3\"", "\"copies\" must be a whole number"},
        {"1001", "\"copies\" must be a whole number"},
    };
    for (const Case& c : cases) {
        Scene& s = LoadDocument(
            json::parse(std::string(R"({"objects": [{"name": "Slot", "copies": )") + c.copies + "}]}"));
        ASSERT_EQ(errors.size(), 1u) << c.copies;
        EXPECT_NE(errors[0].find(std::string("test.json: Slot: ") + c.problem), std::string::npos)
            << errors[0];
        // The single object made instead keeps the plain name, without a number.
        EXPECT_NE(s.Find("Slot"), nullptr) << c.copies;
    }
    // Copies of copies multiply; a loader stops making them at its share, whatever the file says.
    const json nested = json::parse(R"({"objects": [{"name": "A", "copies": 1000, "children": [
      {"name": "B", "copies": 1000}]}]})");
    // Unchecked, 1000 times 1000 would make a million objects. Once the share of 10000 is used up,
    // each further entry still makes one object, so every remaining A gets its one B; the 2000 on
    // top leave room for the A objects and those single B objects.
    Scene& s = LoadDocument(nested);
    EXPECT_LE(s.objects().size(), size_t(SceneLoader::kMaxCopiesInAll + 2000));
    EXPECT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("more than 10000 copies in one load; made one"), std::string::npos);
}

TEST_F(ContentAndDumpTest, NamesEveryProblemWithItsPlace) {
    // Each object carries different mistakes, and A has two in one component, so all of them are
    // found only if the loader reads on after an error.
    const json doc = json::parse(R"({"objects": [
      {"name": "A", "components": [{"type": "Label", "text": 5, "colour": [1, 1, 1]}]},
      {"name": "B", "components": [{"type": "NoSuchThing"}, {"type": "VirtualCamera", "follow": "Nowhere"}]},
      {"name": "C", "components": [{"type": "SpriteRenderer", "sprite": "missing/sprite"}]},
      {"components": []}
    ]})");
    LoadDocument(doc);
    // Looks for a part of a message anywhere in the list, so neither the order nor further errors
    // matter here.
    auto has = [&](const std::string& part) {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(part) != e.npos; });
    };
    EXPECT_TRUE(has("test.json: A Label: field \"text\": expected a string"));
    EXPECT_TRUE(has("unknown field \"colour\""));
    EXPECT_TRUE(has("unknown component \"NoSuchThing\""));
    EXPECT_TRUE(has("no object at \"Nowhere\""));
    EXPECT_TRUE(has("no asset named \"missing/sprite\""));
    EXPECT_TRUE(has("every object needs a \"name\""));
}

TEST_F(ContentAndDumpTest, NamesAndTypesOfTheWrongKindAreReportedNotThrown) {
    const json doc = json::parse(R"({"objects": [
      {"name": "Tagged", "tag": 3},
      {"name": "Typed", "components": [{"type": 7}, {"type": "Label", "text": "kept"}]},
      {"name": "Calls", "components": [{"type": "Button", "onClick": [{"operation": "Go", "component": 1}]}]},
      {"name": "Args", "components": [{"type": "Button", "onClick": [{"operation": "Go", "argument": 2}]}]},
      {"name": "Idle", "components": [{"type": "Button", "onClick": [{"component": "Label"}]}]},
      {"name": "Typo", "components": [{"type": "Button", "onClick": [{"operation": "Go", "argumnet": "x"}]}]}
    ]})");
    // A pointer, because the load happens inside the assertion's statement and a reference could
    // not be bound there and used after it.
    Scene* s = nullptr;
    ASSERT_NO_THROW(s = &LoadDocument(doc));
    auto has = [&](const std::string& part) {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(part) != e.npos; });
    };
    EXPECT_TRUE(has("Tagged: \"tag\" must be a string"));
    EXPECT_TRUE(has("Typed: unknown component"));
    EXPECT_TRUE(has("Calls Button: field \"onClick\"[0].component: expected a string"));
    EXPECT_TRUE(has("Args Button: field \"onClick\"[0].argument: expected a string"));
    EXPECT_TRUE(has("Idle Button: field \"onClick\"[0]: a call needs an \"operation\""));
    EXPECT_TRUE(has("Typo Button: unknown field \"onClick\"[0].argumnet"));
    // A refused tag leaves the default one in place, and the object itself is still made.
    EXPECT_EQ(s->Find("Tagged")->tag, "Untagged");
    EXPECT_EQ(s->Find("Typed")->GetComponent<Label>()->text, "kept") << "the rest of the object still loads";
}

TEST_F(ContentAndDumpTest, NumbersTooLargeForTheirFieldAreReportedAndLeaveTheDefault) {
    // These numbers are valid JSON and fit a double, but not their fields: 3000000000 is above the
    // 2147483647 of a 32-bit int, and 1e39 and 1e300 are above the largest float, about 3.4e38.
    // They are therefore caught field by field, with the object's name in the message.
    const json doc = json::parse(R"({"objects": [
      {"name": "Order", "components": [{"type": "SpriteRenderer", "sortingOrder": 3000000000}]},
      {"name": "Below", "components": [{"type": "SpriteRenderer", "sortingOrder": -3000000000}]},
      {"name": "Size", "components": [{"type": "Camera", "orthographicSize": 1e39}]},
      {"name": "Turned", "rotation": -1e39},
      {"name": "Mesh", "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1e300, 0], [0, 1]]}]}
    ]})");
    Scene& s = LoadDocument(doc);
    auto has = [&](const std::string& part) {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(part) != e.npos; });
    };
    EXPECT_TRUE(has("Order SpriteRenderer: field \"sortingOrder\""));
    EXPECT_TRUE(has("Below SpriteRenderer: field \"sortingOrder\""));
    EXPECT_TRUE(has("Size Camera: field \"orthographicSize\""));
    EXPECT_TRUE(has("Turned: \"rotation\""));
    EXPECT_TRUE(has("Mesh PolygonCollider2D: field \"points\""));
    EXPECT_EQ(s.Find("Order")->GetComponent<SpriteRenderer>()->sortingOrder, 0);
    EXPECT_EQ(s.Find("Below")->GetComponent<SpriteRenderer>()->sortingOrder, 0);
    // The default size; the refused number must not reach the field as infinity.
    EXPECT_FLOAT_EQ(s.Find("Size")->GetComponent<Camera>()->orthographicSize, 9);
    EXPECT_FLOAT_EQ(s.Find("Turned")->LocalRotation(), 0);
}

TEST_F(ContentAndDumpTest, AFileThatDoesNotParseIsReportedWithItsLine) {
    const std::string path = ::testing::TempDir() + "broken_scene.json";
    {
        // The block closes the stream, so the text is on disk before the loader opens the file.
        std::ofstream out(path);
        out << "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}\n";
    }
    Scene& s = Load();
    SceneLoader loader(s, assets, registry);
    loader.AddFile(path);
    ASSERT_EQ(loader.errors().size(), 1u);
    // rfind from position 0 tests whether the message begins with this text. The comma before the
    // closing brace is on the file's third line.
    EXPECT_EQ(loader.errors()[0].rfind(path + ":3: syntax error", 0), 0u) << loader.errors()[0];
}

TEST_F(ContentAndDumpTest, ProblemsInAParsedFileGiveTheLineOfTheValueConcerned) {
    // The numbers at the right are the lines of the text itself, as the expected messages count
    // them.
    const char* const text =
        "{\"objects\": [\n"                               // 1
        "  {\"name\": \"Tagged\",\n"                      // 2
        "   \"tag\": 3},\n"                               // 3
        "  {\"name\": \"B\", \"components\": [\n"         // 4
        "     {\"type\": \"NoSuchThing\"},\n"             // 5
        "     {\"type\": \"VirtualCamera\",\n"            // 6
        "      \"follow\": \"Nowhere\"},\n"               // 7
        "     {\"type\": \"Label\", \"text\": \"ok\",\n"  // 8
        "      \"colour\": [1, 1, 1]}]},\n"               // 9
        "  {\"components\": []}\n"                        // 10
        "]}\n";
    build = [this, text](Scene& s) {
        SceneLoader loader(s, assets, registry);
        loader.AddText(text, "scene.json");
        loader.Finish();
        errors = loader.errors();
    };
    Load();
    const std::vector<std::string> expected = {
        "scene.json:3: Tagged: \"tag\" must be a string",
        "scene.json:5: B: unknown component \"NoSuchThing\"",
        "scene.json:9: B Label: unknown field \"colour\"",
        "scene.json:10: every object needs a \"name\"",
        "scene.json:7: B VirtualCamera: field \"follow\": no object at \"Nowhere\"",
    };
    EXPECT_EQ(errors, expected);
}

TEST_F(ContentAndDumpTest, ANumberTooLargeOrNestingTooDeepStopsTheFileWithItsLine) {
    // 1e400 is beyond even a double, so it fails while parsing, unlike the numbers that are only
    // too large for their field. The 140000 brackets could exhaust the stack of a parser that
    // calls itself for each level; the limit of 64 ends the reading long before that.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"objects\": [\n  {\"name\": \"A\", \"position\": [1e400, 0]}]}",
         "scene.json:2: number too large: 1e400"},
        {"{\"objects\": [\n" + std::string(140000, '[') + std::string(140000, ']') + "]}",
         "scene.json:2: nested deeper than 64 levels"},
    };
    for (const auto& [text, message] : cases) {
        Scene& s = Load();
        SceneLoader loader(s, assets, registry);
        ASSERT_NO_THROW(loader.AddText(text, "scene.json"));
        EXPECT_FALSE(loader.Finish());
        EXPECT_EQ(loader.errors(), std::vector<std::string>{message});
        // A's name is read before the bad number, yet the object is missing: a stopped file builds
        // nothing, not even its first part.
        EXPECT_EQ(s.Find("A"), nullptr);
    }
}

TEST_F(ContentAndDumpTest, DumpWritesObjectsFieldsAndSettings) {
    LoadDocument(kDocument);
    store.SetInt("PlayerTotalGold", 1500);
    store.SetString("CurrentWeather", "Summer");
    // The frames give the count expected below and let the camera move to the player it follows.
    Frames(3);
    const json dump = StateDump::Make(engine);
    EXPECT_EQ(dump["frame"], 3);
    EXPECT_EQ(dump["settings"]["PlayerTotalGold"], 1500);
    EXPECT_EQ(dump["settings"]["CurrentWeather"], "Summer");
    const json* rig = nullptr;
    const json* yes = nullptr;
    const json* camera = nullptr;
    // Objects are picked by path, so the test does not depend on where they stand in the list. The
    // pointers refer into `dump`, which must stay alive and unchanged while they are used.
    for (const json& o : dump["objects"]) {
        if (o["path"] == "Main Camera") camera = &o;
        if (o["path"] == "CameraRig") rig = &o;
        if (o["path"] == "Canvas/Yes") yes = &o;
    }
    ASSERT_TRUE(rig && yes && camera);
    EXPECT_EQ((*rig)["tag"], "CameraRig");
    EXPECT_EQ((*rig)["components"]["VirtualCamera"]["follow"], "Player") << "references dump as paths";
    // A reference that is not set is written as null, so the field is still there for a reader of
    // the dump.
    EXPECT_EQ((*rig)["components"]["VirtualCamera"]["confiner"], nullptr);
    EXPECT_EQ((*camera)["position"], json::array({2, 3, 0})) << "the camera followed the player";
    // The document gives the Camera no size, and its default is 9, so 11 shows that the virtual
    // camera's value was passed on.
    EXPECT_EQ((*camera)["components"]["Camera"]["orthographicSize"], 11);
    EXPECT_EQ((*yes)["active"], false);
    EXPECT_EQ((*yes)["components"]["Button"]["onClick"][0]["target"], "Canvas/Label");
    const json& player = dump["objects"][0];
    EXPECT_EQ(player["components"]["SpriteRenderer"]["color"].size(), 4u) << "colours dump as [r, g, b, a]";
}

TEST_F(ContentAndDumpTest, TextThatIsNotUtf8IsDumpedWithReplacementCharacters) {
    // The byte e9 opens a longer sequence in UTF-8 but a space follows it, and ff cannot occur in
    // UTF-8. Each is replaced by U+FFFD, written as the bytes ef bf bd, while the letters and the
    // space stay.
    const std::string broken = "Sacr\xe9 \xff";  // Latin-1 and a stray byte
    const std::string replaced = "Sacr\xef\xbf\xbd \xef\xbf\xbd";
    Scene& s = Load();
    s.CreateObject(broken).AddComponent<Label>().text = broken;
    store.SetString(broken, broken);
    const std::string path = ::testing::TempDir() + "utf8_dump.json";
    std::string error;
    // By default nlohmann's dump throws on text that is not UTF-8, so writing succeeds only if
    // such strings are replaced on the way out. Reading the file back checks that the result
    // parses.
    ASSERT_TRUE(StateDump::Write(engine, path, error)) << error;
    std::ifstream in(path);
    const json dump = json::parse(in);
    EXPECT_EQ(dump["settings"][replaced], replaced) << "keys and values of the settings";
    const json* object = nullptr;
    for (const json& o : dump["objects"])
        if (o["name"] == replaced) object = &o;
    ASSERT_NE(object, nullptr) << "the object's name";
    EXPECT_EQ((*object)["path"], replaced);
    EXPECT_EQ((*object)["components"]["Label"]["text"], replaced) << "a string field";
}

TEST_F(ContentAndDumpTest, ScenesLoadAtTheEndOfTheFrameAndAsynchronouslyWithProgress) {
    engine.scenes.Register("Other", 1, [](Scene& s) { s.CreateObject("OtherRoot"); });
    Scene& first = Load();
    first.CreateObject("FirstRoot");
    // Only notes the wish; the switch comes at the end of the frame, so code still running in this
    // frame keeps a valid scene.
    engine.scenes.LoadScene("Other");
    EXPECT_EQ(engine.activeScene(), &first) << "nothing changes before the frame ends";
    Frames(1);
    EXPECT_NE(engine.activeScene()->Find("OtherRoot"), nullptr);

    EXPECT_EQ(engine.scenes.LoadSceneAsync(7), nullptr) << "an unknown number loads nothing";
    // Number 0 is the fixture's own scene, "Test". The load takes two frames: after the first,
    // progress stands at 0.9 with the old scene still active, and the second makes the switch and
    // sets isDone.
    auto op = engine.scenes.LoadSceneAsync(0);
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->isDone);
    Frames(1);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_NE(engine.activeScene()->Find("OtherRoot"), nullptr);
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.activeScene()->name(), "Test");
}

}  // namespace
}  // namespace furrow
