#pragma once
// What the fuzz targets share around the loader each one drives: the input as text, a scratch file of
// this process, and the game's own art loaded once, so that fuzzed content naming the game's sprites
// reaches the code that uses them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Assets.hpp"

namespace furrow {

class FuzzInput {
public:
    static std::string Text(const uint8_t* data, size_t size);
    // A file named `name` in this process's own scratch folder (in memory where /dev/shm exists).
    static std::string ScratchPath(const std::string& name);
    // The game's art, sounds, animations and tiles, loaded on first use and kept for the run.
    static const Assets& GameAssets();
    // Adds every sprite of the game's art to `assets`, which a target makes anew for each input so
    // that what one input loads never changes how the next one runs.
    static void AddGameSprites(Assets& assets);
};

}  // namespace furrow
