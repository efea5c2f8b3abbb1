#pragma once
// The software renderer: draws a draw list into 32-bit pixels in memory (0xAARRGGBB), with its own
// blitters tuned for pixel art (most pixels are fully opaque or fully clear). The world is drawn at
// art size into a buffer, tinted, lit and then scaled onto the target in one pass.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "frontend/DrawList.hpp"

namespace furrow {

struct PixelTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0;  // pixels from one row to the next
    int width = 0;
    int height = 0;

    uint32_t* Row(int y) const { return pixels + ptrdiff_t(y) * pitch; }
};

class Compositor {
public:
    void Render(const DrawList& list, const PixelTarget& target);

    size_t textureCount() const { return textures_.size(); }

private:
    struct Texture {
        int width = 0, height = 0;
        std::vector<uint32_t> argb;
        bool opaque = false;
        uint64_t lastUsed = 0;
    };
    struct Modulate;

    const Texture* Find(const TextureRef& ref);
    void DrawQuads(const std::vector<Quad>& quads, const PixelTarget& target);
    void DrawUpright(const Quad& q, const Texture* t, const PixelTarget& target);
    void DrawTransformed(const Quad& q, const Texture* t, const PixelTarget& target);
    static void FillRect(const Quad& q, const PixelTarget& target);
    static void Tint(const PixelTarget& world, Color tint);
    void ScaleOnto(const DrawList& list, const PixelTarget& world, const PixelTarget& target);
    void ForgetUnused();

    std::unordered_map<uint64_t, Texture> textures_;
    std::vector<uint32_t> world_;
    std::vector<int> columns_;
    uint64_t frame_ = 0;
};

}  // namespace furrow
