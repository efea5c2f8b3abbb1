// The synthesized clips: every name the game asks for, audible, short enough, the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/SoundSynth.hpp"

namespace furrow {
namespace {

// A clip without samples gives 0, so it fails the check for being audible below.
int Peak(const AudioClip& clip) {
    int peak = 0;
    for (int16_t s : clip.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(SoundSynthTest, AddsEveryEffectAmbienceAndTune) {
    Assets assets;
    SoundSynth::AddClips(assets);
    std::vector<std::string> wanted = {"sfx/rain",     "sfx/thunder",   "sfx/crickets",
                                       "music/Summer", "music/Monsoon", "music/Winter"};
    // The numbered effects run from "sfx/0" to one below kEffectCount, on top of the six named
    // clips above.
    for (int i = 0; i < SoundSynth::kEffectCount; ++i) wanted.push_back("sfx/" + std::to_string(i));
    for (const std::string& name : wanted) {
        const AudioClip* clip = assets.sounds.Find(name);
        // This must stop the test when the clip is absent, since the lines below read through the
        // pointer.
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(Peak(*clip), 8000) << name << " is audible";
        EXPECT_LT(Peak(*clip), 32767) << name << " is not clipped";
    }
    // With every wanted name found above, an equal count means that no further clip was added.
    EXPECT_EQ(assets.sounds.All().size(), wanted.size());
}

struct LengthCase {
    const char* prefix;
    float shortest, longest;  // seconds
};

class SoundSynthLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SoundSynthLengthTest, ClipsLastAFittingTime) {
    const LengthCase c = GetParam();
    for (const std::string& name : SoundSynth::ClipNames()) {
        // Searching backwards from position 0 can match at the start and nowhere else, so this
        // asks whether the name begins with the prefix. "sfx/1" takes in "sfx/10" as well as
        // "sfx/1".
        if (name.rfind(c.prefix, 0) != 0) continue;
        const AudioClip clip = SoundSynth::Make(name);
        EXPECT_GE(clip.Length(), c.shortest) << name;
        EXPECT_LE(clip.Length(), c.longest) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SoundSynthLengthTest,
                         ::testing::Values(LengthCase{"sfx/1", 0.02f, 1.5f}, LengthCase{"sfx/2", 0.02f, 1.5f},
                                           LengthCase{"sfx/r", 2.0f, 4.0f},
                                           LengthCase{"music/", 10.0f, 40.0f}));

TEST(SoundSynthTest, SameClipsOnEveryRun) {
    // Make runs twice for each name, so noise drawn from a source that moves on between calls
    // would show up as a difference.
    for (const char* name : {"sfx/9", "sfx/thunder", "music/Monsoon"})
        EXPECT_EQ(SoundSynth::Make(name).samples, SoundSynth::Make(name).samples) << name;
}

TEST(SoundSynthTest, UnknownNameGivesAnEmptyClip) {
    // The clip keeps the name it was asked for, and its lack of samples is the sign of failure.
    // The number has to stay at or above kEffectCount.
    const AudioClip clip = SoundSynth::Make("sfx/99");
    EXPECT_EQ(clip.name, "sfx/99");
    EXPECT_TRUE(clip.samples.empty());
}

}  // namespace
}  // namespace furrow
