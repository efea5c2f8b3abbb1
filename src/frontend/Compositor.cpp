#include "frontend/Compositor.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace furrow {

namespace {

constexpr uint64_t kForgetAfter = 120;  // frames a picture may go unused before its copy is dropped

uint32_t Level(float v) { return uint32_t(Clamp01(v) * 256.0f + 0.5f); }  // 0..256

uint32_t Argb(Color c) {
    auto ch = [](float v) { return uint32_t(Clamp01(v) * 255.0f + 0.5f); };
    return ch(c.a) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

// `s` over `d` with alpha `a` (0..255); the result is opaque, as every target here is.
inline uint32_t Over(uint32_t s, uint32_t d, uint32_t a) {
    const uint32_t k = a + (a >> 7), j = 256 - k;
    const uint32_t rb = (((s & 0xFF00FFu) * k + (d & 0xFF00FFu) * j) >> 8) & 0xFF00FFu;
    const uint32_t g = (((s & 0x00FF00u) * k + (d & 0x00FF00u) * j) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

// `d` brightened by `s` scaled by `a` (0..255).
inline uint32_t Add(uint32_t s, uint32_t d, uint32_t a) {
    const uint32_t k = a + (a >> 7);
    const uint32_t r = std::min(255u, ((d >> 16) & 255) + ((((s >> 16) & 255) * k) >> 8));
    const uint32_t g = std::min(255u, ((d >> 8) & 255) + ((((s >> 8) & 255) * k) >> 8));
    const uint32_t b = std::min(255u, (d & 255) + (((s & 255) * k) >> 8));
    return 0xFF000000u | r << 16 | g << 8 | b;
}

int Round(float v) { return int(std::lround(v)); }

}  // namespace

// A colour that multiplies a picture, as 0..256 levels.
struct Compositor::Modulate {
    uint32_t r, g, b, a;
    bool identity;

    explicit Modulate(Color c)
        : r(Level(c.r)), g(Level(c.g)), b(Level(c.b)), a(Level(c.a)), identity(r == 256 && g == 256 && b == 256 && a == 256) {}

    uint32_t Apply(uint32_t p) const {
        if (identity) return p;
        return ((p >> 24) * a >> 8) << 24 | ((((p >> 16) & 255) * r) >> 8) << 16 | ((((p >> 8) & 255) * g) >> 8) << 8 |
               (((p & 255) * b) >> 8);
    }
};

const Compositor::Texture* Compositor::Find(const TextureRef& ref) {
    auto it = textures_.find(ref.key);
    if (it == textures_.end()) {
        const Bitmap& b = *ref.bitmap;
        Texture t;
        t.width = b.width;
        t.height = b.height;
        t.argb.resize(b.pixels.size());
        t.opaque = true;
        for (size_t i = 0; i < b.pixels.size(); ++i) {
            const uint32_t p = b.pixels[i];
            t.argb[i] = p >> 8 | (p & 255) << 24;
            t.opaque = t.opaque && (p & 255) == 255;
        }
        it = textures_.emplace(ref.key, std::move(t)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.width > 0 && it->second.height > 0 ? &it->second : nullptr;
}

void Compositor::FillRect(const Quad& q, const PixelTarget& target) {
    const int x0 = std::max(Round(q.corners[0].x), 0), y0 = std::max(Round(q.corners[0].y), 0);
    const int x1 = std::min(Round(q.corners[2].x), target.width), y1 = std::min(Round(q.corners[2].y), target.height);
    const uint32_t c = Argb(q.color), a = c >> 24;
    if (x0 >= x1 || y0 >= y1 || a == 0) return;
    for (int y = y0; y < y1; ++y) {
        uint32_t* out = target.Row(y);
        if (q.blend == Blend::Add)
            for (int x = x0; x < x1; ++x) out[x] = Add(c, out[x], a);
        else if (a == 255)
            std::fill(out + x0, out + x1, c);
        else
            for (int x = x0; x < x1; ++x) out[x] = Over(c, out[x], a);
    }
}

void Compositor::DrawUpright(const Quad& q, const Texture* t, const PixelTarget& target) {
    const int X0 = Round(q.corners[0].x), Y0 = Round(q.corners[0].y);
    const int X1 = Round(q.corners[2].x), Y1 = Round(q.corners[2].y);
    if (X1 <= X0 || Y1 <= Y0) return;
    const int x0 = std::max(X0, 0), y0 = std::max(Y0, 0);
    const int x1 = std::min(X1, target.width), y1 = std::min(Y1, target.height);
    if (x0 >= x1 || y0 >= y1) return;
    const float du = (q.u1 - q.u0) / float(X1 - X0), dv = (q.v1 - q.v0) / float(Y1 - Y0);
    columns_.resize(size_t(x1 - x0));
    bool contiguous = true;
    for (int x = x0; x < x1; ++x) {
        const int sx = std::clamp(int(std::floor(q.u0 + (float(x - X0) + 0.5f) * du)), 0, t->width - 1);
        columns_[size_t(x - x0)] = sx;
        contiguous = contiguous && sx == columns_[0] + (x - x0);
    }
    const Modulate m(q.color);
    if (m.a == 0) return;
    const int* cols = columns_.data();
    const int n = x1 - x0;
    for (int y = y0; y < y1; ++y) {
        const int sy = std::clamp(int(std::floor(q.v0 + (float(y - Y0) + 0.5f) * dv)), 0, t->height - 1);
        const uint32_t* __restrict src = t->argb.data() + ptrdiff_t(sy) * t->width;
        uint32_t* __restrict out = target.Row(y) + x0;
        if (q.blend == Blend::Add) {
            for (int i = 0; i < n; ++i) {
                const uint32_t p = m.Apply(src[cols[i]]);
                out[i] = Add(p, out[i], p >> 24);
            }
        } else if (t->opaque && m.identity && contiguous) {
            std::memcpy(out, src + cols[0], size_t(n) * sizeof(uint32_t));
        } else {
            for (int i = 0; i < n; ++i) {
                const uint32_t p = m.Apply(src[cols[i]]), a = p >> 24;
                if (a == 255) out[i] = p;
                else if (a != 0) out[i] = Over(p, out[i], a);
            }
        }
    }
}

void Compositor::DrawTransformed(const Quad& q, const Texture* t, const PixelTarget& target) {
    const Vector2 p0 = q.corners[0], ex = q.corners[1] - p0, ey = q.corners[3] - p0;
    const float det = ex.x * ey.y - ex.y * ey.x;
    if (std::fabs(det) < 1e-6f) return;
    float minX = p0.x, maxX = p0.x, minY = p0.y, maxY = p0.y;
    for (const Vector2& c : q.corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    const int x0 = std::max(int(std::floor(minX)), 0), x1 = std::min(int(std::ceil(maxX)), target.width);
    const int y0 = std::max(int(std::floor(minY)), 0), y1 = std::min(int(std::ceil(maxY)), target.height);
    const Modulate m(q.color);
    const uint32_t solid = Argb(q.color);
    // Each pixel centre, taken back into the quad's own 0..1 square.
    const float dsdx = ey.y / det, dtdx = -ex.y / det;
    for (int y = y0; y < y1; ++y) {
        const float dy = float(y) + 0.5f - p0.y, dx = float(x0) + 0.5f - p0.x;
        float s = (dx * ey.y - dy * ey.x) / det, tt = (ex.x * dy - ex.y * dx) / det;
        uint32_t* out = target.Row(y);
        for (int x = x0; x < x1; ++x, s += dsdx, tt += dtdx) {
            if (s < 0 || s >= 1 || tt < 0 || tt >= 1) continue;
            uint32_t p = solid;
            if (t) {
                const int sx = std::clamp(int(std::floor(q.u0 + s * (q.u1 - q.u0))), 0, t->width - 1);
                const int sy = std::clamp(int(std::floor(q.v0 + tt * (q.v1 - q.v0))), 0, t->height - 1);
                p = m.Apply(t->argb[size_t(sy) * size_t(t->width) + size_t(sx)]);
            }
            const uint32_t a = p >> 24;
            if (q.blend == Blend::Add) out[x] = Add(p, out[x], a);
            else if (a == 255) out[x] = p;
            else if (a != 0) out[x] = Over(p, out[x], a);
        }
    }
}

void Compositor::DrawQuads(const std::vector<Quad>& quads, const PixelTarget& target) {
    for (const Quad& q : quads) {
        const Texture* t = q.texture.IsSolid() ? nullptr : Find(q.texture);
        if (!q.texture.IsSolid() && !t) continue;
        if (!q.upright) DrawTransformed(q, t, target);
        else if (t) DrawUpright(q, t, target);
        else FillRect(q, target);
    }
}

void Compositor::Tint(const PixelTarget& world, Color tint) {
    const uint32_t r = Level(tint.r), g = Level(tint.g), b = Level(tint.b);
    if (r == 256 && g == 256 && b == 256) return;
    for (int y = 0; y < world.height; ++y) {
        uint32_t* __restrict row = world.Row(y);
        for (int x = 0; x < world.width; ++x) {
            const uint32_t p = row[x];
            row[x] = 0xFF000000u | ((((p >> 16) & 255) * r) >> 8) << 16 | ((((p >> 8) & 255) * g) >> 8) << 8 |
                     (((p & 255) * b) >> 8);
        }
    }
}

void Compositor::ScaleOnto(const DrawList& list, const PixelTarget& world, const PixelTarget& target) {
    const Rect& r = list.worldOnScreen;
    const float zx = (r.xMax - r.xMin) / float(world.width), zy = (r.yMax - r.yMin) / float(world.height);
    if (zx <= 0 || zy <= 0) return;
    columns_.resize(size_t(target.width));
    for (int x = 0; x < target.width; ++x)
        columns_[size_t(x)] = std::clamp(int(std::floor((float(x) + 0.5f - r.xMin) / zx)), 0, world.width - 1);
    const int* __restrict cols = columns_.data();
    int lastRow = -1;
    for (int y = 0; y < target.height; ++y) {
        const int wy = std::clamp(int(std::floor((float(y) + 0.5f - r.yMin) / zy)), 0, world.height - 1);
        uint32_t* __restrict out = target.Row(y);
        // Rows that show the same art row are copies of the one above.
        if (wy == lastRow) {
            std::memcpy(out, target.Row(y - 1), size_t(target.width) * sizeof(uint32_t));
            continue;
        }
        const uint32_t* __restrict src = world.Row(wy);
        for (int x = 0; x < target.width; ++x) out[x] = src[cols[x]];
        lastRow = wy;
    }
}

void Compositor::ForgetUnused() {
    std::erase_if(textures_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kForgetAfter; });
}

void Compositor::Render(const DrawList& list, const PixelTarget& target) {
    ++frame_;
    const uint32_t background = Argb(list.background) | 0xFF000000u;
    if (list.HasWorld()) {
        world_.resize(size_t(list.worldWidth) * size_t(list.worldHeight));
        const PixelTarget world{world_.data(), list.worldWidth, list.worldWidth, list.worldHeight};
        std::fill(world_.begin(), world_.end(), background);
        DrawQuads(list.world, world);
        Tint(world, list.tint);
        DrawQuads(list.lights, world);
        ScaleOnto(list, world, target);
    } else {
        for (int y = 0; y < target.height; ++y) std::fill(target.Row(y), target.Row(y) + target.width, background);
    }
    DrawQuads(list.screen, target);
    ForgetUnused();
}

}  // namespace furrow
