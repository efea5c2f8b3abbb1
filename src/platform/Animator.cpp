#include "platform/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/CanvasGroup.hpp"
#include "platform/GameObject.hpp"
#include "platform/SpriteRenderer.hpp"

namespace furrow {

void Animator::Fields(FieldVisitor& v) {
    v("controller", controller);
    v("bools", bools);
    v("ints", ints);
    v("speed", speed);
    v("state", stateName_);
}

void Animator::OnEnable() {
    // A screen hidden at the end of its clip plays the clip from the start when it is shown again.
    stateName_.clear();
    time_ = 0;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints.find(name);
    return it == ints.end() ? 0 : it->second;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    return c.isInt ? GetInteger(c.parameter) == c.intValue : GetBool(c.parameter) == c.boolValue;
}

const AnimatorState* Animator::PickState() const {
    if (!controller) return nullptr;
    for (const AnimatorState& s : controller->states)
        if (std::all_of(s.conditions.begin(), s.conditions.end(),
                        [&](const AnimatorCondition& c) { return Holds(c); }))
            return &s;
    return nullptr;
}

void Animator::Advance(float deltaTime) {
    const AnimatorState* state = PickState();
    if (!state || !state->clip) return;
    const AnimationClip& clip = *state->clip;
    float from = time_;
    if (state->name != stateName_) {
        stateName_ = state->name;
        time_ = from = 0;
        FireEvents(clip, -1, 0);  // events at time 0 fire as the state begins
    }
    const float step = deltaTime * speed;
    if (step > 0) {
        const float length = clip.Length();
        float to = from + step;
        if (clip.loop && length > 0) {
            // A wrap fires the tail of this loop and the head of the next.
            while (to >= length) {
                FireEvents(clip, from, length);
                to -= length;
                from = -1;
                if (state->name != stateName_) return;  // an event changed the state
            }
            FireEvents(clip, from, to);
        } else {
            FireEvents(clip, from, std::min(to, length));
            to = std::min(to, length);
        }
        if (state->name == stateName_) time_ = to;
    }
    ShowFrame(clip);
    ShowAlpha(clip);
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    // An event fires when playback passes its time: from < time <= to.
    for (const AnimationEvent& e : clip.events)
        if (e.time > from && e.time <= to) gameObject().SendMessage(e.operation, e.argument);
}

void Animator::ShowFrame(const AnimationClip& clip) {
    if (clip.frames.empty()) return;
    auto* renderer = gameObject().GetComponent<SpriteRenderer>();
    if (!renderer) return;
    const size_t frame = clip.frameTime > 0 ? size_t(time_ / clip.frameTime) : 0;
    renderer->sprite = clip.frames[std::min(frame, clip.frames.size() - 1)];
}

void Animator::ShowAlpha(const AnimationClip& clip) {
    if (clip.alpha.empty()) return;
    if (auto* group = gameObject().GetComponent<CanvasGroup>()) group->alpha = clip.AlphaAt(time_);
}

}  // namespace furrow
