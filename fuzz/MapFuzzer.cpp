// The level map (assets/maps/level.tmj, Tiled JSON): read into plain data, its tiles registered and
// the whole map built into a scene, as the main level does.
#include "FuzzInput.hpp"
#include "content/GameContent.hpp"
#include "content/LevelMapBuilder.hpp"
#include "content/TiledMap.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace furrow;
    static MemorySettingsStore store;
    static Engine engine(store, FuzzInput::GameAssets());
    static const std::string mapFolder = GameContent::AssetRoot() + "/maps";
    std::string error;
    const auto map = TiledMap::Parse(FuzzInput::Text(data, size), "level.tmj", error, mapFolder);
    if (!map) return 0;
    Assets assets;
    FuzzInput::AddGameSprites(assets);
    LevelMapBuilder::RegisterTiles(*map, assets);
    Scene scene(engine, "Map");
    std::vector<std::string> errors;
    LevelMapBuilder::Build(scene, *map, assets, errors);
    LevelMapBuilder::PlayerStart(*map);
    return 0;
}
