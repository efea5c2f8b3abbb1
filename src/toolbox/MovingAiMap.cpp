/*
 * Parses a text grid map and stamps it into a tile map. Load opens a file and passes its stream to
 * Read, which takes the header first because its width and height decide how many rows and
 * characters are accepted. A fault ends the parse with a message in `error` and no map. Fill then
 * sets a tile on each blocked cell.
 */
#include "toolbox/MovingAiMap.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace furrow::Toolbox {

namespace {

// At 32768 a side, a full map has at most 2^30 cells, a count that still fits an int.
constexpr long kMaxSide = 1 << 15;

// -1 for a character the format does not know.
int Passability(char c) {
    switch (c) {
        case '.':
        case 'G':
        case 'S':
            return 1;
        case '@':
        case 'O':
        case 'T':
        case 'W':
            return 0;
        default:
            return -1;
    }
}

// getline removes only the newline, so rows ending in "\r\n" would otherwise be one character too
// long for the width check.
void StripCarriageReturn(std::string& line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

// Reads "type octile", "height H", "width W" in any order up to the "map" line.
bool ReadHeader(std::istream& in, long& width, long& height, int& lineNumber, std::string& error) {
    std::string line;
    bool typeSeen = false;
    while (std::getline(in, line)) {
        ++lineNumber;
        StripCarriageReturn(line);
        std::istringstream words(line);
        std::string key, value, rest;
        // A word that is not there leaves its string empty, so a non-empty `rest` means the line
        // has a third word.
        words >> key >> value >> rest;
        if (key.empty()) continue;
        if (key == "map" && value.empty()) {
            // Both sides start at 0 in Read, so 0 here means that the key has not been seen.
            if (!typeSeen || width <= 0 || height <= 0) {
                error = "the header needs 'type octile', 'height' and 'width' before 'map'";
                return false;
            }
            return true;
        }
        if (value.empty() || !rest.empty()) {
            error =
                "line " + std::to_string(lineNumber) + ": expected a key and one value, got '" + line + "'";
            return false;
        }
        if (key == "type") {
            if (value != "octile") {
                error = "map type '" + value + "' is not supported (only octile)";
                return false;
            }
            typeSeen = true;
        } else if (key == "height" || key == "width") {
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            // "12x" stops at the x and is refused. A number too large for a long comes back as the
            // largest long and fails the range check.
            if (*end != '\0' || n <= 0 || n > kMaxSide) {
                error = "line " + std::to_string(lineNumber) + ": " + key +
                        " must be a whole number from 1 to " + std::to_string(kMaxSide);
                return false;
            }
            (key == "height" ? height : width) = n;
        } else {
            error = "line " + std::to_string(lineNumber) + ": unknown header key '" + key + "'";
            return false;
        }
    }
    error = "the file ends before the 'map' line";
    return false;
}

}  // namespace

std::optional<MovingAiMap> MovingAiMap::Read(std::istream& in, std::string& error) {
    long width = 0, height = 0;
    int lineNumber = 0;
    if (!ReadHeader(in, width, height, lineNumber, error)) return std::nullopt;
    MovingAiMap map;
    map.width_ = int(width);
    map.height_ = int(height);
    // No reserve from the header alone: a short file claiming a huge map would allocate for it first.
    std::string line;
    // Exactly `height` rows are read; text after them is ignored. Unlike in the header, a blank
    // line is not skipped here and fails the width check.
    for (long row = 0; row < height; ++row) {
        if (!std::getline(in, line)) {
            error = "the map has " + std::to_string(row) + " rows; the header says " + std::to_string(height);
            return std::nullopt;
        }
        ++lineNumber;
        StripCarriageReturn(line);
        if (long(line.size()) != width) {
            error = "line " + std::to_string(lineNumber) + ": " + std::to_string(line.size()) +
                    " characters; the header says " + std::to_string(width);
            return std::nullopt;
        }
        for (size_t x = 0; x < line.size(); ++x) {
            const int p = Passability(line[x]);
            if (p < 0) {
                error = "line " + std::to_string(lineNumber) + ", column " + std::to_string(x + 1) +
                        ": unknown terrain '" + std::string(1, line[x]) + "'";
                return std::nullopt;
            }
            // Cells are appended row by row, so with width 4, column 2 of row 1 is at index 1 * 4
            // + 2 = 6.
            map.passable_.push_back(char(p));
        }
    }
    return map;
}

std::optional<MovingAiMap> MovingAiMap::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    auto map = Read(in, error);
    // Read sees only a stream, so the path is put in front of its message here.
    if (!map) error = path + ": " + error;
    return map;
}

void MovingAiMap::Fill(Tilemap& map, const Tile* blocked) const {
    map.SetBounds({{0, 0, 0}, {width_, height_, 1}});
    map.ClearAllTiles();
    // Only blocked cells get a tile; passable ones stay as the clearing left them.
    for (int row = 0; row < height_; ++row)
        for (int x = 0; x < width_; ++x)
            if (!IsPassable(x, row)) map.SetTile(ToCell(x, row), blocked);
}

}  // namespace furrow::Toolbox
