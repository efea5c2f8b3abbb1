#pragma once
// What the player did this frame, as plain data. The window (or a script) fills it before the frame;
// the game only reads it. Screen positions are pixels from the top-left corner.
#include <vector>

#include "platform/Math.hpp"

namespace furrow {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class DeviceType { Desktop, Handheld, Unknown };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    TouchPhase phase = TouchPhase::Began;
};

struct InputState {
    DeviceType deviceType = DeviceType::Desktop;
    bool touchSupported = false;
    std::vector<Touch> touches;

    Vector2 pointerPosition{};
    bool primaryDown = false;  // went down in this frame
    bool primaryHeld = false;
    bool primaryUp = false;  // went up in this frame
    float wheel = 0;         // scroll steps this frame, positive away from the user
    bool backKey = false;    // pressed in this frame (Escape, or the phone's back key)

    int touchCount() const { return int(touches.size()); }
    // Moves to the next frame: one-frame flags clear, touches advance their phases and ended ones go.
    void NextFrame();
};

}  // namespace furrow
