#pragma once
// Where the main camera looks, as the world buffer sees it: art pixels (16 per world unit) counted
// from the buffer's top-left, and where the buffer lands on the screen. It matches the camera's own
// screen-to-world conversion, so taps land where things are drawn.
#include <algorithm>
#include <cmath>

#include "platform/Collider2D.hpp"
#include "platform/Math.hpp"

namespace furrow {

struct WorldView {
    static constexpr float kArtPixelsPerUnit = 16;

    float zoom = 1;  // screen pixels per art pixel
    int left = 0;    // art-pixel column of the buffer's left edge
    int top = 0;     // art-pixel row (counted upwards) of the buffer's top edge
    int width = 0;   // buffer size in art pixels
    int height = 0;
    Rect onScreen{};  // the buffer's rectangle on the screen

    // The buffer's longest side: a camera asked to show more (a broken level file) shows this much.
    static constexpr int kMaxBufferSide = 8192;

    // The view of a camera at `center` showing `orthographicSize` world units above and below it.
    static WorldView For(Vector2 center, float orthographicSize, int screenWidth, int screenHeight) {
        WorldView v;
        const float unitsHigh = 2 * (orthographicSize > 0.01f ? orthographicSize : 0.01f);  // NaN too
        v.zoom = float(std::max(screenHeight, 1)) / (unitsHigh * kArtPixelsPerUnit);
        v.zoom = std::max(v.zoom, float(std::max(screenWidth, screenHeight)) / float(kMaxBufferSide - 3));
        // At a whole zoom the buffer lands on whole screen pixels: every art pixel is exactly that many
        // screen pixels, unmixed (the view is off by less than half a screen pixel).
        const float whole = std::round(v.zoom);
        const bool snap = whole >= 1 && std::fabs(v.zoom - whole) < kWholeZoomSlack;
        if (snap) v.zoom = whole;
        const float halfW = float(screenWidth) * 0.5f / v.zoom, halfH = float(screenHeight) * 0.5f / v.zoom;
        const float artLeft = center.x * kArtPixelsPerUnit - halfW;
        const float artTop = center.y * kArtPixelsPerUnit + halfH;
        v.left = ArtPixel(std::floor(artLeft));
        v.top = ArtPixel(std::ceil(artTop));
        v.width = int(std::ceil(float(screenWidth) / v.zoom)) + 2;
        v.height = int(std::ceil(float(screenHeight) / v.zoom)) + 2;
        float x = (float(v.left) - artLeft) * v.zoom, y = (artTop - float(v.top)) * v.zoom;
        if (snap) x = std::round(x), y = std::round(y);
        v.onScreen = {x, y, x + float(v.width) * v.zoom, y + float(v.height) * v.zoom};
        return v;
    }

    // The whole number of buffer pixels per art pixel a renderer that can only filter linearly draws
    // the world at: the least at or above `zoom`, so filtering down to the screen keeps every art
    // pixel the same size (a zoom of 2.37 draws at 3). 1 below zoom 1; never so large that the
    // buffer's side passes `maxSide` (0: no limit).
    static int WholeScaleFor(float zoom, int width, int height, int maxSide) {
        if (!(zoom > 1)) return 1;
        int k = zoom < 64 ? int(std::ceil(zoom - kWholeZoomSlack)) : 64;
        while (k > 1 && maxSide > 0 && (width * k > maxSide || height * k > maxSide)) --k;
        return std::max(k, 1);
    }
    // A zoom this close to a whole number is taken as that number.
    static constexpr float kWholeZoomSlack = 1e-3f;

    // A whole art-pixel position, kept where sums with a buffer size still fit an int (NaN: 0).
    static int ArtPixel(float v) {
        constexpr float kFar = float(1 << 30);
        return v > -kFar ? (v < kFar ? int(v) : int(kFar)) : (v == v ? -int(kFar) : 0);
    }
    // A world position in buffer pixels (y down).
    Vector2 ToBuffer(Vector2 world) const {
        return {world.x * kArtPixelsPerUnit - float(left), float(top) - world.y * kArtPixelsPerUnit};
    }
    // The visible world rectangle, in world units.
    Rect WorldBounds() const {
        return {float(left) / kArtPixelsPerUnit, float(top - height) / kArtPixelsPerUnit,
                float(left + width) / kArtPixelsPerUnit, float(top) / kArtPixelsPerUnit};
    }
};

}  // namespace furrow
