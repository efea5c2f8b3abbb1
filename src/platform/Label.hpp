#pragma once
// A line (or lines) of text in a UI rectangle.
#include "platform/Component.hpp"

namespace furrow {

class Label : public ComponentOf<Label> {
public:
    static constexpr std::string_view kClassName = "Label";
    enum class Align { Left, Center, Right };
    std::string text;
    float fontSize = 24;  // canvas units
    Color color{};
    Align alignment = Align::Center;
    bool outline = true;  // a dark rim keeps text readable over any ground

    void Fields(FieldVisitor& v) override {
        v("text", text);
        v("fontSize", fontSize);
        v("color", color);
        v("alignment", alignment);
        v("outline", outline);
    }
};

}  // namespace furrow
