#include "frontend/WorldScaler.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frontend/PixelTarget.hpp"

namespace furrow {

namespace {

constexpr uint32_t kWhole = 128;  // shares are counted in 128ths: a byte times a share fits 16 bits

// Bytes of `a` and `b` mixed, `share[i]` 128ths of a's: rows of pixels channel by channel, which the
// compiler turns into a few wide multiplies per 16 bytes.
void MixBytes(const uint8_t* __restrict a, const uint8_t* __restrict b, const uint8_t* __restrict share,
              uint8_t* __restrict out, size_t n) {
    for (size_t i = 0; i < n; ++i)
        out[i] = uint8_t((uint16_t(a[i] * share[i]) + uint16_t(b[i] * (kWhole - share[i])) + 64) >> 7);
}

// The same with one share for the whole row.
void MixBytes(const uint8_t* __restrict a, const uint8_t* __restrict b, uint32_t share,
              uint8_t* __restrict out, size_t n) {
    const uint16_t s = uint16_t(share), rest = uint16_t(kWhole - share);
    for (size_t i = 0; i < n; ++i) out[i] = uint8_t((uint16_t(a[i] * s) + uint16_t(b[i] * rest) + 64) >> 7);
}

// Each art pixel becomes `k` screen pixels; the first run may be cut short by the scroll offset.
void StretchRow(const uint32_t* __restrict src, uint32_t* __restrict out, int width, int first, int firstRun,
                int k) {
    int x = 0, s = first;
    for (; x < firstRun && x < width; ++x) out[x] = src[s];
    ++s;
    if (k == 2) {
        for (; x + 2 <= width; x += 2, ++s) out[x] = out[x + 1] = src[s];
    } else if (k == 3) {
        for (; x + 3 <= width; x += 3, ++s) out[x] = out[x + 1] = out[x + 2] = src[s];
    } else {
        for (; x + k <= width; x += k, ++s) std::fill_n(out + x, k, src[s]);
    }
    for (; x < width; ++x) out[x] = src[s];
}

// Screen positions are kept this far out so that a broken camera cannot overflow an int.
constexpr double kFar = double(1 << 29);

int Floor(double v) {
    return v > -kFar ? (v < kFar ? int(std::floor(v)) : int(kFar)) : -int(kFar);
}

}  // namespace

void WorldScaler::Axis::Plan(int size, int artSize, float start, float zoom) {
    first.resize(size_t(size));
    share.assign(size_t(size), kWhole);
    whole = true;
    runs = firstRun = 0;
    const double z = zoom, s0 = start;
    for (int i = 0; i < size; ++i) {
        // Below zoom 1 the art pixel under the screen pixel's centre; above, the one at its start.
        const double at = zoom < 1 ? (double(i) + 0.5 - s0) / z : (double(i) - s0) / z;
        first[size_t(i)] = std::clamp(Floor(at), 0, artSize - 1);
    }
    if (zoom >= 1) {
        for (int i = 0; i < size; ++i) {
            const int c = first[size_t(i)];
            if (c + 1 >= artSize || double(i) < s0) continue;
            const double inside = s0 + double(c + 1) * z - double(i);  // of this pixel, in art pixel c
            // Mixing takes the next art pixel from the next screen pixel, which starts inside it.
            const bool nextFollows = i + 1 >= size || first[size_t(i) + 1] == c + 1;
            if (inside >= 1 || !nextFollows) continue;
            share[size_t(i)] = uint8_t(std::clamp(std::lround(inside * kWhole), 0L, long(kWhole)));
            whole = whole && share[size_t(i)] == kWhole;
        }
    }
    // Run by run: how many screen pixels start in each art pixel shown, and the share of the last
    // of them, its edge with the next art pixel (128 when it has none).
    lengths.clear();
    edgeShares.clear();
    longest = 0;
    for (int i = 0; i < size;) {
        int n = 1;
        while (i + n < size && first[size_t(i) + size_t(n)] == first[size_t(i)]) ++n;
        lengths.push_back(n);
        edgeShares.insert(edgeShares.end(), 4, share[size_t(i) + size_t(n) - 1]);
        longest = std::max(longest, n);
        i += n;
    }
    const long k = std::lround(zoom);
    if (!whole || k < 2 || std::fabs(zoom - float(k)) >= 1e-4f || size == 0) return;
    while (firstRun < size && first[size_t(firstRun)] == first[0]) ++firstRun;
    // Runs step one art pixel per k screen pixels: only while the buffer reaches the far edge.
    if (firstRun <= k && (firstRun >= size || first[0] + 1 + (size - 1 - firstRun) / k < artSize))
        runs = int(k);
}

void WorldScaler::Row(const uint32_t* src, uint32_t* __restrict out, int width, int artWidth,
                      Scratch& scratch) const {
    const int* cols = x_.first.data();
    if (x_.whole) {
        if (x_.runs)
            StretchRow(src, out, width, cols[0], x_.firstRun, x_.runs);
        else
            for (int i = 0; i < width; ++i) out[i] = src[cols[i]];
        return;
    }
    // Each art pixel's edge with the next, mixed at art size (a run's last pixel; the art pixel
    // itself where it has no edge), then the runs: the art pixel, then its edge.
    const uint32_t* __restrict from = src + cols[0];
    const int artPixels = int(x_.lengths.size());
    const int mixed = std::min(artPixels, artWidth - 1 - cols[0]);
    uint32_t* __restrict edges = scratch.edges.data();
    MixBytes(reinterpret_cast<const uint8_t*>(from), reinterpret_cast<const uint8_t*>(from + 1),
             x_.edgeShares.data(), reinterpret_cast<uint8_t*>(edges), size_t(std::max(mixed, 0)) * 4);
    for (int j = std::max(mixed, 0); j < artPixels; ++j) edges[j] = from[j];
    const int* __restrict lengths = x_.lengths.data();
    int at = 0;
    if (x_.longest <= 4) {
        // Four copies, then the edge over the last; the next run starts on top of the spare ones.
        for (int j = 0; j < artPixels; ++j) {
            const uint32_t v[4] = {from[j], from[j], from[j], from[j]};
            const int n = lengths[j];
            std::memcpy(out + at, v, sizeof v);
            out[at + n - 1] = edges[j];
            at += n;
        }
        return;
    }
    for (int j = 0; j < artPixels; ++j) {
        const int n = lengths[j];
        std::fill_n(out + at, n - 1, from[j]);
        out[at + n - 1] = edges[j];
        at += n;
    }
}

void WorldScaler::Plan(int worldWidth, int worldHeight, const Rect& onScreen, int width, int height) {
    x_.Plan(width, worldWidth, onScreen.xMin, (onScreen.xMax - onScreen.xMin) / float(worldWidth));
    y_.Plan(height, worldHeight, onScreen.yMin, (onScreen.yMax - onScreen.yMin) / float(worldHeight));
}

int WorldScaler::LastArtRow(int to) const {
    const size_t last = size_t(to) - 1;
    return y_.first[last] + (y_.share[last] == kWhole ? 0 : 1);
}

void WorldScaler::ScaleRows(const PixelTarget& world, const PixelTarget& target, Scratch& scratch) const {
    const int width = target.width;
    if (width <= 0 || target.height <= target.top) return;
    scratch.edges.resize(x_.lengths.size());
    for (auto& s : scratch.rows) s.resize(size_t(width) + 3);
    const size_t bytes = size_t(width) * sizeof(uint32_t);
    // Art rows are scaled into the two scratch rows (kept in the cache) and the screen's rows are
    // only copied or mixed from them: the screen is written once, in whole rows. `rows[now]` holds
    // art row `scaledRow` scaled across; the other, the art row before it.
    int scaledRow = -1, now = 0;
    auto scale = [&](int r) {
        now ^= 1;
        Row(world.Row(r), scratch.rows[now].data(), width, world.width, scratch);
        scaledRow = r;
    };
    for (int y = target.top; y < target.height; ++y) {
        const int r = y_.first[size_t(y)];
        const uint32_t share = y_.share[size_t(y)];
        uint32_t* __restrict out = target.Row(y);
        if (r != scaledRow) scale(r);
        if (share == kWhole) {
            std::memcpy(out, scratch.rows[now].data(), bytes);
            continue;
        }
        // A row on an edge between art rows r and r + 1.
        scale(r + 1);
        MixBytes(reinterpret_cast<const uint8_t*>(scratch.rows[now ^ 1].data()),
                 reinterpret_cast<const uint8_t*>(scratch.rows[now].data()), share,
                 reinterpret_cast<uint8_t*>(out), bytes);
    }
}

}  // namespace furrow
