#pragma once
// Scales the art-sized world buffer onto the screen so that every art pixel covers the same area, at
// any zoom and any scroll offset. A screen pixel wholly inside an art pixel takes its colour; a pixel
// on an edge between two art pixels takes the mix of both by how much of it each covers. This is the
// picture of the world drawn at a whole scale at or above the zoom and filtered down once, without
// the big buffer. Nearest-pixel scaling would instead make runs of 2 and 3 pixels at zoom 2.5 that
// trade places as the camera moves.
//
// At a whole zoom with a whole-pixel offset (WorldView gives one) no pixel sits on an edge and rows are
// plain runs. Below zoom 1 an art pixel is smaller than a screen pixel: the nearest one is shown.
#include <cstdint>
#include <vector>

#include "platform/Collider2D.hpp"

namespace furrow {

struct PixelTarget;

class WorldScaler {
public:
    // How one axis of the screen samples the buffer: for each screen pixel the first art pixel it
    // covers and that one's share of it, in 128ths (128: wholly inside; the rest is the next one's).
    struct Axis {
        std::vector<int> first;
        std::vector<uint8_t> share;
        bool whole = true;  // no pixel sits on an edge
        int runs = 0;       // every art pixel is this many screen pixels (a whole zoom), else 0
        int firstRun = 0;   // with runs: the first art pixel's screen pixels, cut by the offset
        // Screen pixels that start in each art pixel shown, in order, and the share of the last of
        // them (once for each byte of a pixel).
        std::vector<int> lengths;
        std::vector<uint8_t> edgeShares;
        int longest = 0;

        // `size` screen pixels showing `artSize` art pixels from `start` (screen position of the
        // buffer's first pixel) at `zoom` screen pixels per art pixel.
        void Plan(int size, int artSize, float start, float zoom);
    };

    // Buffers one band of rows needs while it is scaled; each band scaled at once has its own.
    struct Scratch {
        std::vector<uint32_t> edges;    // an art row's edge pixels
        std::vector<uint32_t> rows[2];  // art rows scaled across, with three spare pixels
    };

    // Plans a `worldWidth` × `worldHeight` buffer shown at `onScreen` on a `width` × `height` screen.
    void Plan(int worldWidth, int worldHeight, const Rect& onScreen, int width, int height);
    // The art rows screen rows `from` to `to` - 1 show (at least one screen row).
    int FirstArtRow(int from) const { return y_.first[size_t(from)]; }
    int LastArtRow(int to) const;
    // Draws screen rows target.top to target.height - 1 from `world`, a band holding at least the
    // art rows they show, as planned.
    void ScaleRows(const PixelTarget& world, const PixelTarget& target, Scratch& scratch) const;

private:
    // One art row across the screen into `out`, its edge pixels mixed; the three pixels past the
    // row's end are written over.
    void Row(const uint32_t* src, uint32_t* out, int width, int artWidth, Scratch& scratch) const;

    Axis x_, y_;
};

}  // namespace furrow
