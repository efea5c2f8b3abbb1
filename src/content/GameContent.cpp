#include "content/GameContent.hpp"

#include <filesystem>

#include "content/PixelArtLoader.hpp"
#include "platform/Engine.hpp"

namespace furrow {

std::string GameContent::AssetRoot() {
    // Next to the working directory first, so an installed copy finds its own assets.
    if (std::filesystem::is_directory("assets/art")) return "assets";
    return std::string(FURROW_SOURCE_DIR) + "/assets";
}

bool GameContent::LoadAssets(Assets& assets, std::vector<std::string>& errors) {
    const PixelArtReport art = PixelArtLoader::LoadFolder(AssetRoot() + "/art", assets);
    errors.insert(errors.end(), art.errors.begin(), art.errors.end());
    return errors.empty();
}

const ComponentRegistry& GameContent::Components() {
    static const ComponentRegistry registry = [] {
        ComponentRegistry r = ComponentRegistry::WithEngineComponents();
        return r;
    }();
    return registry;
}

void GameContent::RegisterScenes(Engine& engine) { (void)engine; }

std::string GameContent::FirstScene(const Engine& engine) {
    for (const char* name : {"Menu", "MainLevel", "Demo"})
        if (engine.scenes.Has(name)) return name;
    return {};
}

}  // namespace furrow
