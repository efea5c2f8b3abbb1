#include "content/GameContent.hpp"

#include <filesystem>

#include "content/AnimationLibrary.hpp"
#include "content/DemoScene.hpp"
#include "content/LevelMapBuilder.hpp"
#include "content/MainLevelScene.hpp"
#include "content/PixelArtLoader.hpp"
#include "content/SoundSynth.hpp"
#include "items/InventoryFullReminder.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/InventoryItemDescriptionText.hpp"
#include "items/LMSItems.hpp"
#include "items/UIMasterScript.hpp"
#include "level/LMSSave.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Engine.hpp"
#include "player/CameraBoundsSetter.hpp"
#include "player/CameraZoomScript.hpp"
#include "player/InputManager.hpp"
#include "player/PlayerScript.hpp"
#include "presentation/VibrateDynamicScript.hpp"

namespace furrow {

std::string GameContent::AssetRoot() {
    // Next to the working directory first, so an installed copy finds its own assets.
    if (std::filesystem::is_directory("assets/art")) return "assets";
    return std::string(FURROW_SOURCE_DIR) + "/assets";
}

std::string GameContent::LevelMapPath() {
    return AssetRoot() + "/maps/level.tmj";
}

bool GameContent::LoadAssets(Assets& assets, std::vector<std::string>& errors) {
    const PixelArtReport art = PixelArtLoader::LoadFolder(AssetRoot() + "/art", assets);
    errors.insert(errors.end(), art.errors.begin(), art.errors.end());
    SoundSynth::AddClips(assets);
    AnimationLibrary::LoadFolder(AssetRoot() + "/animations", assets, errors);
    std::string mapError;
    if (const auto map = TiledMap::Load(LevelMapPath(), mapError))
        LevelMapBuilder::RegisterTiles(*map, assets);
    else
        errors.push_back(mapError);
    return errors.empty();
}

const ComponentRegistry& GameContent::Components() {
    static const ComponentRegistry registry = [] {
        ComponentRegistry r = ComponentRegistry::WithEngineComponents();
        r.Add<LevelManagerScript>();
        r.Add<LMSSave>();
        r.Add<LMSItems>();
        r.Add<InventoryItemDescription>();
        r.Add<InventoryItemDescriptionText>();
        r.Add<InventoryFullReminder>();
        r.Add<PlayerScript>();
        r.Add<InputManager>();
        r.Add<CameraZoomScript>();
        r.Add<CameraBoundsSetter>();
        r.Add<VibrateDynamicScript>();
        r.Add<UIMasterScript>();
        return r;
    }();
    return registry;
}

void GameContent::RegisterScenes(Engine& engine) {
    MainLevelScene::Register(engine);
    DemoScene::Register(engine);
}

std::string GameContent::FirstScene(const Engine& engine) {
    for (const char* name : {"Menu", "MainLevel", "Demo"})
        if (engine.scenes.Has(name)) return name;
    return {};
}

}  // namespace furrow
