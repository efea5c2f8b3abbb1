/*
 * Turns a draw list into finished pixels in two stages. Prepare walks the world, light and screen
 * quads on the caller's thread, finds or makes a coloured copy of each picture in the shared
 * cache, and records one op per visible quad. DrawBand then runs on several threads, replaying
 * those ops for its own rows and only reading the cache and the scaler's plan. Ops point into both
 * the draw list and the cache, so neither may change until the last band is done; copies long
 * unused are dropped only after that.
 */
#include "frontend/Compositor.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace furrow {

namespace {

constexpr uint64_t kForgetAfter = 120;  // frames a picture may go unused before its copy is dropped
constexpr size_t kSmallPicture = size_t{128} * 128;  // pixels

// The top level is 256, not 255, so that multiplying by it and shifting right by 8 leaves a full
// channel exactly as it was.
uint32_t Level(float v) {
    return uint32_t(Clamp01(v) * 256.0f + 0.5f);
}  // 0..256

uint32_t Argb(Color c) {
    auto ch = [](float v) { return uint32_t(Clamp01(v) * 255.0f + 0.5f); };
    return ch(c.a) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// `s` over `d` with alpha `a` (0..255); the result is opaque, as every target here is.
inline uint32_t Over(uint32_t s, uint32_t d, uint32_t a) {
    // Stretches 0..255 to 0..256 so the division by 256 is a shift: 255 becomes 256 and keeps `s`
    // whole, 128 becomes 129, and anything under 128 stays as it is.
    const uint32_t k = a + (a >> 7), j = 256 - k;
    // Red and blue are mixed in one multiplication. The weights add up to 256, so each sum is at
    // most 255 · 256 = 65280 and never carries into the neighbouring channel.
    const uint32_t rb = (((s & 0xFF00FFu) * k + (d & 0xFF00FFu) * j) >> 8) & 0xFF00FFu;
    const uint32_t g = (((s & 0x00FF00u) * k + (d & 0x00FF00u) * j) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

// Product of two 0..255 channels, rounded to nearest: 255 leaves the other value unchanged, and
// 128 with 128 gives 16511 / 255 = 64.
uint32_t Mul(uint32_t c, uint32_t t) {
    return (c * t + 127) / 255;
}

// `d` brightened by the premultiplied `s`, each channel stopping at 255.
inline uint32_t AddSaturated(uint32_t s, uint32_t d) {
    uint32_t rb = (d & 0xFF00FFu) + (s & 0xFF00FFu), g = (d & 0x00FF00u) + (s & 0x00FF00u);
    // A channel that passes 255 sets the bit just above it, and that bit is spread into eight
    // ones: 200 + 100 = 300 sets it, so the channel becomes 255. The masks below then drop the
    // carry bits.
    rb |= ((rb & 0x01000100u) >> 8) * 0xFF;
    g |= ((g & 0x00010000u) >> 8) * 0xFF;
    return 0xFF000000u | (rb & 0xFF00FFu) | (g & 0x00FF00u);
}

// `d` brightened by `s` scaled by `a` (0..255).
inline uint32_t Add(uint32_t s, uint32_t d, uint32_t a) {
    const uint32_t k = a + (a >> 7);
    const uint32_t r = std::min(255u, ((d >> 16) & 255) + ((((s >> 16) & 255) * k) >> 8));
    const uint32_t g = std::min(255u, ((d >> 8) & 255) + ((((s >> 8) & 255) * k) >> 8));
    const uint32_t b = std::min(255u, (d & 255) + (((s & 255) * k) >> 8));
    return 0xFF000000u | r << 16 | g << 8 | b;
}

// The one-pixel step shared by the slower paths. `p` has straight alpha; a clear pixel changes
// nothing in either mode, and an opaque one replaces the target outright when not adding.
inline void Put(uint32_t p, uint32_t& out, Blend blend) {
    const uint32_t a = p >> 24;
    if (blend == Blend::Add) {
        if (a != 0) out = Add(p, out, a);
    } else if (a == 255) {
        out = p;
    } else if (a != 0) {
        out = Over(p, out, a);
    }
}

// Pixel art at its own size: most pixels are fully opaque or fully clear, in runs, so four at a time
// are copied or skipped whole and only the rest are blended.
void BlendRow(const uint32_t* __restrict src, uint32_t* __restrict out, int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const uint32_t p0 = src[i], p1 = src[i + 1], p2 = src[i + 2], p3 = src[i + 3];
        // The AND of four alphas is 255 only if all four are, and the OR further down is 0 only if
        // all four are, so one test each settles the group.
        if (((p0 & p1 & p2 & p3) >> 24) == 255) {
            out[i] = p0, out[i + 1] = p1, out[i + 2] = p2, out[i + 3] = p3;
            continue;
        }
        if (((p0 | p1 | p2 | p3) >> 24) == 0) continue;
        for (int k = i; k < i + 4; ++k) Put(src[k], out[k], Blend::Alpha);
    }
    for (; i < n; ++i) Put(src[i], out[i], Blend::Alpha);
}

// `cols` gives, for each target pixel, the source column it shows, so scaling and mirroring are
// already settled before the row is drawn.
void AddRow(const uint32_t* __restrict src, const int* __restrict cols, uint32_t* __restrict out, int n) {
    for (int i = 0; i < n; ++i) {
        const uint32_t p = src[cols[i]], a = p >> 24;
        if (a != 0) out[i] = Add(p, out[i], a);
    }
}

void BlendRow(const uint32_t* __restrict src, const int* __restrict cols, uint32_t* __restrict out, int n) {
    for (int i = 0; i < n; ++i) Put(src[cols[i]], out[i], Blend::Alpha);
}

// One colour `c` over `n` pixels with alpha `a` (1..254), as Over gives it, two pixels at a time:
// each byte is (c's byte × k + the pixel's × (256 - k)) / 256, and the alpha byte comes out 255
// (a full-screen dimming is a million pixels).
void FillOver(uint32_t* __restrict pixels, int n, uint32_t c, uint32_t a) {
    static_assert(std::endian::native == std::endian::little, "a pixel's bytes are blue, green, red, alpha");
    using Bytes = uint8_t __attribute__((vector_size(8)));
    using Words = uint16_t __attribute__((vector_size(16)));
    // With `a` in 1..254 both weights stay within 1..255 and their products fit 16-bit lanes.
    // Black at a = 128 gives k = 129 and j = 127, so a channel of 200 becomes 200 · 127 / 256 =
    // 99.
    const uint16_t k = uint16_t(a + (a >> 7)), j = uint16_t(256 - k);
    Words add{}, times{};
    for (int b = 0; b < 8; ++b) {
        const bool alpha = b % 4 == 3;
        add[b] = alpha ? uint16_t(0xFF00) : uint16_t(((c >> (8 * (b % 4))) & 255) * k);
        times[b] = alpha ? uint16_t(0) : j;
    }
    int x = 0;
    for (; x + 2 <= n; x += 2) {
        Bytes d;
        // Copied through memcpy because the row may start at an address that isn't a multiple of
        // eight.
        std::memcpy(&d, pixels + x, sizeof d);
        const Words mixed = (add + __builtin_convertvector(d, Words) * times) >> 8;
        const Bytes out = __builtin_convertvector(mixed, Bytes);
        std::memcpy(pixels + x, &out, sizeof out);
    }
    // An odd count leaves one pixel, mixed by Over with the same weights so that no seam shows.
    if (x < n) pixels[x] = Over(c, pixels[x], a);
}

// Pixel positions stop this far out, so a quad scaled far past the screen still covers it and the
// difference of two positions fits an int; NaN goes to the low end.
constexpr float kFar = float(1 << 29);

int ToInt(float v) {
    return v > -kFar ? (v < kFar ? int(v) : int(kFar)) : -int(kFar);
}

// Nearest whole number, halves away from zero, without a library call.
int Round(float v) {
    return ToInt(v + (v >= 0 ? 0.5f : -0.5f));
}

}  // namespace

// A colour that multiplies a picture, as 0..256 levels.
struct Compositor::Modulate {
    uint32_t r, g, b, a;
    bool identity;

    // `identity` is judged on the rounded levels, so a channel from about 0.998 up already counts
    // as 1; it lets callers take the paths that copy pixels unchanged.
    explicit Modulate(Color c)
        : r(Level(c.r)),
          g(Level(c.g)),
          b(Level(c.b)),
          a(Level(c.a)),
          identity(r == 256 && g == 256 && b == 256 && a == 256) {}

    uint32_t Apply(uint32_t p) const {
        if (identity) return p;
        return ((p >> 24) * a >> 8) << 24 | ((((p >> 16) & 255) * r) >> 8) << 16 |
               ((((p >> 8) & 255) * g) >> 8) << 8 | (((p & 255) * b) >> 8);
    }
};

// Returns the stored copy or null, and stamps it as used in this frame, which keeps ForgetUnused
// from dropping it. `last_` survives later insertions because an unordered_map doesn't move its
// elements when it grows; only erasing can leave it dangling.
Compositor::Texture* Compositor::Lookup(const Key& key) {
    if (last_ && key == lastKey_) {
        last_->lastUsed = frame_;
        return last_;
    }
    auto it = textures_.find(key);
    if (it == textures_.end()) return nullptr;
    it->second.lastUsed = frame_;
    lastKey_ = key;
    last_ = &it->second;
    return last_;
}

// The bitmap is read only when no copy is stored under its key and tint, so pixels changed under
// an unchanged key don't show while the copy lives.
const Compositor::Texture* Compositor::Find(const TextureRef& ref, uint32_t tint) {
    const Key key{ref.key, tint};
    Texture* found = Lookup(key);
    if (!found) {
        const Bitmap& b = *ref.bitmap;
        const uint32_t ta = tint >> 24, tr = (tint >> 16) & 255, tg = (tint >> 8) & 255, tb = tint & 255;
        Texture t;
        t.width = b.width;
        t.height = b.height;
        t.argb.resize(b.pixels.size());
        for (size_t i = 0; i < b.pixels.size(); ++i) {
            const uint32_t p = b.pixels[i];
            // Reorders the channels from 0xRRGGBBAA to 0xAARRGGBB while tinting: 0xFF8000FF under
            // a white tint becomes 0xFFFF8000.
            t.argb[i] = Mul(p & 255, ta) << 24 | Mul(p >> 24, tr) << 16 | Mul((p >> 16) & 255, tg) << 8 |
                        Mul((p >> 8) & 255, tb);
        }
        t.FindRuns();
        t.lastUsed = frame_;
        found = &textures_.emplace(key, std::move(t)).first->second;
    }
    // An empty picture stays cached but is reported as null, so its quads are skipped; the drawing
    // code clamps columns to width - 1 and needs at least one pixel.
    return found->width > 0 && found->height > 0 ? found : nullptr;
}

const Compositor::Texture* Compositor::FindGlow(const TextureRef& ref, uint32_t tint, int width, int height) {
    // The cap bounds one glow at 4096 × 4096 pixels, 64 MiB. Sizes above zero also keep a glow's
    // key apart from those of Find, which leaves width and height at 0.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return nullptr;
    const Key key{ref.key, tint, width, height};
    if (Texture* found = Lookup(key)) return found;
    // The tinted copy is only the source for scaling. Later frames find the finished glow first
    // and don't touch this copy, so it can age out while the glow stays.
    const Texture* source = Find(ref, tint);
    if (!source) return nullptr;
    Texture t;
    t.width = width;
    t.height = height;
    t.argb.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p = source->argb[size_t(y * source->height / height) * size_t(source->width) +
                                            size_t(x * source->width / width)];
            const uint32_t a = p >> 24;
            // Alpha is already multiplied in and its byte left 0, which AddSaturated ignores. No
            // runs are found for a glow, so Opaque answers false for it.
            t.argb[size_t(y) * size_t(width) + size_t(x)] =
                Mul((p >> 16) & 255, a) << 16 | Mul((p >> 8) & 255, a) << 8 | Mul(p & 255, a);
        }
    t.lastUsed = frame_;
    return &textures_.emplace(key, std::move(t)).first->second;
}

// Corner 0 is taken as top left and corner 2 as bottom right; a quad whose corners run the other
// way is empty here. Rows are numbered as in the whole target, with `top` the first and `height`
// the end of those this band may write.
void Compositor::FillRect(const Quad& q, Color color, const PixelTarget& target) {
    const int x0 = std::max(Round(q.corners[0].x), 0), y0 = std::max(Round(q.corners[0].y), target.top);
    const int x1 = std::min(Round(q.corners[2].x), target.width),
              y1 = std::min(Round(q.corners[2].y), target.height);
    const uint32_t c = Argb(color), a = c >> 24;
    // Alpha 0 leaves here and 255 takes the plain fill below, which keeps FillOver within the
    // 1..254 its 16-bit sums need.
    if (x0 >= x1 || y0 >= y1 || a == 0) return;
    for (int y = y0; y < y1; ++y) {
        uint32_t* out = target.Row(y);
        if (q.blend == Blend::Add)
            for (int x = x0; x < x1; ++x) out[x] = Add(c, out[x], a);
        else if (a == 255)
            std::fill(out + x0, out + x1, c);
        else
            FillOver(out + x0, x1 - x0, c, a);
    }
}

// A run is as long as its non-clear pixels allow, and one half-clear pixel makes it all blended:
// alphas 0, 255, 255, 128, 0 give a single run from 1 to 4 that is not opaque.
void Compositor::Texture::FindRuns() {
    runs.clear();
    rowRuns.assign(size_t(height) + 1, 0);
    for (int y = 0; y < height; ++y) {
        rowRuns[size_t(y)] = uint32_t(runs.size());
        const uint32_t* row = argb.data() + ptrdiff_t(y) * width;
        for (int x = 0; x < width;) {
            if (row[x] >> 24 == 0) {
                ++x;
                continue;
            }
            // Starts with no length so that the loop also checks the first pixel's alpha.
            Run run{x, x, true};
            for (; run.end < width && row[run.end] >> 24 != 0; ++run.end)
                run.opaque &= row[run.end] >> 24 == 255;
            runs.push_back(run);
            x = run.end;
        }
    }
    // One entry past the last row, so that row y's runs end at rowRuns[y + 1] for the last row
    // too.
    rowRuns[size_t(height)] = uint32_t(runs.size());
}

bool Compositor::Texture::Opaque(int y, int begin, int end) const {
    if (rowRuns.empty()) return false;
    const Run* run = runs.data() + rowRuns[size_t(y)];
    const Run* last = runs.data() + rowRuns[size_t(y) + 1];
    // The first run reaching past `begin` decides, since runs are parted by clear pixels. A
    // half-clear pixel elsewhere in that run also gives false, which costs only the slower blend.
    for (; run != last && run->begin <= begin; ++run)
        if (run->end > begin) return run->opaque && run->end >= end;
    return false;
}

// Picture pixel (u, v) lands on (x0, y0), and the caller has made sure that the whole stretch lies
// inside the picture, so no index is checked here.
void Compositor::DrawExact(const Texture& t, int u, int v, int x0, int y0, int x1, int y1,
                           const PixelTarget& target) {
    const int uEnd = u + (x1 - x0);
    for (int y = y0; y < y1; ++y) {
        const int row = v + y - y0;
        const uint32_t* src = t.argb.data() + ptrdiff_t(row) * t.width;
        uint32_t* out = target.Row(y) + x0;  // where the picture's column u lands
        const Run* run = t.runs.data() + t.rowRuns[size_t(row)];
        const Run* end = t.runs.data() + t.rowRuns[size_t(row) + 1];
        for (; run != end && run->begin < uEnd; ++run) {
            // Cuts the run to the visible columns: with u = 10 and eight pixels to draw, a run
            // from 12 to 30 becomes 12 to 18 and lands two pixels right of x0.
            const int b = std::max(run->begin, u), e = std::min(run->end, uEnd);
            if (b >= e) continue;
            if (run->opaque)
                std::memcpy(out + (b - u), src + b, size_t(e - b) * sizeof(uint32_t));
            else
                BlendRow(src + b, out + (b - u), e - b);
        }
    }
}

// Picks the cheapest path for a quad that isn't turned: adding a ready glow, copying runs at the
// picture's own size, or sampling column by column. X0 to Y1 are the quad's full edges and x0 to
// y1 the part inside this band; source positions are counted from the full edges, so every band
// sees the same picture.
void Compositor::DrawUpright(const Quad& q, const Texture* t, Color color, const PixelTarget& target,
                             std::vector<int>& columns) {
    const int X0 = Round(q.corners[0].x), Y0 = Round(q.corners[0].y);
    const int X1 = Round(q.corners[2].x), Y1 = Round(q.corners[2].y);
    if (X1 <= X0 || Y1 <= Y0) return;
    const int x0 = std::max(X0, 0), y0 = std::max(Y0, target.top);
    const int x1 = std::min(X1, target.width), y1 = std::min(Y1, target.height);
    if (x0 >= x1 || y0 >= y1) return;
    const int n = x1 - x0;
    const int u0 = Round(q.u0), v0 = Round(q.v0);
    // Drawn at its own size, unmirrored, inside the picture: rows are plain runs of the source.
    const bool exact = float(X1 - X0) == q.u1 - q.u0 && float(Y1 - Y0) == q.v1 - q.v0 && float(u0) == q.u0 &&
                       float(v0) == q.v0 && u0 >= 0 && v0 >= 0 && Round(q.u1) <= t->width &&
                       Round(q.v1) <= t->height;
    const Modulate m(color);
    // A picture of exactly the drawn size is taken for one made by FindGlow, with colour and alpha
    // already worked in, so `color` is not applied here.
    if (q.blend == Blend::Add && t->argb.size() == size_t(X1 - X0) * size_t(Y1 - Y0) && t->width == X1 - X0) {
        // A glow made ready at its drawn size.
        for (int y = y0; y < y1; ++y) {
            const uint32_t* __restrict src = t->argb.data() + ptrdiff_t(y - Y0) * t->width + (x0 - X0);
            uint32_t* __restrict out = target.Row(y) + x0;
            for (int i = 0; i < n; ++i) out[i] = AddSaturated(src[i], out[i]);
        }
        return;
    }
    if (exact && q.blend == Blend::Alpha && m.identity) {
        DrawExact(*t, u0 + x0 - X0, v0 + y0 - Y0, x0, y0, x1, y1, target);
        return;
    }
    // Negative steps draw the picture mirrored.
    const float du = (q.u1 - q.u0) / float(X1 - X0), dv = (q.v1 - q.v0) / float(Y1 - Y0);
    columns.resize(size_t(n));
    // Samples at pixel centres: 16 columns over 32 pixels give a step of 0.5, so pixels 0 and 1
    // (0.25, 0.75) show column 0 and pixel 2 (1.25) shows column 1. The clamp catches positions
    // that land outside the picture. Worked out once and used for every row.
    for (int x = x0; x < x1; ++x)
        columns[size_t(x - x0)] =
            std::clamp(ToInt(std::floor(q.u0 + (float(x - X0) + 0.5f) * du)), 0, t->width - 1);
    // The columns run in one direction, so the first and last bound every source pixel a row
    // reads; the test for an opaque stretch relies on that.
    const int* cols = columns.data();
    for (int y = y0; y < y1; ++y) {
        const int sy = std::clamp(ToInt(std::floor(q.v0 + (float(y - Y0) + 0.5f) * dv)), 0, t->height - 1);
        const uint32_t* src = t->argb.data() + ptrdiff_t(sy) * t->width;
        uint32_t* out = target.Row(y) + x0;
        if (!m.identity) {
            for (int i = 0; i < n; ++i)  // mostly clear, as a line of text is
                if (const uint32_t p = src[cols[i]]; p >> 24 != 0) Put(m.Apply(p), out[i], q.blend);
        } else if (q.blend == Blend::Add)
            AddRow(src, cols, out, n);
        else if (t->Opaque(sy, std::min(cols[0], cols[n - 1]), std::max(cols[0], cols[n - 1]) + 1))
            for (int i = 0; i < n; ++i) out[i] = src[cols[i]];  // a panel's middle: nothing to blend
        else
            BlendRow(src, cols, out, n);
    }
}

// Treats the quad as a parallelogram spanned from corner 0 by the edges to corners 1 and 3, and
// asks for each pixel of its bounding box where it lies along those two edges.
void Compositor::DrawTransformed(const Quad& q, const Texture* t, Color color, const PixelTarget& target) {
    const Vector2 p0 = q.corners[0], ex = q.corners[1] - p0, ey = q.corners[3] - p0;
    const float det = ex.x * ey.y - ex.y * ey.x;
    // No area means nothing to draw and no way to invert the edges. The comparison is negated so
    // that NaN leaves here too.
    if (!(std::fabs(det) >= 1e-6f) || !std::isfinite(det)) return;
    float minX = p0.x, maxX = p0.x, minY = p0.y, maxY = p0.y;
    for (const Vector2& c : q.corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    const int x0 = std::max(ToInt(std::floor(minX)), 0), x1 = std::min(ToInt(std::ceil(maxX)), target.width);
    const int y0 = std::max(ToInt(std::floor(minY)), target.top);
    const int y1 = std::min(ToInt(std::ceil(maxY)), target.height);
    const uint32_t solid = Argb(color);
    // Without a picture the colour is already whole in `solid`, so nothing is left to multiply.
    const Modulate m(t ? color : Color{});
    // Each pixel centre, taken back into the quad's own 0..1 square.
    const float dsdx = ey.y / det, dtdx = -ex.y / det;
    for (int y = y0; y < y1; ++y) {
        const float dy = float(y) + 0.5f - p0.y, dx = float(x0) + 0.5f - p0.x;
        // Solves d = s · ex + tt · ey. With ex = (10, 0) and ey = (0, 20), det is 200, and a
        // centre at d = (5, 5) gives s = 0.5 and tt = 0.25. Each row starts afresh from x0, which
        // doesn't depend on the band, so rounding built up along a row is the same for any split.
        float s = (dx * ey.y - dy * ey.x) / det, tt = (ex.x * dy - ex.y * dx) / det;
        uint32_t* out = target.Row(y);
        for (int x = x0; x < x1; ++x, s += dsdx, tt += dtdx) {
            // The far edges are left out, so a centre lying exactly on an edge shared by two quads
            // isn't drawn by both.
            if (!(s >= 0 && s < 1 && tt >= 0 && tt < 1)) continue;
            uint32_t p = solid;
            if (t) {
                const int sx = std::clamp(ToInt(std::floor(q.u0 + s * (q.u1 - q.u0))), 0, t->width - 1);
                const int sy = std::clamp(ToInt(std::floor(q.v0 + tt * (q.v1 - q.v0))), 0, t->height - 1);
                p = m.Apply(t->argb[size_t(sy) * size_t(t->width) + size_t(sx)]);
            }
            Put(p, out[x], q.blend);
        }
    }
}

namespace {

// The rows a quad may touch, top to bottom - 1, as its drawing rounds them.
std::pair<int, int> Rows(const Quad& q) {
    // Must round as FillRect and DrawUpright do, and the other branch as DrawTransformed does:
    // Draw skips ops by these rows, and a range too short would lose rows at a band's edge.
    if (q.upright) return {Round(q.corners[0].y), Round(q.corners[2].y)};
    float top = q.corners[0].y, bottom = top;
    for (const Vector2& c : q.corners) top = std::min(top, c.y), bottom = std::max(bottom, c.y);
    return {ToInt(std::floor(top)), ToInt(std::ceil(bottom))};
}

}  // namespace

// Fills the cache, so it has to finish before any band starts. The ops keep the order of the
// quads, which decides what covers what, and hold pointers to them, so `quads` must outlive the
// frame's drawing.
void Compositor::Prepare(const std::vector<Quad>& quads, Color tint, std::vector<Op>& ops) {
    ops.clear();
    const uint32_t packedTint = Argb(tint);
    auto add = [&ops](const Quad& q, const Texture* t, Color c) {
        const auto [top, bottom] = Rows(q);
        if (top < bottom) ops.push_back({&q, t, c, top, bottom});
    };
    for (const Quad& q : quads) {
        const Color color = Times(q.color, tint);
        if (q.texture.IsSolid()) {
            add(q, nullptr, color);
            continue;
        }
        // The quad's own colour goes into the picture's copy when the copy is cheap to make (lights,
        // text, small art); big atlases keep one copy per tint and are coloured pixel by pixel.
        if (q.blend == Blend::Add && q.upright) {
            // Rounded corner by corner as in DrawUpright; a size one pixel off would fail the
            // check there for a ready glow.
            const int w = Round(q.corners[2].x) - Round(q.corners[0].x),
                      h = Round(q.corners[2].y) - Round(q.corners[0].y);
            if (const Texture* glow = FindGlow(q.texture, Argb(color), w, h)) add(q, glow, Color{});
            continue;
        }
        // Up to 16384 pixels the full colour is worked into the copy and the op carries the
        // neutral colour. A 256 × 256 atlas has 65536, so its copy takes only the tint and q.color
        // is applied while drawing.
        const bool small = q.texture.bitmap->pixels.size() <= kSmallPicture;
        if (const Texture* t = Find(q.texture, small ? Argb(color) : packedTint))
            add(q, t, small ? Color{} : q.color);
    }
}

void Compositor::Draw(const std::vector<Op>& ops, const PixelTarget& target, std::vector<int>& columns) {
    for (const Op& op : ops) {
        // Each band goes through every op, so those wholly above or below its rows are dropped
        // before any drawing is set up.
        if (op.bottom <= target.top || op.top >= target.height) continue;
        const Quad& q = *op.quad;
        if (!op.texture && q.upright)
            FillRect(q, op.color, target);
        else if (q.upright)
            DrawUpright(q, op.texture, op.color, target, columns);
        else
            DrawTransformed(q, op.texture, op.color, target);
    }
}

void Compositor::Fill(const PixelTarget& target, uint32_t colour) {
    for (int y = target.top; y < target.height; ++y) std::fill_n(target.Row(y), target.width, colour);
}

void Compositor::ForgetUnused() {
    // The remembered copy may be among those erased. This also means the function can run only
    // when no band still holds ops from this frame.
    last_ = nullptr;
    // Stamps never exceed `frame_`, so the unsigned difference can't wrap. A copy last used in
    // frame 10 goes in frame 131.
    std::erase_if(textures_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kForgetAfter; });
}

// `workers_` is declared before `buffers_`, so its thread count is ready when the buffers are
// sized by it.
Compositor::Compositor(int threads) : workers_(threads), buffers_(size_t(workers_.threads())) {}

void Compositor::Render(const DrawList& list, const PixelTarget& target) {
    // Counted up before Prepare so that every copy it touches carries this frame's number.
    ++frame_;
    // Only the world takes the global tint; lights and the screen's quads keep their own colours.
    Prepare(list.world, list.tint, worldOps_);
    Prepare(list.lights, Color{}, lightOps_);
    Prepare(list.screen, Color{}, screenOps_);
    scaled_ = false;
    if (list.HasWorld() && target.width > 0 && target.height > 0) {
        const Rect& r = list.worldOnScreen;
        const float zx = (r.xMax - r.xMin) / float(list.worldWidth),
                    zy = (r.yMax - r.yMin) / float(list.worldHeight);
        // A world with no room on the screen (or none that a float can tell) leaves the background.
        scaled_ = zx > 0 && zy > 0 && std::isfinite(zx) && std::isfinite(zy);
        // Planned once before the bands start, as they all read the same plan.
        if (scaled_) scaler_.Plan(list.worldWidth, list.worldHeight, r, target.width, target.height);
    }
    const int height = std::max(target.height, 0);
    // A band for each thread: more bands each draw an art row or two again and cost more than
    // they even out.
    const int count = std::min(height, workers_.threads());
    workers_.Run(count, [&](int band, int thread) {
        // Each band ends where the next begins, so rows are neither missed nor drawn twice: height
        // 10 in four bands gives 0-2, 2-5, 5-7 and 7-10.
        const int from = height * band / count, to = height * (band + 1) / count;
        // Buffers go by thread, not by band: a thread may draw several bands, but one after
        // another.
        if (from < to) DrawBand(list, target.Band(from, to), buffers_[size_t(thread)]);
    });
    ForgetUnused();
}

void Compositor::DrawBand(const DrawList& list, const PixelTarget& screen, BandBuffers& buffers) const {
    if (scaled_) {
        // Both art rows are included, hence the + 1 below. Neighbouring bands may share an art
        // row, and each draws it into its own buffer.
        const int first = scaler_.FirstArtRow(screen.top), last = scaler_.LastArtRow(screen.height);
        buffers.world.resize(size_t(last - first + 1) * size_t(list.worldWidth));
        // Keeps the world's own row numbers, from `first` to `last`, so the ops' positions need no
        // shifting for the band.
        const PixelTarget world{buffers.world.data(), list.worldWidth, list.worldWidth, last + 1, first};
        // Alpha is forced to 255 because the blending above assumes an opaque target.
        Fill(world, Argb(Times(list.background, list.tint)) | 0xFF000000u);
        Draw(worldOps_, world, buffers.columns);
        // Lights come after all world quads, so they brighten the finished world, and before the
        // scaling, so they are added at art size.
        Draw(lightOps_, world, buffers.columns);
        scaler_.ScaleRows(world, screen, buffers.scaling);
    } else {
        Fill(screen, Argb(list.background) | 0xFF000000u);
    }
    // Drawn last and at the target's own resolution, so neither the lights nor the scaling touch
    // them.
    Draw(screenOps_, screen, buffers.columns);
}

}  // namespace furrow
