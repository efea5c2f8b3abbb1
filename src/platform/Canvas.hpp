#pragma once
// The root of a screen-space UI, drawn above the world. Canvases draw in `sortingOrder`.
// A canvas is `referenceHeight` units along the screen's short side, so the UI keeps its size on a
// phone held either way; one with a `referenceWidth` also shrinks until that many units fit across
// (a wide panel on a phone held upright).
#include "platform/Component.hpp"

namespace furrow {

class Canvas : public ComponentOf<Canvas> {
public:
    static constexpr std::string_view kClassName = "Canvas";
    int sortingOrder = 0;
    float referenceHeight = 720;  // canvas units along the screen's short side
    float referenceWidth = 0;     // canvas units that must fit across the screen; 0: no such need

    void Fields(FieldVisitor& v) override {
        v("sortingOrder", sortingOrder);
        v("referenceHeight", referenceHeight);
        v("referenceWidth", referenceWidth);
    }
};

}  // namespace furrow
