#pragma once
// Reads animation data (assets/animations/*.json) into animator controllers and clips.
// A controller lists its states in priority order; a state names an animator boolean (or none, for
// the fallback) and a clip whose frames are the sprites "<clip>/<direction>/<n>", one state per
// facing direction, chosen by the controller's integer parameter.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Assets.hpp"
#include "platform/JsonDocument.hpp"

namespace furrow {

class AnimationLibrary {
public:
    // Loads every .json file of the folder; problems are added to `errors` as "file:line: problem".
    static void LoadFolder(const std::string& folder, Assets& assets, std::vector<std::string>& errors);
    // Loads animation text named `source` in messages.
    static void LoadText(std::string_view text, const std::string& source, Assets& assets,
                         std::vector<std::string>& errors);
    static void Load(const JsonDocument& document, Assets& assets, std::vector<std::string>& errors);
};

}  // namespace furrow
