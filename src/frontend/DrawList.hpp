#pragma once
// One frame as plain data: what to draw, in order, with no window types in it. The scene drawer
// fills it from the scene; a render backend turns it into pixels.
//
// The world is drawn at its art's own pixel size (16 pixels per world unit) into a buffer, which is
// then scaled up onto the screen so that every art pixel is the same size: at a whole zoom each is a
// square of whole screen pixels, between whole zooms a screen pixel on an edge between two art pixels
// mixes them by how much of it each covers. The UI is drawn afterwards in screen pixels.
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/Bitmap.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Math.hpp"

namespace furrow {

// A picture a quad samples. Backends keep their copy of it (a texture) by `key`: the same key
// always means the same pixels, so a changed picture gets a new key.
struct TextureRef {
    uint64_t key = 0;  // 0: no picture, the quad is a plain colour
    const Bitmap* bitmap = nullptr;

    bool IsSolid() const { return bitmap == nullptr; }
    // A key for a picture made at run time (odd, so it never equals a bitmap's address).
    static uint64_t NewKey() {
        static std::atomic<uint64_t> next{0};
        return (++next << 1) | 1;
    }
    // The key of a bitmap that lives as long as the assets.
    static TextureRef ForAsset(const Bitmap* bitmap) { return {reinterpret_cast<uint64_t>(bitmap), bitmap}; }
};

enum class Blend : uint8_t { Alpha, Add };

// A textured or plain four-cornered shape. Corners go top-left, top-right, bottom-right,
// bottom-left on the target; the source rectangle is in bitmap pixels (u1 < u0 mirrors).
struct Quad {
    TextureRef texture;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    Vector2 corners[4];
    Color color{};  // multiplies the picture
    Blend blend = Blend::Alpha;
    bool upright = true;  // an unrotated rectangle with whole-pixel corners

    // An upright rectangle from (x0, y0) to (x1, y1).
    static Quad Rect(const TextureRef& texture, float x0, float y0, float x1, float y1, Color color) {
        Quad q;
        q.texture = texture;
        q.corners[0] = {x0, y0};
        q.corners[1] = {x1, y0};
        q.corners[2] = {x1, y1};
        q.corners[3] = {x0, y1};
        q.color = color;
        if (texture.bitmap) {
            q.u1 = float(texture.bitmap->width);
            q.v1 = float(texture.bitmap->height);
        }
        return q;
    }
    Quad& Source(float x0, float y0, float x1, float y1) {
        u0 = x0, v0 = y0, u1 = x1, v1 = y1;
        return *this;
    }
};

struct DrawList {
    int screenWidth = 0;
    int screenHeight = 0;
    Color background{0, 0, 0, 1};

    // The world buffer, in art pixels, and where it lands on the screen (it may reach past the edges
    // so the view scrolls by screen pixels, not art pixels).
    int worldWidth = 0;
    int worldHeight = 0;
    furrow::Rect worldOnScreen{};
    std::vector<Quad> world;   // sorted: tile layers and sprites by layer and order, then weather
    Color tint{1, 1, 1, 1};    // the global light, multiplied over the world
    std::vector<Quad> lights;  // glows added after the tint, so they shine through the night
    std::vector<Quad> screen;  // the UI in screen pixels, in drawing order

    bool HasWorld() const { return worldWidth > 0 && worldHeight > 0; }
    void Clear() {
        world.clear();
        lights.clear();
        screen.clear();
        worldWidth = worldHeight = 0;
        tint = {1, 1, 1, 1};
    }
};

}  // namespace furrow
