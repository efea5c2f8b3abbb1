#pragma once
// A flip-book animation with timed events that call operations on the animated object.
#include <string>
#include <vector>

#include "platform/Sprite.hpp"

namespace furrow {

struct AnimationEvent {
    float time = 0;         // seconds from the clip's start
    std::string operation;  // called on every component of the object that has it
    std::string argument;   // optional; converted to the operation's parameter type
};

struct AnimationClip {
    std::string name;
    std::vector<const Sprite*> frames;
    float frameTime = 0.125f;  // seconds per frame
    bool loop = true;
    std::vector<AnimationEvent> events;

    float Length() const { return frameTime * float(frames.size()); }
};

}  // namespace furrow
