#pragma once
// A picture: a rectangle of a bitmap with a pivot, drawn at a fixed number of pixels per world unit.
#include <string>

#include "platform/Bitmap.hpp"
#include "platform/Math.hpp"

namespace furrow {

struct Sprite {
    std::string name;
    const Bitmap* bitmap = nullptr;
    int x = 0, y = 0, width = 0, height = 0;  // rectangle in the bitmap, pixels from its top-left
    Vector2 pivot{0.5f, 0.5f};                // 0..1 of the rectangle, from its bottom-left
    float pixelsPerUnit = 16.0f;
};

}  // namespace furrow
