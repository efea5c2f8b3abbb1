#pragma once
// A grid map in the plain-text format of the public grid path-finding benchmarks: a header (type
// octile, height, width, map) and then one line of characters per row, row 0 at the top.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/Tilemap.hpp"

namespace furrow::Toolbox {

class MovingAiMap {
public:
    // The map, or none with the reason in `error`.
    static std::optional<MovingAiMap> Read(std::istream& in, std::string& error);
    static std::optional<MovingAiMap> Load(const std::string& path, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    // '.', 'G' and 'S' can be walked; '@', 'O', 'T' and 'W' cannot.
    bool IsPassable(int x, int row) const { return passable_[size_t(row) * size_t(width_) + size_t(x)] != 0; }
    bool Contains(int x, int row) const { return x >= 0 && row >= 0 && x < width_ && row < height_; }

    // Our cell for a column and a file row: our y points up, so the file's top row is the highest y.
    Cell ToCell(int x, int row) const { return {x, height_ - 1 - row, 0}; }
    // Sets `map` to the map's size with `blocked` on every cell that cannot be walked.
    void Fill(Tilemap& map, const Tile* blocked) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<char> passable_;
};

}  // namespace furrow::Toolbox
