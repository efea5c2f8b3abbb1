#include "frontend/InputReader.hpp"

#include <SDL.h>

#include <climits>

namespace furrow {

Touch* InputReader::FindById(int id, InputState& input) {
    for (Touch& t : input.touches)
        if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

Touch* InputReader::Find(int64_t finger, InputState& input) {
    auto id = fingerIds_.find(finger);
    return id == fingerIds_.end() ? nullptr : FindById(id->second, input);
}

void InputReader::End(Touch& t, Vector2 position) {
    // A touch that began this frame ends on the next one, so the game sees both phases.
    if (t.phase == TouchPhase::Began) {
        pendingEnds_.push_back({t.fingerId, position});
        return;
    }
    t.position = position;
    t.phase = TouchPhase::Ended;
}

int InputReader::NewId(const InputState& input) {
    // Counting up finds a free id without a search, however many fingers come down at once: an id
    // stays taken while its touch is listed, ended in this frame or waiting to end. The count starts
    // again when no touch is listed, and wraps long after the touches holding the first ids have gone.
    if (input.touches.empty() || nextId_ == INT_MAX) nextId_ = 0;
    return nextId_++;
}

void InputReader::FingerDown(int64_t finger, Vector2 position, InputState& input) {
    // A finger pressed again before its release was seen: the old touch ends first.
    if (Touch* old = Find(finger, input)) End(*old, old->position);
    const int id = NewId(input);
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
    fingerIds_.erase(finger);
    End(*t, position);
}

void InputReader::BeginEvents(InputState& input) {
    std::vector<PendingEnd> waiting;
    waiting.swap(pendingEnds_);
    for (const PendingEnd& e : waiting)
        if (Touch* t = FindById(e.id, input)) End(*t, e.position);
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
