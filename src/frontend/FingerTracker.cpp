#include "frontend/FingerTracker.hpp"

#include <climits>

namespace furrow {

Touch* FingerTracker::FindById(int id, InputState& input) {
    for (Touch& t : input.touches)
        if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

Touch* FingerTracker::Find(int64_t finger, InputState& input) {
    auto id = fingerIds_.find(finger);
    return id == fingerIds_.end() ? nullptr : FindById(id->second, input);
}

void FingerTracker::End(Touch& t, Vector2 position) {
    // A touch that began this frame ends on the next one, so the game sees both phases.
    if (t.phase == TouchPhase::Began) {
        pendingEnds_.push_back({t.fingerId, position});
        return;
    }
    t.position = position;
    t.phase = TouchPhase::Ended;
}

int FingerTracker::NewId(const InputState& input) {
    // Counting up finds a free id without a search, however many fingers come down at once: an id
    // stays taken while its touch is listed, ended in this frame or waiting to end. The count starts
    // again when no touch is listed, and wraps long after the touches holding the first ids have gone.
    if (input.touches.empty() || nextId_ == INT_MAX) nextId_ = 0;
    return nextId_++;
}

void FingerTracker::Down(int64_t finger, Vector2 position, InputState& input) {
    // A finger pressed again before its release was seen: the old touch ends first.
    if (Touch* old = Find(finger, input)) End(*old, old->position);
    const int id = NewId(input);
    fingerIds_[finger] = id;
    input.touches.push_back({id, position, TouchPhase::Began});
}

void FingerTracker::Moved(int64_t finger, Vector2 position, InputState& input) {
    if (Touch* t = Find(finger, input)) {
        t->position = position;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    }
}

void FingerTracker::Up(int64_t finger, Vector2 position, InputState& input) {
    Touch* t = Find(finger, input);
    if (!t) return;
    fingerIds_.erase(finger);
    End(*t, position);
}

void FingerTracker::BeginEvents(InputState& input) {
    std::vector<PendingEnd> waiting;
    waiting.swap(pendingEnds_);
    for (const PendingEnd& e : waiting)
        if (Touch* t = FindById(e.id, input)) End(*t, e.position);
}

}  // namespace furrow
