// Clips made on a worker thread: nothing starts until the samples are asked for, the clip keeps time
// as silence of its known length meanwhile, and the output gets the sound once it is there.
#include "platform/ClipRender.hpp"

#include <future>

#include "EngineFixture.hpp"
#include "platform/AudioSource.hpp"

namespace furrow {
namespace {

using testing::EngineFixture;

// The clips the output was handed, and whether they had samples then.
class HandedClips final : public AudioOutput {
public:
    void Play(uint64_t, const AudioClip& clip, float, bool) override {
        withSamples.push_back(!clip.Samples().empty());
    }
    void PlayOneShot(const AudioClip&, float) override {}
    void SetVolume(uint64_t, float) override {}
    void Pause(uint64_t) override {}
    void Resume(uint64_t) override {}
    void Stop(uint64_t) override {}
    std::vector<bool> withSamples;
};

// A render that finishes when the test lets it, so no test depends on how fast a thread runs.
class ClipRenderTest : public EngineFixture {
protected:
    static constexpr size_t kFrames = AudioClip::kSampleRate / 2;  // half a second

    ClipRenderTest() {
        AudioClip clip;
        clip.name = "music/Slow";
        clip.render = std::make_shared<ClipRender>(kFrames, [this](const std::atomic<bool>&) {
            ++starts;
            release.get_future().wait();
            return std::vector<int16_t>(10, 100);  // short: the render pads it to its length
        });
        slow = &assets.sounds.Add(std::move(clip));
        engine.SetAudio(&output);
        build = [this](Scene& s) {
            source = &s.CreateObject("Music").AddComponent<AudioSource>();
            source->clip = slow;
        };
        Load();
    }
    ~ClipRenderTest() override {
        Finish();
        engine.SetAudio(nullptr);
    }
    // Lets the render end and waits for it.
    void Finish() {
        if (!released) release.set_value();
        released = true;
        slow->render->Wait();
    }

    HandedClips output;
    std::promise<void> release;
    bool released = false;
    std::atomic<int> starts{0};
    const AudioClip* slow = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(ClipRenderTest, TheLengthIsKnownAtOnceAndTheWorkStartsOnlyWhenAskedFor) {
    EXPECT_FLOAT_EQ(slow->Length(), 0.5f);
    EXPECT_TRUE(slow->Rendering());
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(slow->Samples().empty()) << "still at work";
    Finish();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(slow->Rendering());
    ASSERT_EQ(slow->Samples().size(), kFrames);
    EXPECT_EQ(slow->Samples()[9], 100);
    EXPECT_EQ(slow->Samples()[10], 0);
}

TEST_F(ClipRenderTest, WhilePlayingUnrenderedTheClipKeepsTimeAndIsHandedOverOnceThere) {
    source->Play();
    Frames(10);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(output.withSamples, std::vector<bool>{false});
    Finish();
    Frames(1);
    EXPECT_EQ(output.withSamples, (std::vector<bool>{false, true})) << "handed again, now with its sound";
    Frames(30);  // past half a second, counted from the Play, not from the hand-over
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(output.withSamples.size(), 2u);
}

TEST_F(ClipRenderTest, ARenderDestroyedUnfinishedIsCancelled) {
    std::atomic<bool> sawCancel{false};
    {
        ClipRender render(100, [&sawCancel](const std::atomic<bool>& cancelled) {
            while (!cancelled) std::this_thread::yield();
            sawCancel = true;
            return std::vector<int16_t>();
        });
        EXPECT_TRUE(render.Samples().empty());
    }
    EXPECT_TRUE(sawCancel);
}

}  // namespace
}  // namespace furrow
