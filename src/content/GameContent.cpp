/*
 * Finds the assets folder, runs the content loaders over it and gathers their messages in one
 * list. The component registry is built on first use, from the engine's classes and then the table
 * of folder functions. FirstScene picks from the scenes the engine already holds, so
 * RegisterScenes has to run before it.
 */
#include "content/GameContent.hpp"

#include <array>
#include <filesystem>

#include "content/AnimationLibrary.hpp"
#include "content/DemoScene.hpp"
#include "content/LevelMapBuilder.hpp"
#include "content/MainLevelScene.hpp"
#include "content/LookMaterials.hpp"
#include "content/MenuScene.hpp"
#include "content/PixelArtLoader.hpp"
#include "content/SoundLibrary.hpp"
#include "items/ItemComponents.hpp"
#include "level/LevelComponents.hpp"
#include "objects/ObjectComponents.hpp"
#include "platform/Engine.hpp"
#include "player/PlayerComponents.hpp"
#include "presentation/PresentationComponents.hpp"
#include "save/SaveComponents.hpp"
#include "trade/TradeComponents.hpp"

namespace furrow {

namespace {

// Each folder of the game registers its own component classes; a new folder adds its line here.
constexpr std::array kFolderRegistrations{
    &LevelComponents::Register,
    &PlayerComponents::Register,
    &ObjectComponents::Register,
    &ItemComponents::Register,
    &PresentationComponents::Register,
    &SaveComponents::Register,
    &TradeComponents::Register,
};

}  // namespace

// The folder is looked for again on each call and "assets" is a relative path, so a change of
// working directory between calls can change the answer.
std::string GameContent::AssetRoot() {
    // Next to the working directory first, so an installed copy finds its own assets.
    if (std::filesystem::is_directory("assets/art")) return "assets";
    return std::string(FURROW_SOURCE_DIR) + "/assets";
}

std::string GameContent::LevelMapPath() {
    return AssetRoot() + "/maps/level.tmj";
}

// A failing step does not stop the later ones, so one run gathers the problems of them all. The
// result depends on the whole list: messages already in it at the call also make it false.
bool GameContent::LoadAssets(Assets& assets, std::vector<std::string>& errors) {
    const PixelArtReport art = PixelArtLoader::LoadFolder(AssetRoot() + "/art", assets);
    errors.insert(errors.end(), art.errors.begin(), art.errors.end());
    LookMaterials::Build(assets);
    SoundLibrary::AddClips(AssetRoot() + "/sounds", assets, errors);
    AnimationLibrary::LoadFolder(AssetRoot() + "/animations", assets, errors);
    std::string mapError;
    // The map is read here for its tiles, and if it fails to load its message joins the others.
    if (const auto map = TiledMap::Load(LevelMapPath(), mapError))
        LevelMapBuilder::RegisterTiles(*map, assets);
    else
        errors.push_back(mapError);
    return errors.empty();
}

const ComponentRegistry& GameContent::Components() {
    // A local static is initialised once, even with several threads calling, and the lambda lets
    // the registry be filled before it becomes const.
    static const ComponentRegistry registry = [] {
        ComponentRegistry r = ComponentRegistry::WithEngineComponents();
        for (const auto registerFolder : kFolderRegistrations) registerFolder(r);
        return r;
    }();
    return registry;
}

void GameContent::RegisterScenes(Engine& engine) {
    MenuScene::Register(engine);
    MainLevelScene::Register(engine);
    DemoScene::Register(engine);
}

std::string GameContent::FirstScene(const Engine& engine) {
    // The order is the preference: with "MainLevel" and "Demo" registered but no "Menu", the
    // answer is "MainLevel". With none of them it is an empty string.
    for (const char* name : {"Menu", "MainLevel", "Demo"})
        if (engine.scenes.Has(name)) return name;
    return {};
}

}  // namespace furrow
