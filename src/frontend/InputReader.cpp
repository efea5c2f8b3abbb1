#include "frontend/InputReader.hpp"

#include <SDL.h>

#include <algorithm>

namespace furrow {

Touch* InputReader::Find(int64_t finger, InputState& input) {
    auto id = fingerIds_.find(finger);
    if (id == fingerIds_.end()) return nullptr;
    for (Touch& t : input.touches)
        if (t.fingerId == id->second && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

void InputReader::FingerDown(int64_t finger, Vector2 position, InputState& input) {
    int id = 0;
    auto used = [&](int candidate) {
        return std::any_of(fingerIds_.begin(), fingerIds_.end(),
                           [&](const auto& kv) { return kv.second == candidate; });
    };
    while (used(id)) ++id;
    fingerIds_[finger] = id;
    input.touches.push_back({id, position, TouchPhase::Began});
}

void InputReader::FingerMoved(int64_t finger, Vector2 position, InputState& input) {
    if (Touch* t = Find(finger, input)) {
        t->position = position;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    }
}

void InputReader::FingerUp(int64_t finger, Vector2 position, InputState& input) {
    Touch* t = Find(finger, input);
    if (!t) return;
    // A touch that began this frame ends on the next one, so the game sees both phases.
    if (t->phase == TouchPhase::Began) {
        pendingEnds_.push_back({finger, position});
        return;
    }
    t->position = position;
    t->phase = TouchPhase::Ended;
    fingerIds_.erase(finger);
}

void InputReader::BeginEvents(InputState& input) {
    std::vector<PendingEnd> waiting;
    waiting.swap(pendingEnds_);
    for (const PendingEnd& e : waiting) FingerUp(e.finger, e.position, input);
}

void InputReader::Handle(const SDL_Event& e, InputState& input, Vector2 scale, int width, int height) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            input.pointerPosition = {float(e.motion.x) * scale.x, float(e.motion.y) * scale.y};
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            input.pointerPosition = {float(e.button.x) * scale.x, float(e.button.y) * scale.y};
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                input.primaryDown = input.primaryHeld = true;
            } else {
                input.primaryUp = true;
                input.primaryHeld = false;
            }
            break;
        case SDL_MOUSEWHEEL:
            input.wheel += float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!touch_) break;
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
