// The level map (assets/maps/level.tmj, Tiled JSON): read into plain data, its tiles registered and
// the whole map built into a scene with the game's map object templates, as the main level does.
#include "FuzzInput.hpp"
#include "content/GameContent.hpp"
#include "content/LevelMapBuilder.hpp"
#include "content/TiledMap.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/TextFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace furrow;
    static MemorySettingsStore store;
    static Engine engine(store, FuzzInput::GameAssets());
    static const std::string mapFolder = GameContent::AssetRoot() + "/maps";
    static const nlohmann::json templateFile = [] {
        nlohmann::json document;
        std::string problem;
        TextFile::ReadJson(GameContent::AssetRoot() + "/scenes/mapobjects.json", document, problem);
        return document;
    }();
    std::string error;
    const auto map = TiledMap::Parse(FuzzInput::Text(data, size), "level.tmj", error, mapFolder);
    if (!map) return 0;
    Assets assets;
    FuzzInput::AddGameSprites(assets);
    LevelMapBuilder::RegisterTiles(*map, assets);
    Scene scene(engine, "Map");
    SceneLoader templates(scene, assets, GameContent::Components());
    templates.Add(templateFile, "mapobjects.json");
    templates.Finish();
    std::vector<std::string> errors;
    LevelMapBuilder::Build(
        scene, *map, "level.tmj", assets,
        [&templates](const std::string& path) { return templates.Resolve(path); }, errors);
    LevelMapBuilder::PlayerStart(*map);
    return 0;
}
