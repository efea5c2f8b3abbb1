/*
 * Checks that a tutorial JSON document ends up as narration on the level manager and as gifts with
 * hidden hints on a named map spot, and that bad entries are reported. The fixture's constructor
 * builds a small scene and a one-item catalogue; each test then passes JSON text through Load and
 * inspects the two scripts and the shared error list. The first test follows one good document,
 * and the parameterized one runs a table of bad documents.
 */
#include "content/TutorialLoader.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/GameContent.hpp"
#include "content/ItemTemplateLoader.hpp"
#include "items/LMSItems.hpp"
#include "platform/Engine.hpp"
#include "platform/JsonDocument.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SpriteRenderer.hpp"
#include "presentation/NarrationScript.hpp"
#include "presentation/TutorialScript.hpp"

namespace furrow {
namespace {

// The level manager with its narration, one tutorial spot of the map ("FarmTutorial"), the hint
// template and a catalogue of seeds.
class TutorialLoaderTest : public ::testing::Test {
protected:
    TutorialLoaderTest()
        : engine(store, assets), scene(engine, "Farm"), loader(scene, assets, GameContent::Components()) {
        Sprite s;
        s.name = "item/TomatoSeeds";
        assets.sprites.Add(s);
        JsonDocument catalogue;
        std::string error;
        // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(catalogue.Parse(
            R"({"items": [{"itemName": "TomatoSeeds", "category": "seeds", "itemSprite": "item/TomatoSeeds"}]})",
            "items.json", error));
        ItemTemplateLoader(loader, assets, GameContent::Components()).Load(catalogue, &registry, errors);
        GameObject& manager = scene.CreateObject("LevelManager");
        manager.tag = "LevelManager";
        narration = &manager.AddComponent<NarrationScript>();
        GameObject& spotObject = scene.CreateObject("FarmTutorial");
        // A position away from the origin, so a hint whose position stayed at zero would fail the
        // comparison with the spot.
        spotObject.SetPosition({3.5f, 4.5f, 0});
        spot = &spotObject.AddComponent<TutorialScript>();
        scene.CreateTemplate(TutorialLoader::kHintTemplate).AddComponent<SpriteRenderer>();
    }
    // A parse failure ends only this helper, not the calling test. The name given to Parse is the
    // one the bad-entry test looks for in the errors.
    void Load(std::string_view text) {
        JsonDocument document;
        std::string error;
        ASSERT_TRUE(document.Parse(text, "tutorial.json", error)) << error;
        TutorialLoader::Load(scene, loader, document, errors);
    }
    // True when at least one error contains the text; false on an empty list.
    bool Reported(const std::string& part) const {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(part) != std::string::npos; });
    }

    // Members are built in declaration order: the engine takes the store and assets, the scene
    // takes the engine, and the loader takes the scene and assets. Keep each below what it uses.
    MemorySettingsStore store;
    Assets assets;
    Engine engine;
    Scene scene;
    SceneLoader loader;
    LMSItems registry;
    std::vector<std::string> errors;
    NarrationScript* narration = nullptr;
    TutorialScript* spot = nullptr;
};

TEST_F(TutorialLoaderTest, TheNarrationAndTheGiftsGoToTheLevelAndToTheSpotTheyName) {
    Load(R"({"narration": [{"day": 1, "text": "Welcome"}, {"day": 2, "text": "Water"}],
             "gifts": [{"spot": "FarmTutorial", "day": 1, "item": "TomatoSeeds"}]})");
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    EXPECT_EQ(narration->daysForNarration, (std::vector<int>{1, 2}));
    EXPECT_EQ(narration->narrationDetails, (std::vector<std::string>{"Welcome", "Water"}));
    EXPECT_EQ(spot->daysForTut, std::vector<int>{1});
    // Fatal on a wrong size, since the next line reads index 0.
    ASSERT_EQ(spot->inventoryObjects.size(), 1u);
    EXPECT_EQ(spot->inventoryObjects[0].Get(), registry.InventoryGetItem("TomatoSeeds"));
    // The hint lies under the spot, hidden, showing the gift's own picture.
    ASSERT_EQ(spot->tutorialObjects.size(), 1u);
    const GameObject* hint = spot->tutorialObjects[0].Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->parent(), &spot->gameObject());
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_EQ(hint->Position(), spot->gameObject().Position());
    // The template's renderer was given no sprite, so the picture has to come from loading the
    // gift.
    EXPECT_EQ(hint->GetComponent<SpriteRenderer>()->sprite, assets.sprites.Find("item/TomatoSeeds"));
}

struct BadEntry {
    const char* name;
    const char* text;
    const char* reported;
};
// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of BadEntry;
// failures then print the case name.
void PrintTo(const BadEntry& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter, as the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class BadTutorialEntries : public TutorialLoaderTest, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(BadTutorialEntries, AreReportedWithTheirLineAndTheRestLoads) {
    Load(GetParam().text);
    EXPECT_TRUE(Reported(GetParam().reported)) << ::testing::PrintToString(errors);
    EXPECT_TRUE(Reported("tutorial.json:")) << ::testing::PrintToString(errors);
    // The lists pair up by index. If a day without text added only its day, the days would be one
    // longer than the texts.
    EXPECT_EQ(narration->daysForNarration.size(), narration->narrationDetails.size());
    EXPECT_EQ(spot->daysForTut.size(), spot->inventoryObjects.size());
    EXPECT_EQ(spot->daysForTut.size(), spot->tutorialObjects.size());
}

// The closing lambda uses the case name as the test's suffix in place of an index, so names must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, BadTutorialEntries,
    ::testing::Values(
        BadEntry{"NotAnObject", R"([1, 2])", "expected {\"narration\""},
        BadEntry{"NarrationNotAList", R"({"narration": {"day": 1}})", "\"narration\" needs a list"},
        BadEntry{"NarrationWithoutWords", R"({"narration": [{"day": 1}, {"day": 2, "text": "Ok"}]})",
                 "a narration needs a whole \"day\" and its \"text\""},
        BadEntry{"NarrationOfNoDay", R"({"narration": [{"day": "one", "text": "Hi"}]})", "a whole \"day\""},
        BadEntry{"GiftWithoutItem", R"({"gifts": [{"spot": "FarmTutorial", "day": 1}]})",
                 "a gift needs a whole \"day\", its \"spot\" and its \"item\""},
        BadEntry{"SpotNotOnTheMap", R"({"gifts": [{"spot": "Nowhere", "day": 1, "item": "TomatoSeeds"}]})",
                 "the map has no tutorial spot \"Nowhere\""},
        BadEntry{"ItemNotInTheCatalogue",
                 R"({"gifts": [{"spot": "FarmTutorial", "day": 1, "item": "Plum"}]})",
                 "no item \"Plum\" in the catalogue"}),
    [](const ::testing::TestParamInfo<BadEntry>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace furrow
