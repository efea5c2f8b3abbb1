#pragma once
// The software renderer: draws a draw list into 32-bit pixels in memory (0xAARRGGBB), with its own
// blitters tuned for pixel art (most pixels are fully opaque or fully clear). The world is drawn at
// art size into a buffer, lit and then scaled onto the target in one pass.
//
// Colour is applied to each picture once, when it is copied in, rather than to every pixel of every
// frame: the global light's tint changes a few times a day and a light's colour hardly ever, so a
// picture is kept per tint it is drawn with.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "frontend/DrawList.hpp"
#include "frontend/PixelTarget.hpp"
#include "frontend/WorldScaler.hpp"

namespace furrow {

class Compositor {
public:
    void Render(const DrawList& list, const PixelTarget& target);

    size_t textureCount() const { return textures_.size(); }

private:
    // A stretch of a picture's row that is not clear: copied when wholly opaque, else blended.
    struct Run {
        int begin, end;
        bool opaque;
    };
    struct Texture {
        int width = 0, height = 0;
        std::vector<uint32_t> argb;
        std::vector<Run> runs;          // every row's, in order (pictures drawn at their own size)
        std::vector<uint32_t> rowRuns;  // where each row's runs start in `runs`, and where the last ends
        uint64_t lastUsed = 0;

        // Finds the runs; most of a tile layer's chunk or a sprite's corners are clear.
        void FindRuns();
    };
    struct Key {
        uint64_t texture;
        uint32_t tint;      // 0xAARRGGBB multiplied into every pixel
        int32_t width = 0;  // a light's glow is kept at the size it is drawn, ready to add
        int32_t height = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept {
            return size_t(k.texture * 0x9E3779B97F4A7C15ull ^ k.tint ^ uint64_t(k.width) << 40 ^
                          uint64_t(k.height) << 20);
        }
    };
    struct Modulate;

    const Texture* Find(const TextureRef& ref, uint32_t tint);
    // The picture tinted, its colour multiplied by its alpha, scaled to width × height: a glow that
    // only needs adding.
    const Texture* FindGlow(const TextureRef& ref, uint32_t tint, int width, int height);
    Texture* Lookup(const Key& key);
    void DrawQuads(const std::vector<Quad>& quads, const PixelTarget& target, Color tint);
    void DrawUpright(const Quad& q, const Texture* t, Color color, const PixelTarget& target);
    // Rows of a picture at its own size: only its runs are touched.
    static void DrawExact(const Texture& t, int u, int v, int x0, int y0, int x1, int y1,
                          const PixelTarget& target);
    void DrawTransformed(const Quad& q, const Texture* t, Color color, const PixelTarget& target);
    static void FillRect(const Quad& q, const PixelTarget& target);
    void ScaleOnto(const DrawList& list, const PixelTarget& world, const PixelTarget& target);
    void ForgetUnused();

    std::unordered_map<Key, Texture, KeyHash> textures_;
    Key lastKey_{0, 0, 0, 0};  // quads in a row mostly share one picture
    Texture* last_ = nullptr;
    std::vector<uint32_t> world_;
    std::vector<int> columns_;
    WorldScaler scaler_;
    uint64_t frame_ = 0;
};

}  // namespace furrow
