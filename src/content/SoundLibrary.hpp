#pragma once
// The game's sounds, from the files of assets/sounds/: effects and ambience are rendered at once
// (they are short), music tracks get their length at once and their samples from a ClipRender each
// (a worker thread, or slices of frames where there are no threads), so start-up never waits for the
// music and a frame never does.
#include <string>
#include <vector>

#include "content/SoundFileReader.hpp"
#include "platform/Assets.hpp"

namespace furrow {

class SoundLibrary {
public:
    // Reads the folder and adds every sound it describes; false with "FILE:LINE: problem" entries
    // in `errors` when a file is wrong (the sounds that could be read are still added).
    static bool AddClips(const std::string& folder, Assets& assets, std::vector<std::string>& errors);
    // Adds the sounds of a book already read.
    static void AddClips(const SoundBook& book, Assets& assets);
};

}  // namespace furrow
