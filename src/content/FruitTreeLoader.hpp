#pragma once
// Gives the level's fruit trees their kind's data from the fruit-tree list
// (assets/data/fruittrees.json): the map names only each tree's kind (FruitTreesScript.fruitTreeName),
// the list gives its season, its blossom band, its yield, its four pictures and its fruit. An entry's
// keys are FruitTreesScript fields, except "fruitDrop", which names a catalogue item. Runs after the
// item templates are in, before the creation steps, so each tree rolls its blossom with its data.
#include <string>
#include <vector>

namespace furrow {

class JsonDocument;
class Scene;
class SceneLoader;

class FruitTreeLoader {
public:
    // A shake gives at least one fruit and at most this many; a yield outside is reported and read as 1.
    static constexpr int kMostFruit = 99;

    // Reads the list; a file that cannot be read or parsed is reported in `errors`, and the trees then
    // keep their template's values (they never blossom).
    static void LoadFile(Scene& scene, const SceneLoader& loader, const std::string& path,
                         std::vector<std::string>& errors);
    // Sets every fruit tree of the scene from the entry of its kind. A tree whose kind has no entry,
    // an entry without a name or listed twice, an unknown key, a value of the wrong shape or an item
    // that is not in the catalogue is reported with the file and line; the rest still loads.
    static void Load(Scene& scene, const SceneLoader& loader, const JsonDocument& list,
                     std::vector<std::string>& errors);
};

}  // namespace furrow
