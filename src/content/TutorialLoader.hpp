#pragma once
// The first week's teaching (assets/data/tutorial.json): the narration of chosen days, given to the
// level manager's NarrationScript, and the gifts of the tutorial spots, given to the spot of the map
// each entry names. A gift's hint is a copy of the "TutorialHint" template under its spot, showing the
// gift's own picture over the spot, hidden until the spot arms it on its day.
//
//   {"narration": [{"day": 1, "text": "..."}],
//    "gifts": [{"spot": "FarmTutorial", "day": 1, "item": "TomatoSeeds"}]}
#include <string>
#include <vector>

namespace furrow {

class JsonDocument;
class Scene;
class SceneLoader;

class TutorialLoader {
public:
    static constexpr const char* kHintTemplate = "TutorialHint";

    // Reads the file; one that cannot be read or parsed is reported, and no day has narration or gifts.
    static void LoadFile(Scene& scene, const SceneLoader& loader, const std::string& path,
                         std::vector<std::string>& errors);
    // An entry without its day, words, spot or item, a spot the map does not have and an item the
    // catalogue does not have are reported with the file and line and left out; the rest still loads.
    static void Load(Scene& scene, const SceneLoader& loader, const JsonDocument& document,
                     std::vector<std::string>& errors);
};

}  // namespace furrow
