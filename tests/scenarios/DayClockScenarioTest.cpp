// A whole day of the main level, headless: dumps around every clock step that matters show the
// clock, the night light, the bed reminder and the end of the day.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ScenarioRun.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

// The scene's day, as the level has it after loading.
struct Day {
    std::vector<std::string> hours, minutes;
    std::vector<Color> night;
    int lightTreshold = 0;
    int startLightIndex = 0;
    long framesPerStep = 0;
    int lastHour() const { return int(hours.size()) - 1; }
    long StepFrame(long step) const { return step * framesPerStep; }
    long HourFrame(int hour) const { return StepFrame(long(hour) * long(minutes.size())); }
};

// Frames from one step to the next: the counter runs down in float as the clock does, and the step
// comes on the tick after it has run out.
long FramesPerStep(float minuteTime, float timeSpeed) {
    float counter = minuteTime;
    long ticks = 0;
    while (counter > 0) {
        counter -= timeSpeed * ScenarioRun::kFrameTime;
        ++ticks;
    }
    return ticks + 1;
}

Day ReadDay(ScenarioRun& run) {
    EXPECT_TRUE(run.Play("MainLevel", "", 0));
    const auto* lms =
        run.engine()->activeScene()->FindWithTag("LevelManager")->GetComponent<LevelManagerScript>();
    EXPECT_EQ(lms->currentHour, 0);
    EXPECT_EQ(lms->currentMinute, 0);
    return {lms->hours,         lms->minutes,           lms->nightColour,
            lms->lightTreshold, lms->currentLightIndex, FramesPerStep(lms->minuteTime, lms->timeSpeed)};
}

// One day is played once for the whole suite; every test reads its dumps.
class DayClockScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new ScenarioRun;
        dumps = new std::map<long, json>;
        day = ReadDay(*run);
        ASSERT_GT(day.framesPerStep, 1);
        ASSERT_EQ(day.hours.size(), 19u);
        // Dumps just before and at the first steps, before and at every hour roll-over, and long
        // after the day has ended. Frame numbers count frames run; the script counts from 0.
        std::vector<long> at{1, day.StepFrame(1) - 1, day.StepFrame(1), day.StepFrame(2) - 1,
                             day.StepFrame(2)};
        for (int h = 1; h <= day.lastHour(); ++h) {
            at.push_back(day.HourFrame(h) - 1);
            at.push_back(day.HourFrame(h));
        }
        endFrame = day.HourFrame(day.lastHour()) + 600;
        at.push_back(endFrame);
        std::string script;
        for (long frame : at) script += std::to_string(frame - 1) + " dump " + DumpFile(frame) + "\n";
        ASSERT_TRUE(run->Play("MainLevel", script, endFrame));
        for (long frame : at) (*dumps)[frame] = ScenarioRun::ReadDump(DumpFile(frame));
    }
    static void TearDownTestSuite() {
        delete dumps;
        delete run;
    }
    static std::string DumpFile(long frame) { return run->File("dump-" + std::to_string(frame) + ".json"); }
    void SetUp() override {
        ASSERT_EQ(dumps->size(), 2 * size_t(day.lastHour()) + 6) << "the day was not played";
    }

    // What the clock shows after `frame` frames, by counting steps.
    static void ExpectClockAt(long frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const json& dump = dumps->at(frame);
        ASSERT_EQ(dump["frame"], frame);
        const json& lms = ScenarioRun::Fields(dump, "LevelManager", "LevelManagerScript");
        const long perHour = long(day.minutes.size());
        const long steps = std::min(frame / day.framesPerStep, long(day.lastHour()) * perHour);
        const int hour = int(steps / perHour), minute = int(steps % perHour);
        EXPECT_EQ(lms["currentHour"], hour);
        EXPECT_EQ(lms["currentMinute"], minute);
        EXPECT_EQ(lms["numberOfMinutesPassedInDay"], steps - hour);
        EXPECT_EQ(lms["hasEndedDay"], hour == day.lastHour());
        const std::string shown = day.hours[size_t(hour)] + ":" + day.minutes[size_t(minute)];
        EXPECT_EQ(ScenarioRun::Fields(dump, "HUD/TimePanel/TimeText", "Label")["text"], shown);
        ExpectLight(dump, hour);
    }

    // White by day and on the threshold hour; from the next hour on, the night colour of the index.
    static void ExpectLight(const json& dump, int hour) {
        const int moves = hour >= day.lightTreshold ? hour - day.lightTreshold + 1 : 0;
        const int index = std::min(day.startLightIndex + moves, int(day.night.size()) - 1);
        EXPECT_EQ(ScenarioRun::Fields(dump, "LevelManager", "LevelManagerScript")["currentLightIndex"],
                  index);
        const Color want = hour > day.lightTreshold ? day.night[size_t(index)] : Color{1, 1, 1, 1};
        const json& light = ScenarioRun::Fields(dump, "GlobalLight", "Light2D")["color"];
        ASSERT_EQ(light.size(), 4u);
        EXPECT_NEAR(light[0].get<float>(), want.r, 1e-5);
        EXPECT_NEAR(light[1].get<float>(), want.g, 1e-5);
        EXPECT_NEAR(light[2].get<float>(), want.b, 1e-5);
    }

    static bool MessageShowing(long frame) {
        return ScenarioRun::Fields(dumps->at(frame), "HUD/Message", "CanvasGroup")["alpha"] == 1;
    }

    static ScenarioRun* run;
    static Day day;
    static long endFrame;
    static std::map<long, json>* dumps;
};

ScenarioRun* DayClockScenario::run = nullptr;
Day DayClockScenario::day;
long DayClockScenario::endFrame = 0;
std::map<long, json>* DayClockScenario::dumps = nullptr;

TEST_F(DayClockScenario, TheClockAdvancesStepByStepAndHourByHour) {
    for (const auto& entry : *dumps) ExpectClockAt(entry.first);
    // Each step lands on its counted frame, not a frame earlier.
    EXPECT_EQ(ScenarioRun::Fields(dumps->at(day.StepFrame(1) - 1), "LevelManager",
                                  "LevelManagerScript")["currentMinute"],
              0);
    EXPECT_EQ(ScenarioRun::Fields(dumps->at(day.StepFrame(1)), "LevelManager",
                                  "LevelManagerScript")["currentMinute"],
              1);
}

TEST_F(DayClockScenario, TheDayStartScreenHasFadedByTheFirstStep) {
    EXPECT_TRUE(ScenarioRun::Active(dumps->at(1), "DayTransition/Screen"));
    EXPECT_FALSE(ScenarioRun::Active(dumps->at(day.StepFrame(1)), "DayTransition/Screen"));
    EXPECT_EQ(ScenarioRun::Fields(dumps->at(1), "HUD/GoldPanel/GoldText", "Label")["text"], "500");
}

TEST_F(DayClockScenario, TheBedReminderShowsOnTheStepIntoHourSixteenOnly) {
    for (int h = 1; h <= day.lastHour(); ++h) {
        SCOPED_TRACE("hour " + std::to_string(h));
        EXPECT_FALSE(MessageShowing(day.HourFrame(h) - 1));
        EXPECT_EQ(MessageShowing(day.HourFrame(h)), h == LevelManagerScript::kBedReminderHour);
    }
    const json& text = ScenarioRun::Fields(dumps->at(day.HourFrame(16)), "HUD/Message/Text", "Label");
    EXPECT_EQ(text["text"], "Need to get to bed before midnight");
}

TEST_F(DayClockScenario, TheLastHourEndsTheDayAndNoStepFollows) {
    const json& atMidnight =
        ScenarioRun::Fields(dumps->at(day.HourFrame(day.lastHour())), "LevelManager", "LevelManagerScript");
    const json& later = ScenarioRun::Fields(dumps->at(endFrame), "LevelManager", "LevelManagerScript");
    EXPECT_TRUE(atMidnight["hasEndedDay"].get<bool>());
    EXPECT_EQ(later["currentHour"], day.lastHour());
    EXPECT_EQ(later["currentMinute"], 0);
    EXPECT_EQ(later["minuteCounter"], atMidnight["minuteCounter"]);
    EXPECT_EQ(later["numberOfMinutesPassedInDay"], atMidnight["numberOfMinutesPassedInDay"]);
    EXPECT_EQ(ScenarioRun::Fields(dumps->at(endFrame), "HUD/TimePanel/TimeText", "Label")["text"], "24:00");
}

}  // namespace
}  // namespace furrow
