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

    // Draws `world` onto the whole of `target`, the buffer's rectangle on the screen being `onScreen`.
    void Scale(const PixelTarget& world, const Rect& onScreen, const PixelTarget& target);

private:
    // One art row across the screen, its edge pixels mixed; `spare`: three pixels past the row's end
    // may be written over.
    void Row(const uint32_t* src, uint32_t* out, bool spare, int width, int artWidth);

    Axis x_, y_;
    std::vector<uint32_t> edges_;         // an art row's edge pixels
    std::vector<uint32_t> rowWithSpare_;  // a screen row with room for spare copies past its end
    std::vector<uint32_t> scratch_[2];    // with three spare pixels
};

}  // namespace furrow
