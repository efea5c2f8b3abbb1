#pragma once
// Builds the "MainLevel" scene from assets/: the level's objects and HUD, then the item templates.
// The build is a list of steps that run in order on one content loader; the references between
// objects are resolved once, after the last step, so any step may refer to objects of the others.
// The finishing steps then work on the resolved objects.
#include <string>
#include <vector>

namespace furrow {

class Engine;
class Scene;
class SceneLoader;

class MainLevelScene {
public:
    static constexpr const char* kName = "MainLevel";
    static constexpr int kBuildIndex = 1;

    // What every build step works on.
    struct Build {
        Scene& scene;
        SceneLoader& loader;
        const std::string& assetRoot;
        std::vector<std::string>& errors;
    };
    using Step = void (*)(Build&);

    // Builds the level into `scene`; every problem found in the data is added to `errors`.
    static void BuildInto(Scene& scene, const std::string& assetRoot, std::vector<std::string>& errors);
    // Registers the level with the engine. Problems in the data are printed when it is built; what
    // loaded still plays.
    static void Register(Engine& engine);

    // The level manager, the player, the light and the HUD: assets/scenes/mainlevel.json.
    static void LoadLayout(Build& build);
    // The market's panels, which the map's stalls and bag table open: assets/scenes/trade.json.
    static void LoadTradePanels(Build& build);
    // The level map's tile maps, and its places, areas and teleports copied from the templates of
    // assets/scenes/mapobjects.json; the player stands on its start.
    static void LoadLevelMap(Build& build);
    // One template per item of assets/data/items.json, listed in the level manager's item registry.
    static void LoadItemTemplates(Build& build);
    // One crop template per crop of assets/data/crops.json, listed as the registry's planted crops;
    // after the items, whose templates their harvests name.
    static void LoadCropTemplates(Build& build);
    // The cauldron and barrel templates take their recipes from assets/data/recipes.json; after the
    // items, whose templates the products are.
    static void LoadRecipes(Build& build);
    // The map's fruit trees take their kind's season, blossom band, yield, pictures and fruit from
    // assets/data/fruittrees.json; after the items, whose templates the fruit are.
    static void LoadFruitTrees(Build& build);
    // The first week's narration and the tutorial spots' gifts and hints: assets/data/tutorial.json,
    // after the map, whose spots it names, and the items, which are the gifts.
    static void LoadTutorial(Build& build);
    // The gold counter shows the coin picture when the art has one.
    static void UseCoinPicture(Build& build);
    // A new game's bag (assets/data/starterkit.json), with the seeds of the level's season, when the
    // scene gives the player no inventory of its own and the save holds none.
    static void GiveStarterKit(Build& build);
    // The sellers' hours, looks and stock (assets/data/shops.json), on the map's stalls.
    static void StockTheStalls(Build& build);
};

}  // namespace furrow
