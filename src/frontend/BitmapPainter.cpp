/*
 * Builds pictures pixel by pixel on the processor, with every channel clamped, rounded and packed
 * into eight bits. DrawSprite is the path through it: each target pixel picks one source pixel,
 * Multiply tints it, and Over lays it on what the target already holds.
 */
#include "frontend/BitmapPainter.hpp"

#include <algorithm>

namespace furrow {

namespace {
uint32_t Channel(float v) {
    return uint32_t(Clamp01(v) * 255.0f + 0.5f);
}
}  // namespace

// Negative sizes become 0, so the pixel count never wraps; every pixel starts as 0, fully clear.
Bitmap BitmapPainter::Blank(std::string name, int width, int height) {
    Bitmap b;
    b.name = std::move(name);
    b.width = std::max(width, 0);
    b.height = std::max(height, 0);
    b.pixels.assign(size_t(b.width) * size_t(b.height), 0);
    return b;
}

uint32_t BitmapPainter::Pack(Color c) {
    return Channel(c.r) << 24 | Channel(c.g) << 16 | Channel(c.b) << 8 | Channel(c.a);
}

uint32_t BitmapPainter::Multiply(uint32_t rgba, Color t) {
    // The default colour returns the pixel untouched, sparing the trip through floats.
    if (t == Color{}) return rgba;
    const float r = float(rgba >> 24) / 255.0f, g = float((rgba >> 16) & 255) / 255.0f;
    const float b = float((rgba >> 8) & 255) / 255.0f, a = float(rgba & 255) / 255.0f;
    return Pack({r * t.r, g * t.g, b * t.b, a * t.a});
}

uint32_t BitmapPainter::Over(uint32_t top, uint32_t bottom) {
    const uint32_t ta = top & 255;
    if (ta == 255 || (bottom & 255) == 0) return top;
    if (ta == 0) return bottom;
    const uint32_t ba = bottom & 255;
    // Straight alpha: out = top·a + bottom·ba·(1−a), divided by the result's alpha.
    const uint32_t outA = ta + ba * (255 - ta) / 255;
    uint32_t out = outA;
    for (int shift = 8; shift <= 24; shift += 8) {
        const uint32_t t = (top >> shift) & 255, b = (bottom >> shift) & 255;
        // Half-clear red 0xFF000080 over opaque blue 0x0000FFFF: outA is 255, red 255·128/255 =
        // 128, blue 127, giving 0x80007FFF.
        const uint32_t c = (t * ta + b * ba * (255 - ta) / 255) / std::max(outA, 1u);
        out |= std::min(c, 255u) << shift;
    }
    return out;
}

void BitmapPainter::DrawSprite(Bitmap& target, const Sprite& sprite, int x, int y, int w, int h, Color tint) {
    if (!sprite.bitmap || w <= 0 || h <= 0 || sprite.width <= 0 || sprite.height <= 0) return;
    const Bitmap& src = *sprite.bitmap;
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, target.width), y1 = std::min(y + h, target.height);
    for (int ty = y0; ty < y1; ++ty) {
        const int sy = sprite.y + (ty - y) * sprite.height / h;
        if (sy < 0 || sy >= src.height) continue;
        for (int tx = x0; tx < x1; ++tx) {
            // Counted from the unclipped x, so cutting at the edge doesn't shift the picture: 8
            // source pixels over w = 16 show each column twice.
            const int sx = sprite.x + (tx - x) * sprite.width / w;
            if (sx < 0 || sx >= src.width) continue;
            const uint32_t p = Multiply(src.At(sx, sy), tint);
            if ((p & 255) == 0) continue;
            target.Set(tx, ty, Over(p, target.At(tx, ty)));
        }
    }
}

}  // namespace furrow
