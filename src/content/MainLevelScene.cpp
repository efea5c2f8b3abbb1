#include "content/MainLevelScene.hpp"

#include <array>

#include "content/CropTemplateLoader.hpp"
#include "content/FruitTreeLoader.hpp"
#include "content/GameContent.hpp"
#include "content/ItemTemplateLoader.hpp"
#include "content/LevelMapBuilder.hpp"
#include "content/RecipeLoader.hpp"
#include "content/ShopStock.hpp"
#include "content/StarterKit.hpp"
#include "content/TutorialLoader.hpp"
#include "items/LMSItems.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Engine.hpp"
#include "platform/Image.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/TextFile.hpp"
#include "player/PlayerScript.hpp"
#include "save/InventoryRecord.hpp"

namespace furrow {

namespace {

// The steps in build order. New kinds of level content (the map, its objects) add a step here. The
// items and crops come before the map: its places name item templates (the fish of the traps), and the
// map's templates are resolved as soon as they are read; the market's panels, which the stalls and the
// bag table open, come before it for the same reason.
constexpr std::array<MainLevelScene::Step, 9> kSteps{
    &MainLevelScene::LoadLayout,     &MainLevelScene::LoadItemTemplates, &MainLevelScene::LoadCropTemplates,
    &MainLevelScene::LoadRecipes,    &MainLevelScene::LoadTradePanels,   &MainLevelScene::LoadLevelMap,
    &MainLevelScene::LoadFruitTrees, &MainLevelScene::LoadTutorial,      &MainLevelScene::UseCoinPicture,
};

// The steps that run once the references are resolved: those that copy objects of the level. The
// kit's copies are made from resolved templates at the player's resolved inventory position.
constexpr std::array<MainLevelScene::Step, 2> kFinishingSteps{
    &MainLevelScene::GiveStarterKit,
    &MainLevelScene::StockTheStalls,
};

constexpr const char* kCoinSprite = "ui/coin";
constexpr const char* kCoinIconPath = "HUD/GoldPanel/CoinIcon";

}  // namespace

void MainLevelScene::BuildInto(Scene& scene, const std::string& assetRoot, std::vector<std::string>& errors) {
    SceneLoader loader(scene, scene.engine().assets(), GameContent::Components());
    Build build{scene, loader, assetRoot, errors};
    for (Step step : kSteps) step(build);
    loader.Finish();
    for (Step step : kFinishingSteps) step(build);
    // What the data files themselves say comes first: it is usually the cause of the rest.
    errors.insert(errors.begin(), loader.errors().begin(), loader.errors().end());
}

void MainLevelScene::Register(Engine& engine) {
    engine.scenes.Register(kName, kBuildIndex, [](Scene& scene) {
        std::vector<std::string> errors;
        BuildInto(scene, GameContent::AssetRoot(), errors);
        for (std::string& e : errors) scene.ReportProblem(std::move(e));
    });
}

void MainLevelScene::LoadLayout(Build& build) {
    build.loader.AddFile(build.assetRoot + "/scenes/mainlevel.json");
}

void MainLevelScene::LoadTradePanels(Build& build) {
    build.loader.AddFile(build.assetRoot + "/scenes/trade.json");
}

void MainLevelScene::LoadLevelMap(Build& build) {
    const std::string mapFile = build.assetRoot + "/maps/level.tmj";
    std::string error;
    const auto map = TiledMap::Load(mapFile, error);
    if (!map) return build.errors.push_back(error);
    const Assets& assets = build.scene.engine().assets();
    // A loader of their own, finished before any copy is made: a copy made before its template's
    // references are resolved would keep them empty.
    SceneLoader templates(build.scene, assets, GameContent::Components());
    templates.AddFile(build.assetRoot + "/scenes/mapobjects.json");
    templates.Finish();
    build.errors.insert(build.errors.end(), templates.errors().begin(), templates.errors().end());
    const SceneLoader& loader = build.loader;
    LevelMapBuilder::Build(
        build.scene, *map, mapFile, assets,
        [&loader](const std::string& path) { return loader.Resolve(path); }, build.errors);
    GameObject* player = build.scene.FindWithTag("Player");
    if (const auto start = LevelMapBuilder::PlayerStart(*map); start && player) player->SetPosition(*start);
}

void MainLevelScene::LoadItemTemplates(Build& build) {
    GameObject* manager = build.scene.FindWithTag("LevelManager");
    LMSItems* registry = manager ? manager->GetComponent<LMSItems>() : nullptr;
    if (!registry)
        build.errors.push_back("no object tagged \"LevelManager\" with LMSItems; items are not registered");
    ItemTemplateLoader items(build.loader, build.scene.engine().assets(), GameContent::Components());
    items.LoadFile(build.assetRoot + "/data/items.json", registry, build.errors);
}

void MainLevelScene::LoadCropTemplates(Build& build) {
    GameObject* manager = build.scene.FindWithTag("LevelManager");
    LMSItems* registry = manager ? manager->GetComponent<LMSItems>() : nullptr;
    CropTemplateLoader crops(build.loader);
    crops.LoadFile(build.assetRoot + "/data/crops.json", registry, build.errors);
}

void MainLevelScene::LoadRecipes(Build& build) {
    RecipeLoader::LoadFile(build.scene, build.loader, build.assetRoot + "/data/recipes.json", build.errors);
}

void MainLevelScene::LoadFruitTrees(Build& build) {
    FruitTreeLoader::LoadFile(build.scene, build.loader, build.assetRoot + "/data/fruittrees.json",
                              build.errors);
}

void MainLevelScene::LoadTutorial(Build& build) {
    TutorialLoader::LoadFile(build.scene, build.loader, build.assetRoot + "/data/tutorial.json",
                             build.errors);
}

void MainLevelScene::GiveStarterKit(Build& build) {
    GameObject* playerObject = build.scene.FindWithTag("Player");
    PlayerScript* player = playerObject ? playerObject->GetComponent<PlayerScript>() : nullptr;
    GameObject* manager = build.scene.FindWithTag("LevelManager");
    const LMSItems* items = manager ? manager->GetComponent<LMSItems>() : nullptr;
    const LevelManagerScript* lms = manager ? manager->GetComponent<LevelManagerScript>() : nullptr;
    if (!player || !items || !lms || !player->inventoryList.empty()) return;
    // A continued game's bag is its saved one, which the level's loaders put in place of any kit.
    if (build.scene.engine().settings().HasKey(std::string(InventoryRecord::kKey))) return;
    // The seeds are those of the season the first morning will be in, which the level's creation
    // reads from the stored calendar only after the build.
    JsonDocument kit;
    std::string error;
    std::vector<StarterKit::Entry> entries;
    if (TextFile::ReadJson(build.assetRoot + "/data/starterkit.json", kit, error, "the starter kit"))
        entries = StarterKit::Read(kit, lms->SeasonOfTheComingMorning(build.scene.engine().settings()),
                                   build.errors);
    else
        build.errors.push_back(error + "; the bag starts empty");
    // Without a kit the bag still has its slots, so what the player picks up has somewhere to go.
    StarterKit::Give(entries, *player, *items, build.errors);
}

void MainLevelScene::StockTheStalls(Build& build) {
    GameObject* manager = build.scene.FindWithTag("LevelManager");
    const LMSItems* items = manager ? manager->GetComponent<LMSItems>() : nullptr;
    JsonDocument shops;
    std::string error;
    if (!items) return;  // the item registry's absence is reported by the item step
    if (!TextFile::ReadJson(build.assetRoot + "/data/shops.json", shops, error, "the shops"))
        return build.errors.push_back(error + "; the stalls stay empty");
    ShopStock::Stock(shops, build.scene, build.scene.engine().assets(), *items, build.errors);
}

void MainLevelScene::UseCoinPicture(Build& build) {
    const Sprite* coin = build.scene.engine().assets().sprites.Find(kCoinSprite);
    GameObject* icon = build.scene.Find(kCoinIconPath);
    Image* image = icon ? icon->GetComponent<Image>() : nullptr;
    if (!coin || !image) return;
    image->sprite = coin;
    image->color = Color{};
}

}  // namespace furrow
