/*
 * Checks that a looping sound stops when its scene is unloaded. A recording output keeps the set
 * of voices now sounding, adding on Play and erasing on Stop, and the test compares its size
 * before and after scene changes. Loading the scene again must leave one voice, not two.
 */
#include <set>

#include "EngineFixture.hpp"
#include "platform/AudioSource.hpp"

namespace furrow {
namespace {

using testing::EngineFixture;

// Knows which voices are sounding, as the window's mixer does.
class VoiceTracker final : public AudioOutput {
public:
    void Play(uint64_t voice, const AudioClip&, float, bool) override { sounding.insert(voice); }
    void PlayOneShot(const AudioClip&, float) override {}
    void SetVolume(uint64_t, float) override {}
    void Pause(uint64_t) override {}
    void Resume(uint64_t) override {}
    void Stop(uint64_t voice) override { sounding.erase(voice); }
    std::set<uint64_t> sounding;
};

class AudioSourceTest : public EngineFixture {
protected:
    AudioSourceTest() {
        AudioClip clip;
        clip.name = "tune";
        // One second of silence; with loop set, the voice does not run out by itself during the
        // test.
        clip.samples.assign(AudioClip::kSampleRate, 0);
        tune = &assets.sounds.Add(std::move(clip));
        engine.SetAudio(&mixer);
        build = [this](Scene& s) {
            auto& music = s.CreateObject("Music").AddComponent<AudioSource>();
            music.clip = tune;
            music.loop = true;
            music.playOnAwake = true;
        };
        engine.scenes.Register("Quiet", 1, [](Scene& s) { s.CreateObject("Nothing"); });
    }
    // The mixer is destroyed before the base fixture's engine, so the engine must let go of it
    // first.
    ~AudioSourceTest() override { engine.SetAudio(nullptr); }

    VoiceTracker mixer;
    const AudioClip* tune = nullptr;
};

TEST_F(AudioSourceTest, ALoopingSoundEndsWithItsScene) {
    Load();
    ASSERT_EQ(mixer.sounding.size(), 1u);
    engine.scenes.LoadScene("Test");  // the level loaded anew, as at a day's end
    Frames(1);
    EXPECT_EQ(mixer.sounding.size(), 1u) << "the old copy of the music plays on under the new one";
    engine.scenes.LoadScene("Quiet");
    Frames(1);
    EXPECT_TRUE(mixer.sounding.empty());
}

}  // namespace
}  // namespace furrow
