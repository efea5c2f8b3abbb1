#pragma once
// The root of a screen-space UI, drawn above the world. Canvases draw in `sortingOrder`.
#include "platform/Component.hpp"

namespace furrow {

class Canvas : public ComponentOf<Canvas> {
public:
    static constexpr std::string_view kClassName = "Canvas";
    int sortingOrder = 0;
    float referenceHeight = 720;  // canvas units from top to bottom of the screen

    void Fields(FieldVisitor& v) override {
        v("sortingOrder", sortingOrder);
        v("referenceHeight", referenceHeight);
    }
};

}  // namespace furrow
