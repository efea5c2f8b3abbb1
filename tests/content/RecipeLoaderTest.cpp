/*
 * Loads small recipe lists, written inline as JSON, into a scene that holds two crafting
 * templates, then checks the templates' fields and the messages collected on the way. The fixture
 * first fills the scene from an item catalogue and then adds the templates, because recipes name
 * their products and equipment items and these must already exist when a list is loaded. A test
 * usually calls Load once and looks at the cauldron, the barrel and the shared list of errors.
 */
#include "content/RecipeLoader.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/GameContent.hpp"
#include "content/ItemTemplateLoader.hpp"
#include "items/LMSItems.hpp"
#include "objects/CraftingObjectScript.hpp"
#include "platform/Engine.hpp"
#include "platform/JsonDocument.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneLoader.hpp"

namespace furrow {
namespace {

// A cauldron and a barrel template, and a catalogue with a few crops, products and the cauldron item.
class RecipeLoaderTest : public ::testing::Test {
protected:
    RecipeLoaderTest()
        : engine(store, assets), scene(engine, "Farm"), loader(scene, assets, GameContent::Components()) {
        JsonDocument catalogue;
        std::string error;
        EXPECT_TRUE(catalogue.Parse(R"({"items": [
            {"itemName": "Tomato", "category": "crops"}, {"itemName": "Corn", "category": "crops"},
            {"itemName": "TomatoSoup", "category": "miscellaneous"},
            {"itemName": "VegetableStew", "category": "miscellaneous"},
            {"itemName": "Cauldron", "category": "miscellaneous"}]})",
                                    "items.json", error))
            << error;
        // The catalogue goes through the same scene and loader that later read the recipes; that
        // is how a product such as "TomatoSoup" can be found by name.
        ItemTemplateLoader(loader, assets, GameContent::Components()).Load(catalogue, &registry, errors);
        // Whatever the catalogue reported is dropped, so a check such as errors.size() == 1 counts
        // recipe messages alone.
        errors.clear();
        // The template is named differently from the catalogue's "Cauldron" item. Recipes find it
        // through typeOfCraftingObject, not through the template's name.
        cauldron = &Equipment("PlacedCauldron", "Cauldron");
        barrel = &Equipment("PlacedBrewingBarrel", "BrewingBarrel");
    }
    CraftingObjectScript& Equipment(const std::string& name, const std::string& kind) {
        auto& equipment = scene.CreateTemplate(name).AddComponent<CraftingObjectScript>();
        equipment.typeOfCraftingObject = kind;
        return equipment;
    }
    // A failed ASSERT leaves this helper but not the test that called it. The errors are not
    // emptied here, so a test that loads repeatedly has to clear them itself.
    void Load(std::string_view text) {
        JsonDocument document;
        std::string error;
        ASSERT_TRUE(document.Parse(text, "recipes.json", error)) << error;
        RecipeLoader::Load(scene, loader, document, errors);
    }
    bool Reported(const std::string& part) const {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(part) != std::string::npos; });
    }
    // An empty reference becomes "-", which keeps its place in the list visible and avoids reading
    // a name through null.
    static std::vector<std::string> Names(const std::vector<Ref<GameObject>>& items) {
        std::vector<std::string> names;
        for (const Ref<GameObject>& item : items) names.push_back(item ? item->name : "-");
        return names;
    }

    // Members are built in the order declared here, and each of engine, scene and loader takes
    // earlier ones in its constructor, so this order must stay.
    MemorySettingsStore store;
    Assets assets;
    Engine engine;
    Scene scene;
    SceneLoader loader;
    LMSItems registry;
    std::vector<std::string> errors;
    CraftingObjectScript* cauldron = nullptr;
    CraftingObjectScript* barrel = nullptr;
};

// The three lists run in parallel: Tomato gives TomatoSoup with time 48, Corn gives VegetableStew
// with time 96.
constexpr const char* kCauldron = R"({"typeOfCraftingObject": "Cauldron", "craftingEquipmentOriginalItem": "Cauldron",
    "inputNames": ["Tomato", "Corn"], "outputObjects": ["TomatoSoup", "VegetableStew"], "craftingTimeList": [48, 96]})";

TEST_F(RecipeLoaderTest, EachEquipmentTemplateTakesTheRecipesOfItsKindWithItsItemsFromTheCatalogue) {
    Load(std::string(R"({"craftingEquipment": [)") + kCauldron + "]}");
    EXPECT_EQ(cauldron->inputNames, (std::vector<std::string>{"Tomato", "Corn"}));
    EXPECT_EQ(Names(cauldron->outputObjects), (std::vector<std::string>{"TomatoSoup", "VegetableStew"}));
    EXPECT_EQ(cauldron->craftingTimeList, (std::vector<int>{48, 96}));
    ASSERT_NE(cauldron->craftingEquipmentOriginalItem.Get(), nullptr);
    EXPECT_EQ(cauldron->craftingEquipmentOriginalItem->name, "Cauldron");
    // The reference leads to the catalogue's template itself, not to an object placed in the
    // scene.
    EXPECT_TRUE(cauldron->craftingEquipmentOriginalItem->isTemplate());
    // The barrel's kind has no entry: it is named and takes nothing.
    EXPECT_TRUE(barrel->inputNames.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Reported("no recipes for \"BrewingBarrel\"")) << errors[0];
}

TEST_F(RecipeLoaderTest, ListsOfDifferentLengthsKeepOnlyTheInputsThatHaveAProductAndATime) {
    // The shortest list decides how many inputs stay. The cauldron has 3, 2 and 3 entries, so 2
    // remain and Rice goes; the barrel has 2, 2 and 1, so only Tomato remains, with its -5 raised
    // to 0.
    Load(R"({"craftingEquipment": [{"typeOfCraftingObject": "Cauldron", "inputNames": ["Tomato", "Corn", "Rice"],
        "outputObjects": ["TomatoSoup", "VegetableStew"], "craftingTimeList": [48, 96, 10]},
        {"typeOfCraftingObject": "BrewingBarrel", "inputNames": ["Tomato", "Corn"],
         "outputObjects": ["TomatoSoup", "VegetableStew"], "craftingTimeList": [-5]}]})");
    EXPECT_EQ(cauldron->inputNames, (std::vector<std::string>{"Tomato", "Corn"}));
    EXPECT_EQ(barrel->inputNames, (std::vector<std::string>{"Tomato"}));
    EXPECT_EQ(barrel->craftingTimeList, (std::vector<int>{0}));
    EXPECT_TRUE(Reported("recipes.json:1: equipment \"Cauldron\": 3 inputs but 2 products and 3 times"));
    EXPECT_TRUE(Reported("equipment \"BrewingBarrel\": 2 inputs but 2 products and 1 times"));
    EXPECT_TRUE(Reported("a crafting time below 0 reads as 0"));
}

TEST_F(RecipeLoaderTest, AnItemOutsideTheCatalogueIsNamedAndItsInputGivesNothing) {
    // "Gruel" is not in the catalogue, but its slot stays as an empty reference, so Corn still has
    // a product entry at index 1.
    Load(R"({"craftingEquipment": [{"typeOfCraftingObject": "Cauldron", "craftingEquipmentOriginalItem": "Pot",
        "inputNames": ["Tomato", "Corn"], "outputObjects": ["TomatoSoup", "Gruel"], "craftingTimeList": [48, 96]},
        {"typeOfCraftingObject": "BrewingBarrel", "inputNames": []}]})");
    EXPECT_EQ(Names(cauldron->outputObjects), (std::vector<std::string>{"TomatoSoup", "-"}));
    EXPECT_EQ(cauldron->craftingEquipmentOriginalItem.Get(), nullptr);
    EXPECT_TRUE(Reported("no object at \"#Gruel\""));
    EXPECT_TRUE(Reported("no object at \"#Pot\""));
}

TEST_F(RecipeLoaderTest, BadEntriesAreNamedAndTheRestStillLoads) {
    Load(std::string(R"({"craftingEquipment": [{"inputNames": ["Tomato"]}, )") + kCauldron + ", " + kCauldron +
         R"(, {"typeOfCraftingObject": "Smoker"},
            {"typeOfCraftingObject": "BrewingBarrel", "inputNames": "Tomato", "colour": "red"}]})");
    // The two cauldron entries are identical, so 2 inputs instead of 4 show that the second was
    // not appended to the first.
    EXPECT_EQ(cauldron->inputNames.size(), 2u);
    EXPECT_TRUE(Reported("equipment 0 has no \"typeOfCraftingObject\""));
    EXPECT_TRUE(Reported("\"Cauldron\" is listed twice; the first one counts"));
    EXPECT_TRUE(Reported("no equipment template of the kind \"Smoker\""));
    EXPECT_TRUE(Reported("colour"));
    EXPECT_TRUE(Reported("inputNames"));
    EXPECT_TRUE(barrel->inputNames.empty());
}

TEST_F(RecipeLoaderTest, AListOfAnotherShapeIsNamedAndNothingIsSet) {
    for (const char* text : {R"({"recipes": []})", R"([])", R"({"craftingEquipment": {}})"}) {
        SCOPED_TRACE(text);
        // Without this, the message from the first text would also satisfy the check for the next
        // two.
        errors.clear();
        Load(text);
        EXPECT_TRUE(Reported("expected {\"craftingEquipment\": [...]}"));
        EXPECT_TRUE(cauldron->inputNames.empty());
    }
}

TEST_F(RecipeLoaderTest, AFileThatCannotBeReadIsNamed) {
    RecipeLoader::LoadFile(scene, loader, "/nonexistent/recipes.json", errors);
    EXPECT_TRUE(Reported("recipe list"));
}

}  // namespace
}  // namespace furrow
