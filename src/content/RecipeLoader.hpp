#pragma once
// Gives the placed cauldron and brewing barrel templates their recipes from the recipe list
// (assets/data/recipes.json): for each kind of equipment (its "typeOfCraftingObject"), the journal
// names it takes, what each becomes and the game minutes each takes, and the inventory item it is
// picked up as. Items are named as the catalogue names them. Runs after the item templates are in,
// before any equipment is made from the templates, so the save's equipment finds its recipes.
#include <string>
#include <vector>

namespace furrow {

class JsonDocument;
class Scene;
class SceneLoader;

class RecipeLoader {
public:
    // Reads the list; a file that cannot be read or parsed is reported in `errors`, and the equipment
    // then takes nothing.
    static void LoadFile(Scene& scene, const SceneLoader& loader, const std::string& path,
                         std::vector<std::string>& errors);
    // Sets every equipment template of the scene (a template carrying CraftingObjectScript) from the
    // entry of its kind. An entry without a kind,
    // listed twice or with no template of its kind, a template whose kind has no entry, an unknown key,
    // a value of the wrong shape, an item not in the catalogue, a negative time or lists of different
    // lengths are reported with the file and line; the rest still loads. Inputs past the shortest of the
    // three lists are dropped, so a loaded input always has its product and its time.
    static void Load(Scene& scene, const SceneLoader& loader, const JsonDocument& list,
                     std::vector<std::string>& errors);
};

}  // namespace furrow
