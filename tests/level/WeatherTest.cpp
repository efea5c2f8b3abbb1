// The calendar step of each level creation, the seasons, the monsoon light, and the hourly roll for
// rain and snow with their sounds, cleared indoors and in summer.
#include <string>
#include <vector>

#include "LevelFixture.hpp"
#include "platform/Random.hpp"

namespace furrow {
namespace {

using testing::LevelFixture;

// Seasons of two days; the rain and snow effects and their sounds in the scene; one clock step an hour.
class WeatherTest : public LevelFixture {
protected:
    WeatherTest() {
        configure = [this](LevelManagerScript& m) {
            Scene& s = m.GetScene();
            m.listOfWeather = {"Summer", "Monsoon", "Winter"};
            m.dayLengthOfSeason = 2;
            m.currentYear = 1;
            m.monsoonColor = kMonsoonLight;
            m.globalLight->color = {1, 1, 1, 1};
            m.yearCounter = &s.CreateObject("YearCounter").AddComponent<Label>();
            GameObject& rain = s.CreateObject("Rain");
            m.rainParticleSystem = &rain.AddComponent<ParticleEffect>();
            splash = &s.CreateObject("Splash", &rain).AddComponent<ParticleEffect>();
            m.snowParticleSystem = &s.CreateObject("Snow").AddComponent<ParticleEffect>();
            m.rainEffectAudio = &s.CreateObject("RainSound").AddComponent<AudioSource>();
            m.rainEffectAudio->clip = crickets;
            m.thunderEffectAudio = &s.CreateObject("Thunder").AddComponent<AudioSource>();
            m.thunderEffectAudio->clip = crickets;
            SetDay(m, 19, 1);
            m.minuteTime = 0;
            m.weatherParticleRandomRollMax = 1;
            if (extra) extra(m);
        };
    }
    ParticleEffect& Rain() const { return *lms->rainParticleSystem; }
    ParticleEffect& Snow() const { return *lms->snowParticleSystem; }
    bool RainSounds() const { return lms->rainEffectAudio->isPlaying(); }

    static constexpr Color kMonsoonLight{0.76f, 0.8f, 0.85f, 1};
    std::function<void(LevelManagerScript&)> extra;
    ParticleEffect* splash = nullptr;
};

struct CalendarCase {
    const char* name;
    std::vector<std::string> seasons;
    std::string season;
    int index, day, year;
    std::string wantSeason;
    int wantIndex, wantDay, wantYear;
};
void PrintTo(const CalendarCase& c, std::ostream* os) {
    *os << c.name;
}
class CalendarCases : public WeatherTest, public ::testing::WithParamInterface<CalendarCase> {};

TEST_P(CalendarCases, EachCreationIsOneDayOn) {
    const CalendarCase& c = GetParam();
    extra = [&c](LevelManagerScript& m) {
        m.listOfWeather = c.seasons;
        m.weatherLMS = c.season;
        m.weatherIndex = c.index;
        m.currentDay = c.day;
        m.currentYear = c.year;
        m.totalDayCount = 40;
    };
    Load();
    EXPECT_EQ(lms->weatherLMS, c.wantSeason);
    EXPECT_EQ(lms->weatherIndex, c.wantIndex);
    EXPECT_EQ(lms->currentDay, c.wantDay);
    EXPECT_EQ(lms->currentYear, c.wantYear);
    EXPECT_EQ(lms->totalDayCount, 41);  // never resets
    EXPECT_EQ(lms->yearCounter->text,
              c.wantSeason + ", Y" + std::to_string(c.wantYear) + ", D" + std::to_string(c.wantDay));
}

const std::vector<std::string> kYear{"Summer", "Monsoon", "Winter"};
INSTANTIATE_TEST_SUITE_P(
    Calendar, CalendarCases,
    ::testing::Values(CalendarCase{"WithinTheSeason", kYear, "Summer", 0, 1, 1, "Summer", 0, 2, 1},
                      CalendarCase{"SeasonBoundary", kYear, "Summer", 0, 2, 1, "Monsoon", 1, 1, 1},
                      CalendarCase{"LastSeasonStartsANewYear", kYear, "Winter", 2, 2, 3, "Summer", 0, 1, 4},
                      // The saved name finds its place in the list, whatever index the scene has.
                      CalendarCase{"SavedSeasonFindsItsIndex", kYear, "Monsoon", 0, 2, 1, "Winter", 2, 1, 1},
                      // A name not in the list keeps the scene's index, and the change follows it.
                      CalendarCase{"UnknownNameFollowsTheIndex", kYear, "Autumn", 0, 2, 1, "Monsoon", 1, 1,
                                   1},
                      // No seasons to change to: the season stays, the day starts over.
                      CalendarCase{"EmptyListKeepsTheSeason", {}, "Winter", 0, 2, 1, "Winter", 0, 1, 1},
                      // An index below the list starts the year over instead of reading before it.
                      CalendarCase{"IndexBelowTheList", kYear, "Autumn", -5, 2, 1, "Summer", 0, 1, 2}),
    [](const ::testing::TestParamInfo<CalendarCase>& p) { return std::string(p.param.name); });

TEST_F(WeatherTest, AMonsoonDayStartsWithTheMonsoonLight) {
    extra = [](LevelManagerScript& m) {
        m.weatherLMS = "Monsoon";
        m.currentDay = 0;
    };
    Load();
    EXPECT_EQ(LightColour(), kMonsoonLight);
}

TEST_F(WeatherTest, OtherSeasonsKeepTheScenesLight) {
    extra = [](LevelManagerScript& m) { m.weatherLMS = "Winter"; };
    Load();
    EXPECT_EQ(LightColour(), (Color{1, 1, 1, 1}));
}

struct RollCase {
    const char* name;
    std::string season;
    bool inHouse;
    bool rain, snow;
};
void PrintTo(const RollCase& c, std::ostream* os) {
    *os << c.name;
}
class RollCases : public WeatherTest, public ::testing::WithParamInterface<RollCase> {};

// With a roll of one in one, every hour outdoors starts the season's precipitation.
TEST_P(RollCases, EveryHourOutdoorsStartsTheSeasonsPrecipitation) {
    const RollCase& c = GetParam();
    extra = [&c](LevelManagerScript& m) { m.weatherLMS = c.season; };
    Load();
    player->playerIsInHouse = c.inHouse;
    Frames(1);
    EXPECT_EQ(lms->currentHour, 1);
    EXPECT_EQ(Rain().isPlaying(), c.rain);
    EXPECT_EQ(splash->isPlaying(), c.rain);  // the rain's child effect follows it
    EXPECT_EQ(RainSounds(), c.rain);
    EXPECT_EQ(Snow().isPlaying(), c.snow);
}

INSTANTIATE_TEST_SUITE_P(
    Roll, RollCases,
    ::testing::Values(RollCase{"MonsoonRains", "Monsoon", false, true, false},
                      RollCase{"WinterSnows", "Winter", false, false, true},
                      RollCase{"SummerStaysDry", "Summer", false, false, false},
                      RollCase{"IndoorsStaysDry", "Monsoon", true, false, false},
                      RollCase{"AnUnknownSeasonStaysDry", "Autumn", false, false, false}),
    [](const ::testing::TestParamInfo<RollCase>& p) { return std::string(p.param.name); });

// Each hour draws once from the one generator; rain is on exactly for the hours that drew 0.
TEST_F(WeatherTest, RainFollowsTheHourlyRollOfTheSeed) {
    extra = [](LevelManagerScript& m) {
        m.weatherLMS = "Monsoon";
        m.weatherParticleRandomRollMax = 3;
    };
    Load();
    Random replay(1);
    int rainyHours = 0;
    for (int hour = 1; hour <= 12; ++hour) {
        Frames(1);
        const bool rains = replay.Range(0, 3) == 0;
        rainyHours += rains;
        SCOPED_TRACE("hour " + std::to_string(hour));
        EXPECT_EQ(Rain().isEmitting(), rains);
        EXPECT_EQ(RainSounds(), rains);
    }
    EXPECT_GT(rainyHours, 0);
    EXPECT_LT(rainyHours, 12);
}

TEST_F(WeatherTest, IndoorsTheDropsGoAtOnceButTheRainIsStillHeard) {
    extra = [](LevelManagerScript& m) { m.weatherLMS = "Monsoon"; };
    Load();
    Frames(1);
    ASSERT_TRUE(Rain().isPlaying());
    player->playerIsInHouse = true;
    Frames(1);
    EXPECT_TRUE(Rain().isStopped());
    EXPECT_TRUE(splash->isStopped());
    EXPECT_TRUE(RainSounds());
}

// Out again before the next roll, under a sky with no rain: the rain sound stops with the rain.
TEST_F(WeatherTest, ComingOutUnderAClearSkyStopsTheRainSound) {
    extra = [](LevelManagerScript& m) {
        m.weatherLMS = "Monsoon";
        m.minuteTime = 100;  // no roll while the test runs
    };
    Load();
    lms->StartRainParticleEffect();
    player->playerIsInHouse = true;
    Frames(1);
    ASSERT_TRUE(Rain().isStopped());
    ASSERT_TRUE(RainSounds());
    player->playerIsInHouse = false;
    Frames(1);
    EXPECT_FALSE(RainSounds());
}

TEST_F(WeatherTest, AClearRollAfterRainStopsTheSoundAndTheThunderSaysGoodbye) {
    extra = [](LevelManagerScript& m) {
        m.weatherLMS = "Monsoon";
        m.minuteTime = 100;
    };
    Load();
    lms->StartRainParticleEffect();
    const int playsBefore = audio.plays;
    lms->StopRainParticleEffect();
    EXPECT_TRUE(Rain().isPlaying());  // the drops in the air fall on
    EXPECT_FALSE(Rain().isEmitting());
    EXPECT_FALSE(RainSounds());
    EXPECT_EQ(audio.plays, playsBefore + 1);  // the thunder
}

TEST_F(WeatherTest, SummerClearsAnyRunningEffectAtOnce) {
    extra = [](LevelManagerScript& m) { m.weatherLMS = "Summer"; };
    Load();
    Rain().Play();
    Snow().Play();
    Frames(1);
    EXPECT_TRUE(Rain().isStopped());
    EXPECT_TRUE(Snow().isStopped());
}

}  // namespace
}  // namespace furrow
