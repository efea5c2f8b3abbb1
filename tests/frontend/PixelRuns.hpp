#pragma once
// Measures how wide the art pixels of a black-and-white checker sprite come out in a drawn frame, as
// a player would see them: the runs of its white and of its black pixels, across and down.
//
// A run's length counts a mixed pixel on an edge by how white (or black) it is, so an art pixel shown
// 2.5 pixels wide measures 2.5 whether it comes out as 2 pure pixels and one half-mixed one or not.
// Nearest-pixel scaling would measure 2 and 3 in turn, and swap them as the camera moves.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Bitmap.hpp"

namespace furrow {

// Lengths of the runs of white and of black along a line of grey levels (0 black .. 1 white), the
// first and last of each left out (they are cut where the line meets the checker's border).
struct Runs {
    std::vector<double> white, black;

    static Runs Measure(const std::vector<double>& line) {
        Runs r;
        for (const bool white : {true, false}) {
            std::vector<double>& out = white ? r.white : r.black;
            double length = 0;
            for (const double level : line) {
                const double part = white ? level : 1 - level;
                if (part > 0.01) {
                    length += part;
                } else if (length > 0) {
                    out.push_back(length);
                    length = 0;
                }
            }
            if (out.size() >= 2) out.erase(out.begin());
            if (!out.empty()) out.pop_back();
        }
        return r;
    }
};

// A rectangle of screen pixels, the ends excluded.
struct PixelBox {
    int x0, y0, x1, y1;
};

inline double Grey(const Bitmap& frame, int x, int y) {
    const uint32_t p = frame.At(x, y);
    return double((p >> 24) + ((p >> 16) & 255) + ((p >> 8) & 255)) / (3 * 255.0);
}

// Every run along the purest row and the purest column near the middle of `box` (a line along an
// edge between art pixels is all grey), measured inside the box only. The grey levels are stretched
// so the box's darkest pixel is 0 and its lightest 1: the world's light tints black and white alike.
inline std::vector<double> RunLengths(const Bitmap& frame, const PixelBox& box) {
    double low = 1, high = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            low = std::min(low, Grey(frame, x, y)), high = std::max(high, Grey(frame, x, y));
    const double span = high > low ? high - low : 1;
    std::vector<double> all;
    for (const bool across : {true, false}) {
        const int from = across ? box.x0 : box.y0, to = across ? box.x1 : box.y1;
        const int middle = across ? (box.y0 + box.y1) / 2 : (box.x0 + box.x1) / 2;
        std::vector<double> best;
        double bestPurity = -1;
        for (int at = middle - 4; at <= middle + 4; ++at) {
            std::vector<double> line;
            double purity = 0;
            for (int i = from; i < to; ++i) {
                line.push_back((Grey(frame, across ? i : at, across ? at : i) - low) / span);
                purity += std::abs(line.back() - 0.5);
            }
            if (purity > bestPurity) bestPurity = purity, best = line;
        }
        const Runs r = Runs::Measure(best);
        all.insert(all.end(), r.white.begin(), r.white.end());
        all.insert(all.end(), r.black.begin(), r.black.end());
    }
    return all;
}

// The run that strays furthest from `zoom` (the zoom itself when there are none).
inline double WorstRun(const std::vector<double>& lengths, double zoom) {
    double worst = zoom;
    for (const double length : lengths)
        if (std::abs(length - zoom) > std::abs(worst - zoom)) worst = length;
    return worst;
}

// A black-and-white checker picture, `side` art pixels square.
inline Bitmap CheckerBitmap(const char* name, int side) {
    Bitmap checker;
    checker.name = name;
    checker.width = checker.height = side;
    checker.pixels.resize(size_t(side) * size_t(side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) checker.Set(x, y, (x + y) % 2 ? 0x000000FFu : 0xFFFFFFFFu);
    return checker;
}

}  // namespace furrow
