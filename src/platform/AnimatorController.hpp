#pragma once
// Which clip an animator plays: the first state whose conditions all hold.
#include <string>
#include <vector>

#include "platform/AnimationClip.hpp"

namespace furrow {

struct AnimatorCondition {
    std::string parameter;
    bool isInt = false;
    bool boolValue = true;  // for booleans: the value it must have
    int intValue = 0;       // for integers: the value it must equal
};

struct AnimatorState {
    std::string name;
    const AnimationClip* clip = nullptr;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorState> states;  // in priority order; the last one is usually unconditional
};

}  // namespace furrow
