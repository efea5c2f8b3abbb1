#pragma once
// Everything the game is made of, wired together: the assets, the component classes that content
// may name, and the scenes.
#include <string>
#include <vector>

#include "platform/Assets.hpp"
#include "platform/ComponentRegistry.hpp"

namespace furrow {

class Engine;

class GameContent {
public:
    // The assets/ folder.
    static std::string AssetRoot();
    // The level map, a Tiled JSON map.
    static std::string LevelMapPath();
    // Loads the art, sounds and animations; false with a message per problem.
    static bool LoadAssets(Assets& assets, std::vector<std::string>& errors);
    // Every component class, engine and game, by name.
    static const ComponentRegistry& Components();
    // Registers the game's scenes with the engine.
    static void RegisterScenes(Engine& engine);
    // The scene the game starts in.
    static std::string FirstScene(const Engine& engine);
};

}  // namespace furrow
