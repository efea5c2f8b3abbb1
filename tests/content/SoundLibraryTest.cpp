// The game's own sound files: they read cleanly, every effect the game asks for is there, audible
// and not clipped, the ambience loops and the music fits its purpose; a broken folder is told.
#include "content/SoundLibrary.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/GameContent.hpp"

namespace furrow {
namespace {

// Gives the largest distance from zero, or 0 for an empty list. Samples are widened to int first,
// so -32768 counts as 32768, which int16_t could not hold.
int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

class SoundLibraryTest : public ::testing::Test {
protected:
    // Making the clips is costly, so it is done once for a suite and not for each test. The length
    // suite inherits this and makes its own set after the first suite has deleted its assets.
    static void SetUpTestSuite() {
        assets_ = new Assets;
        clean_ = SoundLibrary::AddClips(GameContent::AssetRoot() + "/sounds", *assets_, errors_);
    }
    static void TearDownTestSuite() {
        delete assets_;
        assets_ = nullptr;
    }
    // Matches only at the start of a name, so "music/Summer" finds that season's tracks whatever
    // follows.
    static std::vector<std::string> NamesStartingWith(const std::string& prefix) {
        std::vector<std::string> names;
        for (const auto& [name, clip] : assets_->sounds.All())
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        return names;
    }

    static Assets* assets_;
    static bool clean_;
    static std::vector<std::string> errors_;
};

Assets* SoundLibraryTest::assets_ = nullptr;
bool SoundLibraryTest::clean_ = false;
std::vector<std::string> SoundLibraryTest::errors_;

TEST_F(SoundLibraryTest, TheShippedFilesReadWithoutAProblem) {
    EXPECT_TRUE(clean_);
    for (const std::string& e : errors_) ADD_FAILURE() << e;
}

TEST_F(SoundLibraryTest, EveryEffectIndexAndAmbienceIsThereAudibleAndUnclipped) {
    std::vector<std::string> wanted = {"sfx/rain", "sfx/thunder", "sfx/crickets", "sfx/water", "sfx/birds"};
    // Together with the five named sounds this asks for 26 effects, as the numbers run from 0 to
    // 20 inclusive.
    for (int i = 0; i <= 20; ++i) wanted.push_back("sfx/" + std::to_string(i));
    for (const std::string& name : wanted) {
        const AudioClip* clip = assets_->sounds.Find(name);
        ASSERT_NE(clip, nullptr) << name;
        // Without a render job the samples are already complete, which is why the checks below
        // read them without waiting.
        EXPECT_FALSE(clip->render) << name << " is made at start, not on a worker";
        // Full scale is 32767, so the loudest sample must lie between about a quarter of it and
        // just under the limit.
        EXPECT_GT(Peak(clip->samples), 8000) << name << " is audible";
        EXPECT_LT(Peak(clip->samples), 32000) << name << " is not clipped";
    }
}

struct LengthCase {
    std::vector<const char*> names;
    float shortest, longest;  // seconds
};

// Takes the loaded clips from one base and the table of names and limits from the other.
class SoundLibraryLengthTest : public SoundLibraryTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(SoundLibraryLengthTest, SoundsLastAFittingTime) {
    for (const char* name : GetParam().names) {
        const AudioClip* clip = assets_->sounds.Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GE(clip->Length(), GetParam().shortest) << name;
        EXPECT_LE(clip->Length(), GetParam().longest) << name;
    }
}

// Both limits are inclusive and in seconds: the click may last 10 to 100 milliseconds, the
// ambience 2 to 10 seconds.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SoundLibraryLengthTest,
    ::testing::Values(LengthCase{{"sfx/16"}, 0.01f, 0.1f},  // a click must not drag
                      LengthCase{
                          {"sfx/0", "sfx/1", "sfx/5", "sfx/9", "sfx/10", "sfx/17", "sfx/20"}, 0.05f, 1.0f},
                      LengthCase{{"sfx/rain", "sfx/crickets", "sfx/water", "sfx/birds"}, 2.0f, 10.0f}));

TEST_F(SoundLibraryTest, EachSeasonHasAFewTracksOfHalfAMinuteToAMinuteAndAHalf) {
    for (const char* season : {"music/Summer", "music/Monsoon", "music/Winter"}) {
        const std::vector<std::string> tracks = NamesStartingWith(season);
        EXPECT_GE(tracks.size(), 3u) << season;
        for (const std::string& name : tracks) {
            const AudioClip& clip = *assets_->sounds.Find(name);
            ASSERT_TRUE(clip.render) << name << " is made on a worker thread";
            // The length is known before the track has been rendered, so no test has to wait for
            // the music here.
            EXPECT_GE(clip.Length(), 30) << name;
            EXPECT_LE(clip.Length(), 90) << name;
        }
    }
}

TEST_F(SoundLibraryTest, ATrackRendersToItsLengthAtItsPeak) {
    // One track is enough here (rendering is tested in SoundRendererTest); the shortest keeps it quick.
    const std::vector<std::string> tracks = NamesStartingWith("music/");
    // The smallest element is dereferenced below, which needs a list that is not empty.
    ASSERT_FALSE(tracks.empty());
    const std::string shortest =
        *std::min_element(tracks.begin(), tracks.end(), [](const auto& a, const auto& b) {
            return assets_->sounds.Find(a)->Length() < assets_->sounds.Find(b)->Length();
        });
    const AudioClip& clip = *assets_->sounds.Find(shortest);
    // The samples come from a worker thread and may be read only after this wait.
    clip.render->Wait();
    ASSERT_EQ(clip.Samples().size(), clip.FrameCount()) << shortest;
    // The expected peak is 0.6 of full scale, 19660.2, and the tolerance of 2 leaves room for
    // rounding.
    EXPECT_NEAR(Peak(clip.Samples()), 0.6 * 32767, 2) << shortest;
}

// Uses its own assets under a separate suite name, so the shared clips are neither loaded for it
// nor changed by it.
TEST(SoundLibraryFolderTest, AMissingFolderIsToldAndAddsNothing) {
    Assets assets;
    std::vector<std::string> errors;
    EXPECT_FALSE(SoundLibrary::AddClips("/nonexistent/sounds", assets, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], "/nonexistent/sounds/instruments.json: cannot read a sound file");
    EXPECT_TRUE(assets.sounds.All().empty());
}

}  // namespace
}  // namespace furrow
