#pragma once
// A headless engine whose sound output keeps a log of what was started and stopped, and clips of
// exact lengths, for the tests of the level's sound components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AudioSource.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"

namespace furrow::testing {

// The clips started, by name, the voices they were started on (a new sound on a voice replaces the
// one it plays, as in the window's mixer) and how many stops were asked for.
class AudioLog final : public AudioOutput {
public:
    void Play(uint64_t voice, const AudioClip& clip, float, bool) override {
        started.push_back(clip.name);
        voices.push_back(voice);
    }
    void PlayOneShot(const AudioClip& clip, float) override { started.push_back(clip.name); }
    void SetVolume(uint64_t, float) override {}
    void Pause(uint64_t) override {}
    void Resume(uint64_t) override {}
    void Stop(uint64_t) override { ++stops; }
    std::vector<std::string> started;
    std::vector<uint64_t> voices;
    int stops = 0;
};

class AudioFixture : public ::testing::Test {
protected:
    // A power of two, so lengths and gaps count down without rounding.
    static constexpr float kDt = 0.25f;

    AudioFixture() : engine(store, assets) {
        engine.SetAudio(&log);
        engine.scenes.Register("Level", 1, [this](Scene& s) {
            if (build) build(s);
        });
    }
    ~AudioFixture() override { engine.SetAudio(nullptr); }

    // A silent clip of `seconds` under `name`.
    const AudioClip* Clip(const std::string& name, float seconds) {
        AudioClip clip;
        clip.name = name;
        clip.samples.assign(size_t(seconds * AudioClip::kSampleRate), 0);
        return &assets.sounds.Add(std::move(clip));
    }
    Scene& Load() {
        engine.LoadNow("Level");
        return *engine.activeScene();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kDt);
    }

    MemorySettingsStore store;
    Assets assets;
    AudioLog log;
    Engine engine;
    std::function<void(Scene&)> build;
};

}  // namespace furrow::testing
