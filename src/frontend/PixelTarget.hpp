#pragma once
// 32-bit pixels in memory (0xAARRGGBB) that the software renderer draws into.
#include <cstddef>
#include <cstdint>

namespace furrow {

struct PixelTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0;  // pixels from one row to the next
    int width = 0;
    int height = 0;

    uint32_t* Row(int y) const { return pixels + ptrdiff_t(y) * pitch; }
};

}  // namespace furrow
