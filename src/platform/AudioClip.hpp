#pragma once
// A sound: mono 16-bit samples at a fixed rate, made by the project. A long clip may be made apart
// from the frames (`render`, on a worker thread or in slices): it has its length at once and its
// samples once the render has finished; until then it plays as silence, so the game's timing never
// depends on how fast a machine renders.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ClipRender.hpp"

namespace furrow {

struct AudioClip {
    static constexpr int kSampleRate = 22050;
    std::string name;
    std::vector<int16_t> samples;
    std::shared_ptr<ClipRender> render;  // when set, the samples come from it instead

    size_t FrameCount() const { return render ? render->Frames() : samples.size(); }
    float Length() const { return float(FrameCount()) / float(kSampleRate); }
    // The samples to play now; empty while a render is still at work (asking starts it).
    const std::vector<int16_t>& Samples() const { return render ? render->Samples() : samples; }
    // True while the samples are still to come, without asking for them.
    bool Rendering() const { return render && !render->Finished(); }
};

}  // namespace furrow
