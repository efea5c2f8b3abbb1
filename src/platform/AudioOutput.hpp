#pragma once
// Where audio sources send their sounds. The window plays them; tests and headless runs use NullAudio.
#include <cstdint>

#include "platform/AudioClip.hpp"

namespace furrow {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // `voice` identifies one source; a new Play on the same voice replaces its sound.
    virtual void Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
    virtual void SetVolume(uint64_t voice, float volume) = 0;
    virtual void Pause(uint64_t voice) = 0;
    virtual void Resume(uint64_t voice) = 0;
    virtual void Stop(uint64_t voice) = 0;
};

class NullAudio final : public AudioOutput {
public:
    void Play(uint64_t, const AudioClip&, float, bool) override {}
    void PlayOneShot(const AudioClip&, float) override {}
    void SetVolume(uint64_t, float) override {}
    void Pause(uint64_t) override {}
    void Resume(uint64_t) override {}
    void Stop(uint64_t) override {}
};

}  // namespace furrow
