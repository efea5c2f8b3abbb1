#pragma once
// A small room for mono sound: four damped feedback combs in parallel, then two all-pass diffusers
// (the classic Schroeder layout). `room` from 0 (a small room) to 1 (a hall) sets how long it rings.
#include <vector>

namespace furrow {

class Reverb {
public:
    // The room's answer to `dry` (the dry sound itself is not in it), as long as `dry`.
    static std::vector<float> Process(const std::vector<float>& dry, float room);
};

}  // namespace furrow
