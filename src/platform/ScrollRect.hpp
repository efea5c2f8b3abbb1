#pragma once
// A viewport onto a taller list: its descendants are drawn and tapped only inside its rectangle, and
// a finger dragged up or down on it moves `content` (kept within the list's ends). A drag longer than
// `dragThreshold` scrolls instead of tapping the button it began on.
#include "platform/Component.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Ref.hpp"

namespace furrow {

class ScrollRect : public ComponentOf<ScrollRect> {
public:
    static constexpr std::string_view kClassName = "ScrollRect";
    Ref<RectTransform> content;  // anchored at the viewport's top; scrolling moves it up
    float dragThreshold = 12;    // screen pixels
    bool scrolling = false;      // a drag is moving the content right now

    void Fields(FieldVisitor& v) override {
        v("content", content);
        v("dragThreshold", dragThreshold);
        v("scrolling", scrolling);
    }
};

}  // namespace furrow
