#pragma once
// Turns SDL's mouse, finger and key events into the engine's input state. On a handheld device
// (or with --touch) fingers, and the mouse standing in for one, become touches with phases; on a
// desktop the mouse is the pointer and its left button the primary button.
#include <cstdint>

#include "frontend/FingerTracker.hpp"
#include "platform/InputState.hpp"

union SDL_Event;

namespace furrow {

class InputReader {
public:
    explicit InputReader(bool touch) : touch_(touch) {}

    // Call once before a batch of events: lifts fingers whose release had to wait a frame.
    void BeginEvents(InputState& input) { fingers_.BeginEvents(input); }
    // `scale` turns window points into screen pixels; `width` × `height` is the screen in pixels.
    void Handle(const SDL_Event& event, InputState& input, Vector2 scale, int width, int height);

    // The finger steps of Handle, by SDL's finger number and a position in screen pixels.
    void FingerDown(int64_t finger, Vector2 position, InputState& input) {
        fingers_.Down(finger, position, input);
    }
    void FingerMoved(int64_t finger, Vector2 position, InputState& input) {
        fingers_.Moved(finger, position, input);
    }
    void FingerUp(int64_t finger, Vector2 position, InputState& input) {
        fingers_.Up(finger, position, input);
    }

private:
    bool touch_;
    FingerTracker fingers_;
};

}  // namespace furrow
