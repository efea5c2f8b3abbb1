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
        const float halfW = float(screenWidth) * 0.5f / v.zoom, halfH = float(screenHeight) * 0.5f / v.zoom;
        const float artLeft = center.x * kArtPixelsPerUnit - halfW;
        const float artTop = center.y * kArtPixelsPerUnit + halfH;
        v.left = ArtPixel(std::floor(artLeft));
        v.top = ArtPixel(std::ceil(artTop));
        v.width = int(std::ceil(float(screenWidth) / v.zoom)) + 2;
        v.height = int(std::ceil(float(screenHeight) / v.zoom)) + 2;
        const float x = (float(v.left) - artLeft) * v.zoom, y = (artTop - float(v.top)) * v.zoom;
        v.onScreen = {x, y, x + float(v.width) * v.zoom, y + float(v.height) * v.zoom};
        return v;
    }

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
