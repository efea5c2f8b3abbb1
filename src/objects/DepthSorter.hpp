#pragma once
// Draws a thing that stands still in front of what stands behind it: nearer the bottom of the view
// draws on top. When it is created it gives every sprite of its object a sorting order from its height,
// one step per art pixel, so things a pixel apart still sort.
#include "platform/Component.hpp"

namespace furrow {

class DepthSorter : public ComponentOf<DepthSorter> {
public:
    static constexpr std::string_view kClassName = "DepthSorter";
    static constexpr float kStepsPerUnit = 16;  // the art's pixels per cell

    void Awake() override;
    // The sorting order of a sprite standing at that height.
    static int OrderAt(float y);
};

}  // namespace furrow
