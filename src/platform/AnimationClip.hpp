#pragma once
// A flip-book animation with timed events that call operations on the animated object, and keys
// that fade the object's CanvasGroup (a screen fading to black and back).
#include <string>
#include <vector>

#include "platform/Sprite.hpp"

namespace furrow {

struct AnimationEvent {
    float time = 0;         // seconds from the clip's start
    std::string operation;  // called on every component of the object that has it
    std::string argument;   // optional; converted to the operation's parameter type
};

// The CanvasGroup's alpha at a moment of the clip; between two keys it changes evenly.
struct AlphaKey {
    float time = 0;  // seconds from the clip's start
    float alpha = 1;
};

struct AnimationClip {
    std::string name;
    std::vector<const Sprite*> frames;
    float frameTime = 0.125f;  // seconds per frame
    bool loop = true;
    std::vector<AnimationEvent> events;
    std::vector<AlphaKey> alpha;  // in time order; none leaves the alpha as it is

    // The frames' time, or the last alpha key's when that is later.
    float Length() const;
    // The alpha at `time`: the first key's before it, the last key's after the last.
    float AlphaAt(float time) const;
};

}  // namespace furrow
