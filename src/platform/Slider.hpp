/*
 * Holds a slider's state and converts `value` to and from a position between 0 and 1 along its
 * bounds.
 */
#pragma once
// A horizontal slider: dragging along it sets `value` between its bounds.
#include <vector>

#include "platform/Call.hpp"
#include "platform/Component.hpp"

namespace furrow {

class Slider : public ComponentOf<Slider> {
public:
    static constexpr std::string_view kClassName = "Slider";
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    std::vector<Call> onBeginDrag;
    std::vector<Call> onEndDrag;
    bool dragging = false;

    void Fields(FieldVisitor& v) override {
        v("value", value);
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("interactable", interactable);
        v("onBeginDrag", onBeginDrag);
        v("onEndDrag", onEndDrag);
        v("dragging", dragging);
    }
    // Bounds that are equal or reversed give 0, which avoids a division by zero. With bounds 10
    // and 30, a value of 15 gives 0.25.
    float NormalizedValue() const {
        return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    }
    // The clamp keeps a drag past either end within the bounds.
    void SetNormalizedValue(float t) { value = minValue + Clamp01(t) * (maxValue - minValue); }
};

}  // namespace furrow
