#pragma once
// An image in memory: 32-bit pixels, row by row from the top-left.
#include <cstdint>
#include <string>
#include <vector>

namespace furrow {

struct Bitmap {
    std::string name;
    int width = 0;
    int height = 0;
    // 0xRRGGBBAA per pixel.
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    void Set(int x, int y, uint32_t rgba) { pixels[size_t(y) * size_t(width) + size_t(x)] = rgba; }
};

}  // namespace furrow
