#pragma once
// Sound through SDL_mixer: each audio source's voice gets a mixer channel while it plays; one-shots
// take any free channel. Clips become mixer chunks once, converted to the device's format.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/AudioOutput.hpp"
#include "platform/Math.hpp"

struct Mix_Chunk;

namespace furrow {

class SdlAudio final : public AudioOutput {
public:
    // Null (with the reason) when there is no sound device; the game then runs silent.
    static std::unique_ptr<SdlAudio> Open(std::string& reason);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) override;
    void PlayOneShot(const AudioClip& clip, float volume) override;
    void SetVolume(uint64_t voice, float volume) override;
    void Pause(uint64_t voice) override;
    void Resume(uint64_t voice) override;
    void Stop(uint64_t voice) override;

private:
    SdlAudio(int frequency, uint16_t format, int channels);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    // The channel that plays the voice now, or -1.
    int ChannelOf(uint64_t voice) const;
    int Start(const AudioClip& clip, float volume, bool loop);

    int frequency_;
    uint16_t format_;
    int channels_;
    std::unordered_map<const AudioClip*, Mix_Chunk*> chunks_;
    std::unordered_map<uint64_t, int> voices_;
    std::vector<uint64_t> owners_;  // per mixer channel: the voice it was started for
};

}  // namespace furrow
