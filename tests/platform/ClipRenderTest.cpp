// Clips made apart from the frames: on a worker thread nothing starts until the samples are asked
// for; in slices nothing is done but what the slicer is given time for, the track asked for last
// first; either way the clip keeps time as silence of its known length meanwhile, and the output gets
// the sound once it is there.
#include "platform/ClipRender.hpp"

#include <future>
#include <string>

#include "EngineFixture.hpp"
#include "platform/AudioSource.hpp"
#include "platform/ClipRenderSlicer.hpp"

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

// Work that finishes when the test lets it, so no test depends on how fast a thread runs.
class HeldWork final : public ClipWork {
public:
    HeldWork(std::shared_future<void> release, std::atomic<int>& starts)
        : release_(std::move(release)), starts_(starts) {}
    bool Advance(size_t) override {
        ++starts_;
        release_.wait();
        return false;
    }
    std::vector<int16_t> Take() override {
        return std::vector<int16_t>(10, 100);
    }  // short: padded to the length

private:
    std::shared_future<void> release_;
    std::atomic<int>& starts_;
};

// Work of `slices` slices, each written down in `log` under the work's name.
class CountedWork final : public ClipWork {
public:
    CountedWork(std::string name, int slices, std::vector<std::string>& log)
        : name_(std::move(name)), left_(slices), log_(log) {}
    bool Advance(size_t) override {
        log_.push_back(name_);
        return --left_ > 0;
    }
    std::vector<int16_t> Take() override { return std::vector<int16_t>(4, 7); }

private:
    std::string name_;
    int left_;
    std::vector<std::string>& log_;
};

// A render on a thread of its own.
class ClipRenderTest : public EngineFixture {
protected:
    static constexpr size_t kFrames = AudioClip::kSampleRate / 2;  // half a second

    ClipRenderTest() {
        AudioClip clip;
        clip.name = "music/Slow";
        clip.render = std::make_shared<ClipRender>(
            kFrames, std::make_unique<HeldWork>(release.get_future().share(), starts),
            ClipRender::Run::OnAThread);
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

// Work that never ends by itself, and says when it is gone.
class EndlessWork final : public ClipWork {
public:
    explicit EndlessWork(std::atomic<bool>& gone) : gone_(gone) {}
    ~EndlessWork() override { gone_ = true; }
    bool Advance(size_t) override {
        std::this_thread::yield();
        return true;
    }
    std::vector<int16_t> Take() override { return {}; }

private:
    std::atomic<bool>& gone_;
};

TEST_F(ClipRenderTest, ARenderDestroyedUnfinishedStopsItsThread) {
    std::atomic<bool> gone{false};
    {
        ClipRender render(100, std::make_unique<EndlessWork>(gone), ClipRender::Run::OnAThread);
        EXPECT_TRUE(render.Samples().empty());
    }
    EXPECT_TRUE(gone);
}

// Renders in slices, as in a browser page, with the slicer given no time: one slice a call.
class SlicedClipRenderTest : public EngineFixture {
protected:
    static constexpr std::chrono::microseconds kOneSlice{0};

    SlicedClipRenderTest() { engine.SetAudio(&output); }
    ~SlicedClipRenderTest() override { engine.SetAudio(nullptr); }
    const AudioClip& AddTrack(const std::string& name, int slices) {
        AudioClip clip;
        clip.name = name;
        clip.render = std::make_shared<ClipRender>(AudioClip::kSampleRate / 2,
                                                   std::make_unique<CountedWork>(name, slices, log),
                                                   ClipRender::Run::InSlices);
        return assets.sounds.Add(std::move(clip));
    }
    bool Slice() { return ClipRenderSlicer::Work(assets.sounds, kOneSlice); }

    HandedClips output;
    std::vector<std::string> log;
};

TEST_F(SlicedClipRenderTest, NothingIsMadeButWhatTheSlicerIsGivenTimeFor) {
    const AudioClip& track = AddTrack("music/Three", 3);
    EXPECT_TRUE(track.Samples().empty());
    EXPECT_TRUE(log.empty()) << "asking for the samples starts no work of its own";
    EXPECT_TRUE(Slice());
    EXPECT_TRUE(Slice());
    EXPECT_TRUE(track.Rendering());
    EXPECT_FALSE(Slice()) << "the third slice ends the work";
    EXPECT_FALSE(track.Rendering());
    ASSERT_EQ(track.Samples().size(), size_t(AudioClip::kSampleRate / 2));
    EXPECT_EQ(track.Samples()[3], 7);
    EXPECT_EQ(track.Samples()[4], 0);
    EXPECT_FALSE(Slice()) << "nothing is left";
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SlicedClipRenderTest, TheTrackAskedForLastGoesFirstThenTheOthersAskedForThenTheRestByName) {
    AddTrack("music/A", 1);
    const AudioClip& b = AddTrack("music/B", 1);
    AddTrack("music/C", 1);
    const AudioClip& d = AddTrack("music/D", 1);
    (void)b.Samples();
    (void)d.Samples();
    while (Slice()) {
    }
    EXPECT_EQ(log, (std::vector<std::string>{"music/D", "music/B", "music/A", "music/C"}));
}

TEST_F(SlicedClipRenderTest, APlayingTrackIsSilentUntilItsLastSliceAndKeepsTimeMeanwhile) {
    const AudioClip* track = &AddTrack("music/Slow", 20);
    AddTrack("music/Other", 5);
    AudioSource* source = nullptr;
    build = [&](Scene& s) {
        source = &s.CreateObject("Music").AddComponent<AudioSource>();
        source->clip = track;
    };
    Load();
    source->Play();
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        Slice();
    }
    EXPECT_EQ(output.withSamples, std::vector<bool>{false}) << "played as silence";
    EXPECT_EQ(log, std::vector<std::string>(20, "music/Slow")) << "the playing track first";
    Frames(1);
    EXPECT_EQ(output.withSamples, (std::vector<bool>{false, true})) << "handed again, now with its sound";
    Frames(20);  // past half a second, counted from the Play
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace furrow
