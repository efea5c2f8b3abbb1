#include "content/MenuScene.hpp"

#include "content/GameContent.hpp"
#include "content/LevelMapBuilder.hpp"
#include "content/TiledMap.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneLoader.hpp"
#include "presentation/MenuManager.hpp"

namespace furrow {

void MenuScene::BuildInto(Scene& scene, const std::string& assetRoot, std::vector<std::string>& errors) {
    SceneLoader loader(scene, scene.engine().assets(), GameContent::Components());
    loader.AddFile(assetRoot + "/scenes/menu.json");
    // The farm's ground under the scenery: only the tile layers, none of the level's places, which
    // would need the level manager and the player.
    std::string error;
    if (const auto map = TiledMap::Load(assetRoot + "/maps/level.tmj", error))
        LevelMapBuilder::BuildTileLayers(scene, *map, scene.engine().assets(), errors);
    else
        errors.push_back(error);
    loader.Finish();
    // What the data files themselves say comes first: it is usually the cause of the rest.
    errors.insert(errors.begin(), loader.errors().begin(), loader.errors().end());
}

void MenuScene::Register(Engine& engine) {
    engine.scenes.Register(kName, kBuildIndex, [](Scene& scene) {
        std::vector<std::string> errors;
        BuildInto(scene, GameContent::AssetRoot(), errors);
        for (std::string& e : errors) scene.ReportProblem(std::move(e));
        OfferTheBackup(scene);
    });
}

void MenuScene::OfferTheBackup(Scene& scene) {
    Engine& engine = scene.engine();
    if (!engine.recovery.Offered()) return;
    const auto menus = scene.FindObjectsOfType<MenuManager>();
    if (menus.empty()) return;
    menus.front()->OfferBackup([&engine] { return engine.recovery.Restore(engine.settings()); });
}

}  // namespace furrow
