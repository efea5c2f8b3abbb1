/*
 * Checks that a JSON crop list becomes crop templates that the registry finds by name, and that
 * faulty entries are reported without losing the good ones. The fixture first makes the sprites
 * and a catalogue with the single item Pea, because harvests refer to catalogue items. Load then
 * runs the crop loader, finishes the scene loader and gathers the problems of both in one list.
 * One test follows a complete entry into its components; the parameterised one goes through broken
 * lists.
 */
#include "content/CropTemplateLoader.hpp"

#include <gtest/gtest.h>

#include "content/GameContent.hpp"
#include "content/ItemTemplateLoader.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/LMSItems.hpp"
#include "objects/CropScript.hpp"
#include "objects/CropsDataAsset.hpp"
#include "objects/DepthSorter.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/JsonDocument.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SpriteRenderer.hpp"

namespace furrow {
namespace {

// The crop list's own problems come first, then the scene loader's.
class CropTemplateLoaderTest : public ::testing::Test {
protected:
    CropTemplateLoaderTest()
        : engine(store, assets), scene(engine, "Crops"), loader(scene, assets, GameContent::Components()) {
        // Only the name is set, as the tests compare sprites by their pointer in assets, found by
        // name.
        for (const char* name : {"crop/Pea/0", "crop/Pea/1", "crop/Pea/ripe", "crop/Pea/dead", "item/Pea"}) {
            Sprite s;
            s.name = name;
            assets.sprites.Add(s);
        }
        JsonDocument catalogue;
        std::string error;
        // EXPECT is used because GoogleTest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(catalogue.Parse(
            R"({"items": [{"itemName": "Pea", "category": "crops", "itemSprite": "item/Pea"}]})",
            "items.json", error));
        // The catalogue shares the loader, registry and error list with the crops, so a problem in
        // it would also fail the tests that compare the whole list.
        ItemTemplateLoader(loader, assets, GameContent::Components()).Load(catalogue, &registry, errors);
    }
    // Parses the text as the file crops.json and loads it.
    void Load(std::string_view text) {
        JsonDocument document;
        std::string error;
        // A failed ASSERT leaves Load only; the calling test carries on.
        ASSERT_TRUE(document.Parse(text, "crops.json", error)) << error;
        CropTemplateLoader(loader).Load(document, &registry, errors);
        loader.Finish();
        // The crop loader writes to errors directly, while the scene loader keeps a list of its
        // own, which is copied once Finish is done. An unknown harvest item, such as Bean below,
        // is reported there.
        errors.insert(errors.end(), loader.errors().begin(), loader.errors().end());
    }

    // Members are built in the order they are declared: engine needs store and assets, scene needs
    // engine, and loader needs scene and assets.
    MemorySettingsStore store;
    Assets assets;
    Engine engine;
    Scene scene;
    SceneLoader loader;
    LMSItems registry;
    std::vector<std::string> errors;
};

TEST_F(CropTemplateLoaderTest, MakesAPlantedCropTemplateThatHarvestsCatalogueItems) {
    Load(R"({"crops": [{"cropName": "Pea", "growWeather": "Summer", "seedItem": "PeaSeeds", "cropMaxDay": 4,
        "growthDays": [2], "isPickable": true, "daysGapBetweenPicks": 2, "day0Sprite": "crop/Pea/0",
        "growthStageSprites": ["crop/Pea/1"], "lastDaySprite": "crop/Pea/ripe", "deadSprite": "crop/Pea/dead",
        "harvestedCropList": [{"itemName": "Pea", "itemCount": 1}, {"itemName": "Pea", "itemCount": 4}]}]})");
    EXPECT_EQ(errors, std::vector<std::string>{});
    GameObject* pea = registry.CropObjectGetItem("Pea");
    ASSERT_NE(pea, nullptr);
    // The registry knows the crop by its cropName, Pea, while the template in the scene is called
    // PeaCrop.
    EXPECT_EQ(scene.FindTemplate("PeaCrop"), pea);
    EXPECT_EQ(pea->tag, "CropObject");
    EXPECT_NE(pea->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_NE(pea->GetComponent<DepthSorter>(), nullptr);
    const auto* renderer = pea->GetComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sprite, assets.sprites.Find("crop/Pea/0"));
    EXPECT_EQ(renderer->sortingLayer, "Objects");
    const auto& crop = *pea->GetComponent<CropScript>();
    EXPECT_EQ(crop.cropMaxDay, 4);
    EXPECT_EQ(crop.growthDays, std::vector<int>{2});
    EXPECT_EQ(crop.growthStageSprites, std::vector<const Sprite*>{assets.sprites.Find("crop/Pea/1")});
    EXPECT_TRUE(crop.isPickable);
    // Two harvests of the same item stay two entries; their counts 1 and 4 are not added up.
    ASSERT_EQ(crop.harvestedCropList.size(), 2u);
    EXPECT_EQ(crop.harvestedCropList[1].item.Get(), registry.InventoryGetItem("Pea"));
    EXPECT_EQ(crop.harvestedCropList[1].itemCount, 4);
    const auto& sheet = *pea->GetComponent<CropsDataAsset>();
    // The one cropMaxDay of the text reaches both components, as cropMaxDay in CropScript and as
    // daysToGrow here.
    EXPECT_EQ(sheet.daysToGrow, 4);
    EXPECT_EQ(sheet.daysGapBetweenPicks, 2);
    EXPECT_EQ(sheet.cropDried, assets.sprites.Find("crop/Pea/dead"));
    // The crop's text names no such sprite: item/Pea is the itemSprite of the catalogue's Pea,
    // which this crop yields.
    EXPECT_EQ(sheet.harvestedCropSprite, assets.sprites.Find("item/Pea"));
}

// `messages` is the whole expected list in order, so an extra message fails the case too.
// `peaLoads` says whether the Pea crop must still be registered afterwards.
struct BrokenCase {
    const char* name;
    const char* crops;
    std::vector<std::string> messages;
    bool peaLoads;
};
// GoogleTest finds this overload through the namespace of BrokenCase and prints the case's name;
// without it, a failure would show the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case gets a new fixture, so a Pea registered by one case cannot make the next one pass.
class BrokenCrops : public CropTemplateLoaderTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenCrops, AreReportedWithTheirLineAndTheRestLoads) {
    Load(GetParam().crops);
    EXPECT_EQ(errors, GetParam().messages);
    EXPECT_EQ(registry.CropObjectGetItem("Pea") != nullptr, GetParam().peaLoads);
}

INSTANTIATE_TEST_SUITE_P(
    Content, BrokenCrops,
    ::testing::Values(
        BrokenCase{"NotAList", R"({"crop": []})", {"crops.json:1: expected {\"crops\": [...]}"}, false},
        BrokenCase{"NoName",
                   "{\"crops\": [\n{\"growWeather\": \"Summer\"},\n{\"cropName\": \"Pea\"}]}",
                   {"crops.json:2: crop 0 has no \"cropName\""},
                   true},
        BrokenCase{"Twice",
                   "{\"crops\": [{\"cropName\": \"Pea\"},\n{\"cropName\": \"Pea\"}]}",
                   {"crops.json:2: crop 1: \"Pea\" is listed twice; the first one counts"},
                   true},
        BrokenCase{"UnknownKey",
                   "{\"crops\": [{\"cropName\": \"Pea\",\n\"colour\": 3}]}",
                   {"crops.json:2: crop 0 (Pea): \"colour\" is no field of a crop"},
                   true},
        BrokenCase{"HarvestWithoutAName",
                   "{\"crops\": [{\"cropName\": \"Pea\", \"harvestedCropList\": [\n{\"itemCount\": 2}]}]}",
                   {"crops.json:2: crop 0 (Pea): a harvest needs an \"itemName\""},
                   true},
        BrokenCase{
            "HarvestOfNoItem",
            "{\"crops\": [{\"cropName\": \"Pea\", \"harvestedCropList\": [\n{\"itemName\": \"Bean\"}]}]}",
            {"crops.json:1: #PeaCrop CropScript: field \"harvestedCropList\"[0].item: no object at "
             "\"#Bean\""},
            true}));

}  // namespace
}  // namespace furrow
