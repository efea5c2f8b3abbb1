#pragma once
// Sound through the browser's Web Audio: each clip becomes an audio buffer once, each playing voice a
// buffer source through a gain of its own. The page's audio starts silent and is let out at the
// first tap or key (page.js), as browsers allow no sound before one.
#include <cstdint>
#include <unordered_set>

#include "platform/AudioOutput.hpp"

namespace furrow {

class WebAudio final : public AudioOutput {
public:
    void Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) override;
    void PlayOneShot(const AudioClip& clip, float volume) override;
    void SetVolume(uint64_t voice, float volume) override;
    void Pause(uint64_t voice) override;
    void Resume(uint64_t voice) override;
    void Stop(uint64_t voice) override;

private:
    // Hands the clip's samples to the page once; false while they are still to come.
    bool Upload(const AudioClip& clip);

    std::unordered_set<const AudioClip*> uploaded_;
};

}  // namespace furrow
