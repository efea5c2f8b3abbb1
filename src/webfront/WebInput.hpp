#pragma once
// The page's touch, mouse, wheel and key events as the engine's input state. Events arrive between
// frames and wait in a queue; Apply hands them to the frame. On a touch screen every finger is a
// touch, and so is the mouse, standing in for one; on a desktop the mouse is the pointer and its left
// button the primary button, and a finger stands in for the mouse. Escape and the browser's back
// (see page.js) are the back key.
#include <cstdint>
#include <vector>

#include "frontend/FingerTracker.hpp"
#include "platform/InputState.hpp"

namespace furrow {

class WebInput {
public:
    // Listens to the page's canvas; `touch` makes the mouse a finger.
    explicit WebInput(bool touch);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // The events since the last call, into `input`; `scale` turns the page's CSS pixels into screen
    // pixels.
    void Apply(InputState& input, Vector2 scale);

    enum class Kind : uint8_t {
        FingerDown,
        FingerMoved,
        FingerUp,
        MouseMoved,
        MouseDown,
        MouseUp,
        Wheel,
        Back
    };
    struct Event {
        Kind kind;
        int64_t finger = 0;
        Vector2 at{};  // CSS pixels from the canvas's top-left
        float wheel = 0;
    };
    // What the page's listeners call.
    void Queue(const Event& event) { events_.push_back(event); }
    bool touch() const { return touch_; }

    static constexpr int64_t kMouseFinger = -1;  // the mouse as a finger; the browser's ids are >= 0

private:
    void ApplyOne(const Event& e, InputState& input, Vector2 scale);

    bool touch_;
    FingerTracker fingers_;
    std::vector<Event> events_;
};

}  // namespace furrow
