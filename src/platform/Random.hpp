#pragma once
// The game's one random generator (xoshiro256**), seedable so a scripted run replays exactly.
#include <cstdint>

namespace furrow {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    // An integer in [a, b); a when b <= a.
    int Range(int a, int b);
    // A float in [a, b], both ends included.
    float Range(float a, float b);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    uint64_t Next();

private:
    uint64_t s_[4]{};
};

}  // namespace furrow
