#pragma once
// 32-bit pixels in memory (0xAARRGGBB) that the software renderer draws into: rows `top` to
// `height` - 1 of a picture `width` pixels wide. A band of a bigger picture keeps that picture's row
// numbers, so what is drawn into it lands where it would in the whole.
#include <cstddef>
#include <cstdint>

namespace furrow {

struct PixelTarget {
    uint32_t* pixels = nullptr;  // row `top`'s first pixel
    int pitch = 0;               // pixels from one row to the next
    int width = 0;
    int height = 0;  // the row after the last
    int top = 0;

    uint32_t* Row(int y) const { return pixels + ptrdiff_t(y - top) * pitch; }
    // Rows `from` to `to` - 1 of this target (which must hold them).
    PixelTarget Band(int from, int to) const { return {Row(from), pitch, width, to, from}; }
};

}  // namespace furrow
