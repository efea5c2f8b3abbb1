#pragma once
// Reads animation data (assets/animations/*.json) into animator controllers and clips.
// A controller lists its states in priority order; a state names an animator boolean (or none, for
// the fallback) and a clip whose frames are the sprites "<clip>/<direction>/<n>", one state per
// facing direction, chosen by the controller's integer parameter.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Assets.hpp"

namespace furrow {

class AnimationLibrary {
public:
    // Loads every .json file of the folder; problems are added to `errors` as "file: problem".
    static void LoadFolder(const std::string& folder, Assets& assets, std::vector<std::string>& errors);
    static void Load(const nlohmann::json& document, const std::string& source, Assets& assets,
                     std::vector<std::string>& errors);
};

}  // namespace furrow
