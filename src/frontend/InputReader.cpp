/*
 * Translates one SDL event at a time into changes of the input state. Mouse and key events are
 * written to it directly, while finger events go through FingerTracker and only when touch is on.
 * BeginEvents has to run before each batch so that delayed releases are delivered.
 */
#include "frontend/InputReader.hpp"

#include <SDL.h>

namespace furrow {

void InputReader::Handle(const SDL_Event& e, InputState& input, Vector2 scale, int width, int height) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // The mouse reports window points: with a scale of 2, x = 100 becomes pixel 200.
            input.pointerPosition = {float(e.motion.x) * scale.x, float(e.motion.y) * scale.y};
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            input.pointerPosition = {float(e.button.x) * scale.x, float(e.button.y) * scale.y};
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                input.primaryDown = input.primaryHeld = true;
            } else {
                // `primaryDown` is not cleared here, so a press and release in one batch leave
                // both edges set and `primaryHeld` false.
                input.primaryUp = true;
                input.primaryHeld = false;
            }
            break;
        case SDL_MOUSEWHEEL:
            // Notches add up over a batch; a flipped wheel has its sign turned back.
            input.wheel += float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!touch_) break;
            // SDL gives finger positions as fractions of the window, so 0.5 on a width of 1080 is
            // 540.
            const Vector2 at{e.tfinger.x * float(width), e.tfinger.y * float(height)};
            if (e.type == SDL_FINGERDOWN)
                FingerDown(e.tfinger.fingerId, at, input);
            else if (e.type == SDL_FINGERMOTION)
                FingerMoved(e.tfinger.fingerId, at, input);
            else
                FingerUp(e.tfinger.fingerId, at, input);
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.backKey = true;
            break;
        default:
            break;
    }
}

}  // namespace furrow
