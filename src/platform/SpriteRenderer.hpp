#pragma once
// Draws a sprite at its object's transform, tinted, in a sorting layer and order.
#include "platform/Component.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

class SpriteRenderer : public ComponentOf<SpriteRenderer> {
public:
    static constexpr std::string_view kClassName = "SpriteRenderer";
    const Sprite* sprite = nullptr;
    Color color{};
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool flipX = false;

    void Fields(FieldVisitor& v) override {
        v("sprite", sprite);
        v("color", color);
        v("sortingLayer", sortingLayer);
        v("sortingOrder", sortingOrder);
        v("flipX", flipX);
    }
};

}  // namespace furrow
