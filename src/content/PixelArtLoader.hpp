#pragma once
// Reads the game's text pixel art (.pxa files, described in assets/art/README.md) into the asset
// tables: every file becomes one atlas bitmap named "pxa/<file stem>" and one sprite per picture.
#include <string>
#include <vector>

#include "platform/Assets.hpp"

namespace furrow {

// What a load did: every problem found ("file:line: message") and how much was added.
struct PixelArtReport {
    std::vector<std::string> errors;
    int files = 0;    // files that loaded without an error
    int sprites = 0;  // sprites added
    bool Ok() const { return errors.empty(); }
    // All errors, one per line.
    std::string ErrorText() const;
};

class PixelArtLoader {
public:
    // Loads every .pxa file of the folder in name order. A file with an error adds nothing and is
    // named in the report; the other files still load.
    static PixelArtReport LoadFolder(const std::string& folder, Assets& assets);
    // Loads one file; its includes are looked up in the file's own folder.
    static PixelArtReport LoadFile(const std::string& path, Assets& assets);
    // Loads `text` as if it were the file `fileName` (used in messages and for the atlas name);
    // includes are looked up in `includeFolder`.
    static PixelArtReport LoadText(const std::string& fileName, const std::string& text,
                                   const std::string& includeFolder, Assets& assets);
};

}  // namespace furrow
