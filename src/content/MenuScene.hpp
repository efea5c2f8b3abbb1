#pragma once
// Builds the "Menu" scene, the first one the game shows: the menu's buttons, dialogs and loading
// screen over a view of the farm (assets/scenes/menu.json), on the level map's own ground.
#include <string>
#include <vector>

namespace furrow {

class Engine;
class Scene;

class MenuScene {
public:
    static constexpr const char* kName = "Menu";
    static constexpr int kBuildIndex = 0;

    // Builds the menu into `scene`; every problem found in the data is added to `errors`.
    static void BuildInto(Scene& scene, const std::string& assetRoot, std::vector<std::string>& errors);
    // Registers the menu with the engine. Problems in the data are printed when it is built; what
    // loaded still shows.
    static void Register(Engine& engine);
    // When the save could not be read at start and its backup could, the menu shows its line and offers
    // the backup in the save's place.
    static void OfferTheBackup(Scene& scene);
};

}  // namespace furrow
