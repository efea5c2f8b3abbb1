/*
 * Checks that a fruit tree list parsed from JSON fills in the trees already standing in a scene,
 * matched by their kind, and that a faulty list is reported while loading goes on. The fixture
 * sets up the engine, scene and loader, loads a small item catalogue and then places two trees. A
 * test passes JSON text to Load, which parses it and hands it to FruitTreeLoader, and afterwards
 * reads the trees' fields and the messages gathered in errors. A parameterised suite runs one
 * check over a table of faulty lists.
 */
#include "content/FruitTreeLoader.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/GameContent.hpp"
#include "content/ItemTemplateLoader.hpp"
#include "items/LMSItems.hpp"
#include "objects/FruitTreesScript.hpp"
#include "platform/Engine.hpp"
#include "platform/JsonDocument.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneLoader.hpp"

namespace furrow {
namespace {

// Two fruit trees on the map, of the kinds "apple" and "pear", and a catalogue with the apple.
class FruitTreeLoaderTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, not the order written here, so store and
    // assets must stay declared above engine, and engine above scene and loader.
    FruitTreeLoaderTest()
        : engine(store, assets), scene(engine, "Forest"), loader(scene, assets, GameContent::Components()) {
        for (const char* name : {"fruittree/apple/plain", "fruittree/apple/blossom", "item/Apple"}) {
            Sprite s;
            s.name = name;
            assets.sprites.Add(s);
        }
        JsonDocument catalogue;
        std::string error;
        // A fatal ASSERT cannot be used in a constructor, so a parse failure is only recorded here
        // and the set-up goes on.
        EXPECT_TRUE(catalogue.Parse(
            R"({"items": [{"itemName": "Apple", "category": "fruits", "itemSprite": "item/Apple"}]})",
            "items.json", error));
        // The catalogue has to be loaded before any fruit list, because an entry names its fruit
        // by item name; a name absent from it, such as Plum, is reported.
        ItemTemplateLoader(loader, assets, GameContent::Components()).Load(catalogue, &registry, errors);
        apple = &Tree("AppleTree", "apple");
        pear = &Tree("PearTree", "pear");
    }
    FruitTreesScript& Tree(const std::string& name, const std::string& kind) {
        auto& tree = scene.CreateObject(name).AddComponent<FruitTreesScript>();
        tree.fruitTreeName = kind;
        return tree;
    }
    // The ASSERT leaves only this helper when the text does not parse; the calling test carries on
    // with its trees unchanged.
    void Load(std::string_view text) {
        JsonDocument document;
        std::string error;
        ASSERT_TRUE(document.Parse(text, "fruittrees.json", error)) << error;
        FruitTreeLoader::Load(scene, loader, document, errors);
    }
    // Matches a part of a message, so a test need not spell out the file and line that stand
    // before it.
    bool Reported(const std::string& part) const {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(part) != std::string::npos; });
    }

    MemorySettingsStore store;
    Assets assets;
    Engine engine;
    Scene scene;
    SceneLoader loader;
    LMSItems registry;
    std::vector<std::string> errors;
    // Neither pointer owns its tree; both refer to components on objects created in the scene.
    FruitTreesScript* apple = nullptr;
    FruitTreesScript* pear = nullptr;
};

// A bare entry, which the test wraps in a list. The three numbers 2, 7 and 3 all differ, so a
// value read into the wrong field would show.
constexpr const char* kAppleEntry = R"({"fruitTreeName": "apple", "weatherForGrowth": "Monsoon",
    "yieldProbabilityLowerBand": 2, "yieldProbabilityUpperBand": 7, "maxYieldPerHarvest": 3,
    "fruitDrop": "Apple", "normalUnbloomed": "fruittree/apple/plain", "normalBloomed": "fruittree/apple/blossom"})";

TEST_F(FruitTreeLoaderTest, EachTreeTakesTheEntryOfItsKindWithItsFruitFromTheCatalogue) {
    Load(std::string(R"({"fruitTrees": [)") + kAppleEntry + "]}");
    EXPECT_EQ(apple->weatherForGrowth, "Monsoon");
    EXPECT_EQ(apple->yieldProbabilityLowerBand, 2);
    EXPECT_EQ(apple->yieldProbabilityUpperBand, 7);
    EXPECT_EQ(apple->maxYieldPerHarvest, 3);
    ASSERT_NE(apple->normalBloomed, nullptr);
    EXPECT_EQ(apple->normalBloomed->name, "fruittree/apple/blossom");
    ASSERT_NE(apple->fruitDrop.Get(), nullptr);
    EXPECT_EQ(apple->fruitDrop->name, "Apple");
    // The pear has no entry: it is named, and stays as its template made it, so it never blossoms.
    EXPECT_TRUE(Reported("no fruit tree \"pear\" for \"PearTree\"")) << ::testing::PrintToString(errors);
    EXPECT_EQ(pear->weatherForGrowth, "");
}

struct BadEntry {
    const char* name;
    const char* list;
    const char* reported;
};
// GoogleTest finds this function by its argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const BadEntry& c, std::ostream* os) {
    *os << c.name;
}

class BadEntries : public FruitTreeLoaderTest, public ::testing::WithParamInterface<BadEntry> {};

// Whatever is wrong with the entry, the apple must end with a yield from 1 to kMostFruit. A yield
// of 0 is replaced by 1, and so is 2000000000, which still fits a 32-bit integer and thus reaches
// the range check instead of failing as a wrong type.
TEST_P(BadEntries, AreReportedWithTheirFileAndTheRestStillLoads) {
    Load(GetParam().list);
    EXPECT_TRUE(Reported(GetParam().reported)) << ::testing::PrintToString(errors);
    EXPECT_TRUE(Reported("fruittrees.json:")) << ::testing::PrintToString(errors);
    EXPECT_GE(apple->maxYieldPerHarvest, 1);
    EXPECT_LE(apple->maxYieldPerHarvest, FruitTreeLoader::kMostFruit);
}

// The last argument makes each case name part of its test name, so names must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    FruitTreeList, BadEntries,
    ::testing::Values(
        BadEntry{"NotAList", R"({"trees": []})", "expected {\"fruitTrees\": [...]}"},
        BadEntry{"NoName", R"({"fruitTrees": [{"weatherForGrowth": "Summer"}]})", "has no \"fruitTreeName\""},
        BadEntry{"Twice",
                 R"({"fruitTrees": [{"fruitTreeName": "apple", "fruitDrop": "Apple"},
                                    {"fruitTreeName": "apple", "fruitDrop": "Apple"}]})",
                 "is listed twice"},
        BadEntry{"UnknownKey",
                 R"({"fruitTrees": [{"fruitTreeName": "apple", "fruitDrop": "Apple", "colour": 1}]})",
                 "colour"},
        BadEntry{
            "WrongShape",
            R"({"fruitTrees": [{"fruitTreeName": "apple", "fruitDrop": "Apple", "maxYieldPerHarvest": "lots"}]})",
            "maxYieldPerHarvest"},
        BadEntry{
            "YieldOfNone",
            R"({"fruitTrees": [{"fruitTreeName": "apple", "fruitDrop": "Apple", "maxYieldPerHarvest": 0}]})",
            "must be 1 to 99; it gives 1"},
        BadEntry{
            "YieldPastTheMost",
            R"({"fruitTrees": [{"fruitTreeName": "apple", "fruitDrop": "Apple", "maxYieldPerHarvest": 2000000000}]})",
            "must be 1 to 99; it gives 1"},
        BadEntry{"FruitNotInTheCatalogue",
                 R"({"fruitTrees": [{"fruitTreeName": "apple", "fruitDrop": "Plum"}]})", "Plum"},
        BadEntry{"NoFruit", R"({"fruitTrees": [{"fruitTreeName": "apple"}]})", "the tree drops nothing"}),
    [](const ::testing::TestParamInfo<BadEntry>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace furrow
