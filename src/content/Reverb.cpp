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

void Comb(const std::vector<float>& in, std::vector<float>& out, size_t delay, float feedback) {
    std::vector<float> line(delay, 0);
    float low = 0;
    size_t pos = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        const float y = line[pos];
        low = y * (1 - kDamp) + low * kDamp;  // the walls swallow the highs first
        line[pos] = in[i] * kInput + low * feedback;
        out[i] += y;
        pos = (pos + 1) % delay;
    }
}

void AllPass(std::vector<float>& s, size_t delay) {
    std::vector<float> line(delay, 0);
    size_t pos = 0;
    for (float& x : s) {
        const float buffered = line[pos];
        line[pos] = x + buffered * 0.5f;
        x = buffered - x;
        pos = (pos + 1) % delay;
    }
}

}  // namespace

std::vector<float> Reverb::Process(const std::vector<float>& dry, float room) {
    std::vector<float> wet(dry.size(), 0);
    const float feedback = 0.7f + 0.27f * std::clamp(room, 0.0f, 1.0f);
    for (size_t delay : kCombs) Comb(dry, wet, delay, feedback);
    for (size_t delay : kAllPasses) AllPass(wet, delay);
    return wet;
}

}  // namespace furrow
