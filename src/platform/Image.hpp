#pragma once
// A UI picture or a plain rectangle of colour, optionally filled only in part (bars).
#include "platform/Component.hpp"
#include "platform/Sprite.hpp"

namespace furrow {

class Image : public ComponentOf<Image> {
public:
    static constexpr std::string_view kClassName = "Image";
    enum class Fill { None, Horizontal, Vertical };
    const Sprite* sprite = nullptr;  // none draws a rectangle of `color`
    Color color{};
    Fill fillMethod = Fill::None;
    float fillAmount = 1;       // 0..1 of the rectangle drawn, from the left or the bottom
    int sliceBorder = 0;        // sprite pixels kept unscaled at each edge (panels); 0 stretches
    bool raycastTarget = true;  // whether it catches taps

    void Fields(FieldVisitor& v) override {
        v("sprite", sprite);
        v("color", color);
        v("fillMethod", fillMethod);
        v("fillAmount", fillAmount);
        v("sliceBorder", sliceBorder);
        v("raycastTarget", raycastTarget);
    }
};

}  // namespace furrow
