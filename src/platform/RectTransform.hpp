#pragma once
// Where a UI control sits: anchors in its parent's rectangle (0..1 from the top-left), a pivot, an
// offset and a size, in canvas units (the canvas is `referenceHeight` units high whatever the screen).
#include "platform/Component.hpp"

namespace furrow {

class RectTransform : public ComponentOf<RectTransform> {
public:
    static constexpr std::string_view kClassName = "RectTransform";
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};   // from the anchor point to the pivot, y down
    Vector2 sizeDelta{100, 100};  // size beyond the anchors' span

    void Fields(FieldVisitor& v) override {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
    }
};

}  // namespace furrow
