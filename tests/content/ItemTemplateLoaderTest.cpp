/*
 * Checks how the item catalogue is turned into scene templates with components, how those are
 * filed in a registry by category, and which messages faulty input gives. A test feeds JSON text
 * through Load, which parses it, runs the catalogue loader and then finishes the scene loader.
 * Errors arise in both loaders, so they are gathered into one list, the catalogue's first. Tests
 * that run a table of cases build a new scene, loaders and registry for each case, so one case
 * cannot affect the next.
 */
#include "content/ItemTemplateLoader.hpp"

#include <gtest/gtest.h>

#include "content/GameContent.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/ItemPickups.hpp"
#include "items/LMSItems.hpp"
#include "items/WCcharge.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/JsonDocument.hpp"
#include "platform/Label.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SpriteRenderer.hpp"
#include "presentation/BezierCurveMovement.hpp"

namespace furrow {
namespace {

// Members are built from the top down and destroyed from the bottom up, so the loaders must stay
// declared below the scene and assets they are given.
class ItemTemplateLoaderTest : public ::testing::Test {
protected:
    // Only the hoe's picture is registered, so an item naming another sprite exercises the path
    // without a picture.
    ItemTemplateLoaderTest()
        : engine(store, assets),
          scene(engine, "Items"),
          loader(scene, assets, GameContent::Components()),
          items(loader, assets, GameContent::Components()) {
        Sprite hoe;
        hoe.name = "item/WoddenHoe";
        assets.sprites.Add(hoe);
    }
    // Parses the text as the file items.json and loads it, with the scene loader's errors after.
    void Load(std::string_view text) {
        // The scene loader keeps its own error list, so it is appended after the catalogue's; a
        // check on errors alone would otherwise miss bad component fields.
        LoadInto(items, loader, registry, text, errors);
        errors.insert(errors.end(), loader.errors().begin(), loader.errors().end());
    }
    // Static and handed all it uses, so the table tests can run it on their own objects rather
    // than the fixture's.
    static void LoadInto(ItemTemplateLoader& catalogue, SceneLoader& scene, LMSItems& filed,
                         std::string_view text, std::vector<std::string>& found) {
        JsonDocument document;
        std::string error;
        ASSERT_TRUE(document.Parse(text, "items.json", error)) << error;
        catalogue.Load(document, &filed, found);
        // Finish comes after the whole catalogue is loaded and before the callers read the scene
        // loader's errors.
        scene.Finish();
    }
    // Gives an empty text when nothing was reported, so comparing it with "" prints the actual
    // messages on failure.
    std::string AllErrors() const {
        std::string all;
        for (const std::string& e : errors) all += e + "\n";
        return all;
    }

    MemorySettingsStore store;
    Assets assets;
    Engine engine;
    Scene scene;
    SceneLoader loader;
    ItemTemplateLoader items;
    LMSItems registry;
    std::vector<std::string> errors;
};

// Follows one complete entry from JSON to its component fields, its picture and its place in the
// registry.
TEST_F(ItemTemplateLoaderTest, MakesARecordAndAPictureAndFilesTheTemplate) {
    Load(R"({"items": [
        {"itemName": "WoddenHoe", "category": "tools", "itemType": "Hoe", "maxItemCount": 1,
         "itemSprite": "item/WoddenHoe", "order": 1, "isSaleable": false, "itemJournalName": "Null",
         "itemDescription": "A simple wooden hoe."}]})");
    EXPECT_EQ(AllErrors(), "");
    ASSERT_EQ(registry.tools.size(), 1u);
    GameObject* hoe = registry.InventoryGetItem("WoddenHoe");
    ASSERT_NE(hoe, nullptr);
    // The registry and the scene must give the same object, so the registry files the template
    // itself and not a copy.
    EXPECT_EQ(scene.FindTemplate("WoddenHoe"), hoe);
    const auto* record = hoe->GetComponent<InventoryItemDescription>();
    EXPECT_EQ(record->itemType, "Hoe");
    EXPECT_EQ(record->maxItemCount, 1);
    EXPECT_FALSE(record->isSaleable);
    // Compares addresses: the record points at the sprite held in assets, and the renderer below
    // shares that pointer.
    EXPECT_EQ(record->itemSprite, assets.sprites.Find("item/WoddenHoe"));
    ASSERT_NE(hoe->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(hoe->GetComponent<SpriteRenderer>()->sprite, record->itemSprite);
}

// What a thrower copies from a template (a fruit, a log, a box picked up) is one unit, so it joins the
// bag; a catalogue entry may say otherwise.
TEST_F(ItemTemplateLoaderTest, ATemplateIsOneUnitUnlessTheCatalogueGivesACount) {
    // Apple gives no itemCount and gets 1, while Bait gives 5 and keeps it.
    Load(R"({"items": [{"itemName": "Apple", "category": "fruits"},
                       {"itemName": "Bait", "category": "miscellaneous", "itemCount": 5}]})");
    EXPECT_EQ(AllErrors(), "");
    EXPECT_EQ(registry.InventoryGetItem("Apple")->GetComponent<InventoryItemDescription>()->itemCount, 1);
    EXPECT_EQ(registry.InventoryGetItem("Bait")->GetComponent<InventoryItemDescription>()->itemCount, 5);
}

// A sprite name that assets does not know is not an error. The record's sprite stays null and no
// SpriteRenderer is added, so code using a template must allow for both.
TEST_F(ItemTemplateLoaderTest, AnItemWithoutItsPictureStillLoads) {
    Load(R"({"items": [{"itemName": "Cod", "category": "fishes", "itemSprite": "item/Cod"}]})");
    EXPECT_EQ(AllErrors(), "");
    GameObject* cod = registry.InventoryGetItem("Cod");
    ASSERT_NE(cod, nullptr);
    EXPECT_EQ(cod->GetComponent<InventoryItemDescription>()->itemSprite, nullptr);
    EXPECT_EQ(cod->GetComponent<SpriteRenderer>(), nullptr);
}

// A key that matches a component class, such as Label or WCcharge, adds that component and its
// object fills the fields. The key sits beside the item's plain fields in the same entry.
TEST_F(ItemTemplateLoaderTest, KeysNamingAComponentClassAddThatComponent) {
    Load(R"({"items": [{"itemName": "Sign", "category": "miscellaneous",
        "Label": {"text": "hello"}},
        {"itemName": "WoddenCan", "category": "tools", "WCcharge": {"currentCharges": 8, "maxCharges": 8}}]})");
    EXPECT_EQ(AllErrors(), "");
    GameObject* sign = registry.InventoryGetItem("Sign");
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(sign->GetComponent<Label>(), nullptr);
    EXPECT_EQ(sign->GetComponent<Label>()->text, "hello");
    const auto* charge = registry.InventoryGetItem("WoddenCan")->GetComponent<WCcharge>();
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->maxCharges, 8);
}

TEST_F(ItemTemplateLoaderTest, AKeyOfTheWrongShapeOrOfNoClassIsReportedWithItsLineAndTheRestLoads) {
    // The entry starts on line 2, the key is on line 3; the scene loader names the record at its entry.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {R"("NotAComponentYet": {"x": 1})",
         "items.json:3: item 0 (Sign): \"NotAComponentYet\" is no component class of the game"},
        {R"("maxItemCount": {})",
         "items.json:2: #Sign InventoryItemDescription: field \"maxItemCount\": "
         "expected a whole number that fits 32 bits"},
        {R"("order": [1])",
         "items.json:2: #Sign InventoryItemDescription: field \"order\": "
         "expected a whole number that fits 32 bits"},
        {R"("colour": 3)", "items.json:3: item 0 (Sign): \"colour\" is no field of an item"},
        {R"("type": "Label")", "items.json:3: item 0 (Sign): \"type\" is no field of an item"},
        {R"("WCcharge": 5)",
         "items.json:3: item 0 (Sign): \"WCcharge\" needs an object of the component's fields"},
        {R"("WCcharge": {"charges": 5})", "items.json:2: #Sign WCcharge: unknown field \"charges\""},
        {R"("SeedsScript": {"season": 1})",
         "items.json:2: #Sign SeedsScript: field \"season\": expected a string"},
    };
    // A fresh scene and registry for each case, because every case loads an item called Sign and a
    // second one in the same registry would count as a duplicate.
    for (const auto& [key, message] : cases) {
        SCOPED_TRACE(key);
        Scene fresh(engine, "Items");
        SceneLoader freshLoader(fresh, assets, GameContent::Components());
        ItemTemplateLoader catalogue(freshLoader, assets, GameContent::Components());
        LMSItems filed;
        std::vector<std::string> found;
        LoadInto(catalogue, freshLoader, filed,
                 std::string("{\"items\": [\n{\"itemName\": \"Sign\", \"category\": \"miscellaneous\",\n") +
                     key + "}]}",
                 found);
        found.insert(found.end(), freshLoader.errors().begin(), freshLoader.errors().end());
        // Comparing the whole list also proves that one mistake gives exactly one message.
        EXPECT_EQ(found, std::vector<std::string>{message});
        GameObject* sign = filed.InventoryGetItem("Sign");
        ASSERT_NE(sign, nullptr) << "the rest of the entry still loads";
        EXPECT_NE(sign->GetComponent<InventoryItemDescription>(), nullptr);
    }
}

// Seven entries give six errors: two without a name, two without a known category, the repeated
// Corn and the bad maxItemCount. Corn and Bad are the two that load.
TEST_F(ItemTemplateLoaderTest, BrokenEntriesAreReportedAndSkipped) {
    Load(R"({"items": [
        {"category": "tools"},
        7,
        {"itemName": "Rock", "category": "rocks"},
        {"itemName": "Ore", "category": 3},
        {"itemName": "Corn", "category": "crops"},
        {"itemName": "Corn", "category": "miscellaneous"},
        {"itemName": "Bad", "category": "ores", "maxItemCount": "many"}]})");
    EXPECT_EQ(registry.crops.size(), 1u);
    // The first Corn wins; the second is dropped rather than filed under its other category.
    EXPECT_TRUE(registry.miscellaneous.empty());
    EXPECT_EQ(registry.ores.size(), 1u);  // a bad field keeps its default and is reported
    // 999 is the field's default, kept because "many" is not a number.
    EXPECT_EQ(registry.InventoryGetItem("Bad")->GetComponent<InventoryItemDescription>()->maxItemCount, 999);
    const std::string all = AllErrors();
    EXPECT_NE(all.find("item 0 has no \"itemName\""), std::string::npos) << all;
    EXPECT_NE(all.find("item 1 has no \"itemName\""), std::string::npos) << all;
    EXPECT_NE(all.find("(Rock) has no known \"category\""), std::string::npos) << all;
    EXPECT_NE(all.find("(Ore) has no known \"category\""), std::string::npos) << all;
    EXPECT_NE(all.find("\"Corn\" is listed twice"), std::string::npos) << all;
    EXPECT_NE(all.find("maxItemCount"), std::string::npos) << all;
    // The total catches any extra message that the searches above would not notice.
    EXPECT_EQ(errors.size(), 6u) << all;
}

// The text is valid JSON, so it passes the parser and is turned down by the catalogue loader for
// its shape. A file that cannot be read adds its own error to the same list.
TEST_F(ItemTemplateLoaderTest, AWrongShapeOrAMissingFileIsReported) {
    Load(R"([1, 2])");
    items.LoadFile("/nonexistent/items.json", &registry, errors);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "items.json:1: expected {\"items\": [...]}");
    EXPECT_NE(errors[1].find("cannot read the item catalogue"), std::string::npos);
}

// The shared pickup part is applied to each item, and an entry's own values are laid over it field
// by field: Log changes pickUpRadius from 2 to 4 but keeps the shared maxSpeed of 8.
TEST_F(ItemTemplateLoaderTest, EveryItemGetsThePickupPartAndAnEntryChangesOnlyTheFieldsItGives) {
    Load(R"({"pickup": {"CircleCollider2D": {"isTrigger": true, "radius": 0.3},
                        "ItemPickups": {"pickUpRadius": 2, "maxSpeed": 8}, "BezierCurveMovement": {}},
             "items": [{"itemName": "WoddenHoe", "category": "tools", "itemSprite": "item/WoddenHoe"},
                       {"itemName": "Log", "category": "miscellaneous", "ItemPickups": {"pickUpRadius": 4}}]})");
    EXPECT_EQ(AllErrors(), "");
    for (const char* name : {"WoddenHoe", "Log"}) {
        SCOPED_TRACE(name);
        const GameObject* item = registry.InventoryGetItem(name);
        ASSERT_NE(item, nullptr);
        const auto* trigger = item->GetComponent<CircleCollider2D>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger);
        // 0.3 has no exact binary form, so this comparison allows for rounding; the whole numbers
        // below are compared exactly.
        EXPECT_FLOAT_EQ(trigger->radius, 0.3f);
        EXPECT_NE(item->GetComponent<BezierCurveMovement>(), nullptr);
        // One component and not two: the entry's ItemPickups is merged with the shared one instead
        // of being added beside it.
        ASSERT_EQ(item->GetComponents<ItemPickups>().size(), 1u);
        EXPECT_EQ(item->GetComponent<ItemPickups>()->maxSpeed, 8);
    }
    EXPECT_EQ(registry.InventoryGetItem("WoddenHoe")->GetComponent<ItemPickups>()->pickUpRadius, 2);
    EXPECT_EQ(registry.InventoryGetItem("Log")->GetComponent<ItemPickups>()->pickUpRadius, 4);
    EXPECT_NE(registry.InventoryGetItem("WoddenHoe")->GetComponent<SpriteRenderer>(), nullptr)
        << "the picture stays";
}

// Keys come in the order of their names.
TEST_F(ItemTemplateLoaderTest, ABrokenPickupPartIsReportedWithItsLineAndTheItemsStillLoad) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {R"("pickup": 3,)", {"items.json:1: \"pickup\" needs an object keyed by component class"}},
        {R"("pickup": {"Magnet": {"pull": 1},
            "ItemPickups": 2},)",
         {"items.json:2: pickup: \"ItemPickups\" needs an object of the component's fields",
          "items.json:1: pickup: \"Magnet\" is no component class of the game"}},
        // Told at the item that got it, as a bad field of an entry's own is.
        {R"("pickup": {"ItemPickups": {"pickUpRadius": "far"}},)",
         {"items.json:3: #Corn ItemPickups: field \"pickUpRadius\": expected a number within the range of a "
          "float"}},
    };
    for (const auto& [part, messages] : cases) {
        SCOPED_TRACE(part);
        Scene fresh(engine, "Items");
        SceneLoader freshLoader(fresh, assets, GameContent::Components());
        ItemTemplateLoader catalogue(freshLoader, assets, GameContent::Components());
        LMSItems filed;
        std::vector<std::string> found;
        LoadInto(
            catalogue, freshLoader, filed,
            std::string("{") + part + "\n\"items\": [\n{\"itemName\": \"Corn\", \"category\": \"crops\"}]}",
            found);
        found.insert(found.end(), freshLoader.errors().begin(), freshLoader.errors().end());
        EXPECT_EQ(found, messages);
        // A broken shared part must not cost the items themselves.
        EXPECT_NE(filed.InventoryGetItem("Corn"), nullptr);
    }
}

// The registry is optional: with a null pointer nothing is filed, but the template is still made
// and can be found in the scene by name.
TEST_F(ItemTemplateLoaderTest, WorksWithoutARegistry) {
    JsonDocument document;
    std::string error;
    ASSERT_TRUE(
        document.Parse(R"({"items": [{"itemName": "Corn", "category": "crops"}]})", "items.json", error));
    items.Load(document, nullptr, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_NE(scene.FindTemplate("Corn"), nullptr);
}

}  // namespace
}  // namespace furrow
