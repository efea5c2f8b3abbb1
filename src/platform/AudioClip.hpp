#pragma once
// A sound: mono 16-bit samples at a fixed rate, made by the project.
#include <cstdint>
#include <string>
#include <vector>

namespace furrow {

struct AudioClip {
    static constexpr int kSampleRate = 22050;
    std::string name;
    std::vector<int16_t> samples;

    float Length() const { return float(samples.size()) / float(kSampleRate); }
};

}  // namespace furrow
