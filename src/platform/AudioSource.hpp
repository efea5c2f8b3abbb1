#pragma once
// Plays a clip: play, play once, pause, stop, volume, is-playing. Playback time is kept here, so a
// headless run knows when a sound ends exactly as the window does. A clip still being rendered when
// it is played counts its time all the same and is handed to the output as soon as its samples exist.
#include "platform/AudioClip.hpp"
#include "platform/Component.hpp"

namespace furrow {

class AudioSource : public ComponentOf<AudioSource> {
public:
    static constexpr std::string_view kClassName = "AudioSource";
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Play();
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();
    void SetVolume(float v);
    bool isPlaying() const { return playing_ && !paused_; }

private:
    uint64_t voice_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    float lastVolume_ = 1;
    bool awaitingSamples_ = false;
};

}  // namespace furrow
