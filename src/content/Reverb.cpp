/*
 * Makes the reverb of a mono sound in six passes over its samples, one filter to a pass. The comb
 * passes each read the dry sound and add to `wet_`; the all-pass ones then rewrite `wet_` in
 * place, so they must come last. Advance may stop anywhere in a pass, because `at_`, `pos_`,
 * `low_` and the delay line keep its state between calls.
 */
#include "content/Reverb.hpp"

#include <algorithm>
#include <array>

namespace furrow {

namespace {

// Delays in samples at 22,050 Hz, mutually prime so the echoes do not pile up on each other.
constexpr std::array<size_t, 4> kCombs = {557, 593, 641, 677};
constexpr std::array<size_t, 2> kAllPasses = {225, 169};
constexpr float kDamp = 0.35f;
constexpr float kInput = 0.12f;

}  // namespace

// Feedback runs from 0.7 to 0.97 (0.835 for a room of 0.5); below 1, the echoes die away.
Reverb::Reverb(size_t length, float room)
    : wet_(length, 0), feedback_(0.7f + 0.27f * std::clamp(room, 0.0f, 1.0f)) {
    StartPass();
}

void Reverb::StartPass() {
    at_ = 0;
    pos_ = 0;
    low_ = 0;
    if (pass_ < kCombs.size())
        line_.assign(kCombs[pass_], 0);
    else if (pass_ < kPasses)
        line_.assign(kAllPasses[pass_ - kCombs.size()], 0);
}

void Reverb::Comb(const std::vector<float>& in, size_t from, size_t to) {
    const size_t delay = line_.size();
    for (size_t i = from; i < to; ++i) {
        const float y = line_[pos_];
        low_ = y * (1 - kDamp) + low_ * kDamp;  // the walls swallow the highs first
        line_[pos_] = in[i] * kInput + low_ * feedback_;
        wet_[i] += y;
        pos_ = (pos_ + 1) % delay;
    }
}

void Reverb::AllPass(size_t from, size_t to) {
    const size_t delay = line_.size();
    for (size_t i = from; i < to; ++i) {
        float& x = wet_[i];
        const float buffered = line_[pos_];
        line_[pos_] = x + buffered * 0.5f;
        x = buffered - x;
        pos_ = (pos_ + 1) % delay;
    }
}

size_t Reverb::Advance(const std::vector<float>& dry, size_t count) {
    if (Done()) return 0;
    // Clamping to what is left of the pass means one call never crosses into the next.
    const size_t to = at_ + std::min(count, wet_.size() - at_);
    if (pass_ < kCombs.size())
        Comb(dry, at_, to);
    else
        AllPass(at_, to);
    const size_t done = to - at_;
    at_ = to;
    if (at_ == wet_.size()) {
        ++pass_;
        StartPass();
    }
    return done;
}

std::vector<float> Reverb::Process(const std::vector<float>& dry, float room) {
    // An empty sound ends too: each call finishes a pass and returns 0.
    Reverb reverb(dry.size(), room);
    while (!reverb.Done()) reverb.Advance(dry, dry.size());
    return std::move(reverb.Wet());
}

}  // namespace furrow
