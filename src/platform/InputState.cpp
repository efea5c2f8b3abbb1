/*
 * Rolls input over between frames; finished touches are erased before the rest settle to
 * Stationary, so a resting finger stays listed.
 */
#include "platform/InputState.hpp"

#include <algorithm>

namespace furrow {

void InputState::NextFrame() {
    primaryDown = primaryUp = backKey = false;
    wheel = 0;
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches)
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
}

}  // namespace furrow
