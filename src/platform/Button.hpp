#pragma once
// A button: a tap that goes down and up on it runs its calls.
#include <vector>

#include "platform/Call.hpp"
#include "platform/Component.hpp"

namespace furrow {

class Button : public ComponentOf<Button> {
public:
    static constexpr std::string_view kClassName = "Button";
    bool interactable = true;
    std::vector<Call> onClick;
    bool pressed = false;  // held down right now (drawn darker)

    void Fields(FieldVisitor& v) override {
        v("interactable", interactable);
        v("onClick", onClick);
        v("pressed", pressed);
    }
    // Runs the calls, as a completed tap does; false when the button does not take taps now.
    bool Click();
};

}  // namespace furrow
