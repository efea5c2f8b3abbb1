/*
 * Checks how a level's music is chosen, shuffled, spaced with silences, turned down late in the
 * day and muted. A test first sets the fixture's fields, then calls Start, which loads the level
 * through build and runs one frame; after that Starts counts frames and reports what began in them
 * from the shared log of started clips. Fields such as season, day and firstIndex are read while
 * the level is built, so changing them later has no effect until the next Start.
 */
#include <set>

#include "AudioFixture.hpp"
#include "level/LevelManagerScript.hpp"
#include "presentation/MusicManager.hpp"
#include "presentation/SFXManagerScript.hpp"

namespace furrow {
namespace {

using testing::AudioFixture;

// A level of a level manager (its clock held still, so a test sets the hour) and the music object:
// tracks of one second each and a gap of one second, eight frames from one start to the next.
class MusicManagerTest : public AudioFixture {
protected:
    static constexpr float kTrackSeconds = 1;
    // One second of track and one of gap in eight frames makes a frame a quarter of a second; the
    // counts in the tests below follow from that.
    static constexpr int kFramesPerTrackAndGap = 8;

    MusicManagerTest() {
        for (const char* name : {"summer/a", "summer/b", "summer/c"})
            summer.push_back(Clip(name, kTrackSeconds));
        monsoon = {Clip("monsoon/a", kTrackSeconds), Clip("monsoon/b", kTrackSeconds)};
        winter = {Clip("winter/a", kTrackSeconds)};
        // Runs on each load and reads the fixture's fields at that moment, not when the
        // constructor ran. It also points source and music at the new level's objects, since those
        // of an earlier load no longer serve.
        build = [this](Scene& s) {
            GameObject& manager = s.CreateObject("LevelManager");
            manager.tag = "LevelManager";
            auto& level = manager.AddComponent<LevelManagerScript>();
            level.listOfWeather = {season};
            level.weatherLMS = season;
            level.totalDayCount = day;
            level.enabled = false;
            GameObject& holder = s.CreateObject("Music");
            source = &holder.AddComponent<AudioSource>();
            source->volume = 0.5f;
            music = &holder.AddComponent<MusicManager>();
            music->summerClips = summer;
            music->monsoonClips = monsoon;
            music->winterClips = winter;
            music->aSource = source;
            music->playGapTime = 1;
            music->currentPlayingIndex = firstIndex;
            // Runs last so that a test can override the defaults set above while the level is
            // still being built, before the music's start step.
            if (configure) configure(*music);
        };
    }
    // Loads the level and runs its first frame, in which the music's start step runs.
    void Start() {
        Load();
        Frames(1);
        // Looked up again after each load, because a test may call Start many times and each level
        // has its own manager.
        lms = engine.activeScene()->FindWithTag("LevelManager")->GetComponent<LevelManagerScript>();
    }
    // The names of the clips started during the next `frames` frames, with the frame each began on.
    std::vector<std::pair<int, std::string>> Starts(int frames) {
        std::vector<std::pair<int, std::string>> starts;
        for (int f = 1; f <= frames; ++f) {
            // The log keeps growing over the whole test, so the entries past the old size are the
            // ones that this frame added. Clips begun before the call, such as the first track in
            // Start, are left out.
            const size_t before = log.started.size();
            Frames(1);
            for (size_t i = before; i < log.started.size(); ++i) starts.emplace_back(f, log.started[i]);
        }
        return starts;
    }
    static std::vector<std::string> Names(const std::vector<const AudioClip*>& clips) {
        std::vector<std::string> names;
        // A null entry becomes \"none\", so a comparison fails with a readable list instead of
        // dereferencing null.
        for (const AudioClip* clip : clips) names.push_back(clip ? clip->name : "none");
        return names;
    }

    std::string season = "Summer";
    int day = 0;
    int firstIndex = 0;
    std::function<void(MusicManager&)> configure;
    std::vector<const AudioClip*> summer, monsoon, winter;
    AudioSource* source = nullptr;
    MusicManager* music = nullptr;
    LevelManagerScript* lms = nullptr;
};

struct SeasonCase {
    std::string season;
    std::set<std::string> tracks;
};

class MusicSeasonTest : public MusicManagerTest, public ::testing::WithParamInterface<SeasonCase> {};

TEST_P(MusicSeasonTest, TodaysListIsTheSeasonsTracksAndTheFirstOneSounds) {
    season = GetParam().season;
    Start();
    const std::vector<std::string> today = Names(music->finalClips);
    // The order depends on the shuffle, so the names are compared as a set. A set would hide a
    // track listed twice, which the size check then catches.
    EXPECT_EQ(std::set<std::string>(today.begin(), today.end()), GetParam().tracks);
    EXPECT_EQ(today.size(), GetParam().tracks.size());
    ASSERT_EQ(log.started.size(), 1u);
    EXPECT_EQ(log.started[0], today[0]);
    EXPECT_TRUE(source->isPlaying());
}

// Autumn has no list of its own in the fixture and falls to the winter tracks.
INSTANTIATE_TEST_SUITE_P(Seasons, MusicSeasonTest,
                         ::testing::Values(SeasonCase{"Summer", {"summer/a", "summer/b", "summer/c"}},
                                           SeasonCase{"Monsoon", {"monsoon/a", "monsoon/b"}},
                                           SeasonCase{"Winter", {"winter/a"}},
                                           SeasonCase{"Autumn", {"winter/a"}}));

TEST_F(MusicManagerTest, TheShuffleSwapsADrawnTrackWithTheLastUnsettledOne) {
    day = 12;
    Start();
    Random same(MusicManager::ShuffleSeed(lms->totalDayCount));  // the day as the level's creation left it
    std::vector<const AudioClip*> expected = summer;
    // Repeats the expected shuffle step by step from the same seed. Range leaves out its upper
    // bound, so k is 0 to 2 and then 0 to 1. Drawing 0 first turns a, b, c into c, b, a; drawing 1
    // next swaps b with itself. The number and order of draws must match the manager's, or the
    // sequences drift apart.
    for (int n = 3; n > 1;) {
        const int k = same.Range(0, n);
        --n;
        std::swap(expected[size_t(k)], expected[size_t(n)]);
    }
    EXPECT_EQ(Names(music->finalClips), Names(expected));
}

TEST_F(MusicManagerTest, EveryOrderOfTheTracksComesUpOverManyMornings) {
    std::set<std::vector<std::string>> orders;
    // The loop counts with the fixture's own day field, which build reads, so each pass loads a
    // level with another shuffle seed. Three tracks have 3 x 2 x 1 = 6 orders, and sixty days must
    // reach them all.
    for (day = 0; day < 60; ++day) {
        Start();
        orders.insert(Names(music->finalClips));
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(MusicManagerTest, TheShuffleLeavesTheGamesRandomSequenceAlone) {
    // A copy taken before the load goes on from the same state, so equal next values show that
    // neither loading nor the first frame drew from the engine's generator.
    Random untouched(engine.random);
    Start();
    EXPECT_EQ(engine.random.Next(), untouched.Next());
}

TEST_F(MusicManagerTest, PlaysTodaysListInOrderWithTheGapBetweenTracksAndWrapsAround) {
    Start();
    const std::vector<std::string> today = Names(music->finalClips);
    const auto starts = Starts(3 * kFramesPerTrackAndGap);
    // Start has already used one of the eight frames, so the next track begins on frame 7 of the
    // count, then on 15 and 23, all within the 24 frames run.
    const int first = kFramesPerTrackAndGap - 1;  // the first track began before the first frame's ticks
    EXPECT_EQ(starts,
              (std::vector<std::pair<int, std::string>>{{first, today[1]},
                                                        {first + kFramesPerTrackAndGap, today[2]},
                                                        {first + 2 * kFramesPerTrackAndGap, today[0]}}));
}

TEST_F(MusicManagerTest, ASilenceLastsThePlayGapTime) {
    configure = [](MusicManager& m) { m.playGapTime = 2; };
    Start();
    // The period is now three seconds, or twelve frames, so 24 frames hold the starts on 11 and
    // 23.
    const auto starts = Starts(24);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].first - starts[0].first, 12) << "one second of track and two of silence";
}

TEST_F(MusicManagerTest, ASingleTrackPlaysAgainAndAgainWithTheGapBetween) {
    season = "Winter";
    Start();
    const auto starts = Starts(2 * kFramesPerTrackAndGap);
    const int first = kFramesPerTrackAndGap - 1;
    EXPECT_EQ(starts, (std::vector<std::pair<int, std::string>>{
                          {first, "winter/a"}, {first + kFramesPerTrackAndGap, "winter/a"}}));
}

TEST_F(MusicManagerTest, TheVolumeStepsDownThroughTheLateHoursAndStaysDown) {
    Start();
    // From the fixture's 0.5 the volume loses 0.1 at each of hours 15, 16 and 17, then drops to 0
    // at 18 instead of 0.1. The hour is set by hand because the level manager is disabled.
    const std::pair<int, float> hours[] = {{0, 0.5f},  {14, 0.5f}, {15, 0.4f}, {16, 0.3f},
                                           {17, 0.2f}, {18, 0.0f}, {19, 0.0f}, {24, 0.0f}};
    for (const auto& [hour, volume] : hours) {
        lms->currentHour = hour;
        Frames(1);
        EXPECT_FLOAT_EQ(source->volume, volume) << "hour " << hour;
    }
}

TEST_F(MusicManagerTest, MutedAtLevelStartTheLevelHasNoMusicButEffectsStillPlay) {
    // The setting must be stored before Start, since the music reads it as the level starts.
    store.SetInt("MuteVolume", 1);
    const AudioClip* click = Clip("click", 0.1f);
    configure = [click](MusicManager& m) {
        auto& sfx = m.GetScene().CreateObject("SFX").AddComponent<SFXManagerScript>();
        sfx.gameObject().AddComponent<AudioSource>();
        sfx.sfxClips = {click};
    };
    Start();
    EXPECT_TRUE(music->muted);
    // Four full periods pass, so a track that was merely late would still show up in the log.
    Starts(4 * kFramesPerTrackAndGap);
    EXPECT_TRUE(log.started.empty());
    engine.activeScene()->Find("SFX")->SendMessage("PlaySFX", "0");
    EXPECT_EQ(log.started, std::vector<std::string>{"click"});
}

TEST_F(MusicManagerTest, TheSwitchIsReadOnlyAtLevelStart) {
    store.SetInt("MuteVolume", 0);
    Start();
    EXPECT_FALSE(music->muted);
    // One period still holds one start, on frame 7, so the running music has not looked at the
    // setting again.
    store.SetInt("MuteVolume", 1);  // the menu's switch, turned while the level runs
    EXPECT_EQ(Starts(kFramesPerTrackAndGap).size(), 1u);
}

TEST_F(MusicManagerTest, AnEmptyListPlaysNoMusicAllDay) {
    season = "Winter";
    // Must come before Start, because build copies the list into the manager.
    winter.clear();
    Start();
    EXPECT_TRUE(music->finalClips.empty());
    EXPECT_EQ(source->clip, nullptr);
    Starts(4 * kFramesPerTrackAndGap);
    EXPECT_TRUE(log.started.empty());
}

TEST_F(MusicManagerTest, AFirstIndexPastAShortListPlaysNothingThenStartsAtTheFirstTrack) {
    season = "Winter";
    // The winter list has one entry, so index 3 lies past its end. The first turn stays silent,
    // and the next one wraps to index 0.
    firstIndex = 3;
    Start();
    EXPECT_EQ(source->clip, nullptr);
    EXPECT_TRUE(log.started.empty());
    const auto starts = Starts(kFramesPerTrackAndGap);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].second, "winter/a");
    EXPECT_EQ(music->currentPlayingIndex, 0);
}

}  // namespace
}  // namespace furrow
