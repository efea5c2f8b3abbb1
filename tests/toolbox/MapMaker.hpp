#pragma once
// Small generated tile maps for the search tests: random scatter, mazes, open ground with a few walls.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/Random.hpp"
#include "platform/Tilemap.hpp"

namespace furrow::Toolbox::Testing {

inline const Tile kWall{"Wall"};

// Blocks the cells of a w x h map (cells from `origin`) given as a picture: '#' blocked, anything else
// free; the first line is the top row (highest y).
inline void Draw(Tilemap& map, const std::vector<const char*>& rows, Cell origin = {0, 0, 0}) {
    const int h = int(rows.size()), w = h ? int(std::char_traits<char>::length(rows[0])) : 0;
    map.SetBounds({origin, {w, h, 1}});
    for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x)
            if (rows[size_t(r)][x] == '#') map.SetTile(origin + Cell{x, h - 1 - r, 0}, &kWall);
}

inline void Scatter(Tilemap& map, Random& random, float density) {
    const BoundsInt b = map.cellBounds();
    for (int z = 0; z < b.size.z; ++z)
        for (int y = 0; y < b.size.y; ++y)
            for (int x = 0; x < b.size.x; ++x)
                if (random.Value() < density) map.SetTile(b.position + Cell{x, y, z}, &kWall);
}

// A maze carved by a random depth-first walk on a lattice of corridor cells `step` apart; walls one cell
// thick, corridors step - 1 cells wide.
inline void Maze(Tilemap& map, Random& random, int step) {
    const BoundsInt b = map.cellBounds();
    for (int y = 0; y < b.size.y; ++y)
        for (int x = 0; x < b.size.x; ++x) map.SetTile(b.position + Cell{x, y, 0}, &kWall);
    const int cw = (b.size.x - 1) / step, ch = (b.size.y - 1) / step;
    if (cw <= 0 || ch <= 0) return;
    auto clearBox = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) map.SetTile(b.position + Cell{x, y, 0}, nullptr);
    };
    std::vector<char> seen(size_t(cw * ch), 0);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    seen[0] = 1;
    clearBox(1, 1, step - 1, step - 1);
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        int options[4], n = 0;
        for (int k = 0; k < 4; ++k) {
            const int nx = cx + dx[k], ny = cy + dy[k];
            if (nx >= 0 && ny >= 0 && nx < cw && ny < ch && !seen[size_t(ny * cw + nx)]) options[n++] = k;
        }
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        const int k = options[random.Range(0, n)];
        const int nx = cx + dx[k], ny = cy + dy[k];
        seen[size_t(ny * cw + nx)] = 1;
        clearBox(1 + std::min(cx, nx) * step, 1 + std::min(cy, ny) * step, std::max(cx, nx) * step + step - 1,
                 std::max(cy, ny) * step + step - 1);
        stack.emplace_back(nx, ny);
    }
}

// Open ground with a few straight walls, some with gaps.
inline void Walls(Tilemap& map, Random& random, int count) {
    const BoundsInt b = map.cellBounds();
    for (int i = 0; i < count; ++i) {
        const bool vertical = random.Range(0, 2) == 0;
        const int length = random.Range(1, std::max(2, (vertical ? b.size.y : b.size.x)));
        const int x0 = random.Range(0, b.size.x), y0 = random.Range(0, b.size.y);
        const int gap = random.Range(-1, length);
        for (int t = 0; t < length; ++t) {
            if (t == gap) continue;
            const Cell c = b.position + (vertical ? Cell{x0, y0 + t, 0} : Cell{x0 + t, y0, 0});
            if (b.Contains(c)) map.SetTile(c, &kWall);
        }
    }
}

inline Cell RandomCell(Random& random, const BoundsInt& b, int margin = 0) {
    return b.position + Cell{random.Range(-margin, b.size.x + margin),
                             random.Range(-margin, b.size.y + margin), random.Range(0, b.size.z)};
}

}  // namespace furrow::Toolbox::Testing
