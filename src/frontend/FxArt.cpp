#include "frontend/FxArt.hpp"

#include <cmath>

#include "frontend/BitmapPainter.hpp"

namespace furrow {

namespace {

// White, fading from the middle to nothing at the rim, in a few hard steps like the rest of the art.
Bitmap MakeGlow() {
    constexpr int kSize = 64;
    Bitmap b = BitmapPainter::Blank("fx/glow", kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (float(x) + 0.5f) / kSize * 2 - 1, dy = (float(y) + 0.5f) / kSize * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1) continue;
            const float level = std::floor((1 - d) * 6) / 6;  // six rings
            b.Set(x, y, BitmapPainter::Pack({1, 1, 1, level * level * 0.9f + 0.08f}));
        }
    return b;
}

// A drop falling down and to the left.
Bitmap MakeRain() {
    Bitmap b = BitmapPainter::Blank("fx/rain", 3, 8);
    for (int y = 0; y < 8; ++y)
        b.Set(2 - y * 3 / 8, y, BitmapPainter::Pack({0.75f, 0.85f, 1.0f, 0.35f + 0.06f * y}));
    return b;
}

Bitmap MakeSnow() {
    Bitmap b = BitmapPainter::Blank("fx/snow", 3, 3);
    const uint32_t white = BitmapPainter::Pack({1, 1, 1, 0.95f}),
                   soft = BitmapPainter::Pack({0.9f, 0.95f, 1, 0.5f});
    b.Set(1, 1, white);
    b.Set(0, 1, soft);
    b.Set(2, 1, soft);
    b.Set(1, 0, soft);
    b.Set(1, 2, soft);
    return b;
}

}  // namespace

FxArt::FxArt()
    : glow_(MakeGlow()),
      rain_(MakeRain()),
      snow_(MakeSnow()),
      glowKey_(TextureRef::NewKey()),
      rainKey_(TextureRef::NewKey()),
      snowKey_(TextureRef::NewKey()) {}

}  // namespace furrow
