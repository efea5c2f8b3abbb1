#pragma once
// The software renderer: draws a draw list into 32-bit pixels in memory (0xAARRGGBB), with its own
// blitters tuned for pixel art (most pixels are fully opaque or fully clear). The world is drawn at
// art size into a buffer, lit and then scaled onto the target in one pass.
//
// Colour is applied to each picture once, when it is copied in, rather than to every pixel of every
// frame: the global light's tint changes a few times a day and a light's colour hardly ever, so a
// picture is kept per tint it is drawn with.
//
// A frame is drawn in bands of screen rows side by side (BandWorkers): first every quad's picture is
// found or made, on the caller's thread; then each band draws the art rows of the world it shows into
// a buffer of its thread's own, scales them onto its rows and draws the screen's quads over them,
// touching nothing another band writes. The pixels are the same for any number of bands.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "frontend/BandWorkers.hpp"
#include "frontend/DrawList.hpp"
#include "frontend/PixelTarget.hpp"
#include "frontend/WorldScaler.hpp"

namespace furrow {

class Compositor {
public:
    explicit Compositor(int threads = BandWorkers::DefaultThreads());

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
        // Whether pixels `begin` to `end` - 1 of row `y` are all opaque (false without runs).
        bool Opaque(int y, int begin, int end) const;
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
    // A quad with its picture found: what a band draws.
    struct Op {
        const Quad* quad;
        const Texture* texture;  // none: a solid colour
        Color color;             // multiplies the picture's pixels (or is the solid colour)
        int top, bottom;         // the rows it may touch: top to bottom - 1
    };
    // What a thread draws its bands with: the art rows of the world a band shows, and scratch.
    struct BandBuffers {
        std::vector<uint32_t> world;
        std::vector<int> columns;
        WorldScaler::Scratch scaling;
    };

    const Texture* Find(const TextureRef& ref, uint32_t tint);
    // The picture tinted, its colour multiplied by its alpha, scaled to width × height: a glow that
    // only needs adding.
    const Texture* FindGlow(const TextureRef& ref, uint32_t tint, int width, int height);
    Texture* Lookup(const Key& key);
    // Finds (or makes) the pictures of `quads` drawn under `tint`, in order, into `ops`.
    void Prepare(const std::vector<Quad>& quads, Color tint, std::vector<Op>& ops);
    void DrawBand(const DrawList& list, const PixelTarget& screen, BandBuffers& buffers) const;
    static void Draw(const std::vector<Op>& ops, const PixelTarget& target, std::vector<int>& columns);
    static void DrawUpright(const Quad& q, const Texture* t, Color color, const PixelTarget& target,
                            std::vector<int>& columns);
    // Rows of a picture at its own size: only its runs are touched.
    static void DrawExact(const Texture& t, int u, int v, int x0, int y0, int x1, int y1,
                          const PixelTarget& target);
    static void DrawTransformed(const Quad& q, const Texture* t, Color color, const PixelTarget& target);
    static void FillRect(const Quad& q, Color color, const PixelTarget& target);
    static void Fill(const PixelTarget& target, uint32_t colour);
    void ForgetUnused();

    std::unordered_map<Key, Texture, KeyHash> textures_;
    Key lastKey_{0, 0, 0, 0};  // quads in a row mostly share one picture
    Texture* last_ = nullptr;
    std::vector<Op> worldOps_, lightOps_, screenOps_;
    bool scaled_ = false;  // this frame's world has room on the screen and is planned
    WorldScaler scaler_;
    BandWorkers workers_;
    std::vector<BandBuffers> buffers_;  // one for each thread
    uint64_t frame_ = 0;
};

}  // namespace furrow
