#pragma once
// A small room for mono sound: four damped feedback combs in parallel, then two all-pass diffusers
// (the classic Schroeder layout). `room` from 0 (a small room) to 1 (a hall) sets how long it rings.
// The room's answer can be made whole or a stretch at a time; both give the same samples.
#include <cstddef>
#include <vector>

namespace furrow {

class Reverb {
public:
    // The room's answer to `dry` (the dry sound itself is not in it), as long as `dry`.
    static std::vector<float> Process(const std::vector<float>& dry, float room);

    // An answer to a sound of `length` samples, to be made by Advance.
    Reverb(size_t length, float room);
    // Carries the answer on by up to `count` samples of its next pass over `dry` (the same sound at
    // every call); answers how many it did.
    size_t Advance(const std::vector<float>& dry, size_t count);
    bool Done() const { return pass_ == kPasses; }
    // The answer, whole once Done().
    std::vector<float>& Wet() { return wet_; }

private:
    static constexpr size_t kPasses = 6;  // the combs', then the diffusers'
    void StartPass();
    void Comb(const std::vector<float>& in, size_t from, size_t to);
    void AllPass(size_t from, size_t to);

    std::vector<float> wet_;
    float feedback_;
    size_t pass_ = 0;
    size_t at_ = 0;  // the next sample of the pass
    // The pass's delay line and where it is in it, and a comb's low-pass.
    std::vector<float> line_;
    size_t pos_ = 0;
    float low_ = 0;
};

}  // namespace furrow
