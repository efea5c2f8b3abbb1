#pragma once
// Small drawing steps on bitmaps in memory (0xRRGGBBAA), used to build pictures ahead of time:
// tile-layer chunks and the weather and light shapes.
#include "platform/Bitmap.hpp"
#include "platform/Math.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

class BitmapPainter {
public:
    // An empty (transparent) bitmap.
    static Bitmap Blank(std::string name, int width, int height);
    // Draws the sprite scaled to a w × h rectangle at (x, y) (top-left, may be partly outside),
    // nearest pixel, tinted, over what is there.
    static void DrawSprite(Bitmap& target, const Sprite& sprite, int x, int y, int w, int h, Color tint);
    // `top` over `bottom`, both 0xRRGGBBAA with straight alpha.
    static uint32_t Over(uint32_t top, uint32_t bottom);
    static uint32_t Multiply(uint32_t rgba, Color tint);
    static uint32_t Pack(Color c);
};

}  // namespace furrow
