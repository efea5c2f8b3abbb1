// The day's end on the main level, headless: the bed's question answered yes, and midnight spent
// outside. Each run plays through the evening fade and the reload into the next morning.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

// The evening fade at the scene's speed (0.1 a second) takes ten seconds; a little more covers the
// tick of the save and the reload at the end of its frame.
constexpr long kEveningFrames = 620;

class DayEndScenario : public ::testing::Test {
protected:
    json Dump(long frame) const {
        return ScenarioRun::ReadDump(run.File("d" + std::to_string(frame) + ".json"));
    }
    static std::string DumpAt(const ScenarioRun& run, long frame) {
        return std::to_string(frame - 1) + " dump " + run.File("d" + std::to_string(frame) + ".json") + "\n";
    }
    static const json& Lms(const json& dump) {
        return ScenarioRun::Fields(dump, "LevelManager", "LevelManagerScript");
    }
    static std::string Calendar(const json& dump) {
        return ScenarioRun::Fields(dump, "HUD/CalendarPanel/YearCounterText", "Label")["text"];
    }

    ScenarioRun run;
};

TEST_F(DayEndScenario, YesAtTheBedSleepsUntilTheNextMorning) {
    constexpr long kPress = 90;
    const std::string script = "70 set Player:position=[66.5, 26.5, 0]\n" +  // from beside the bed onto it
                               DumpAt(run, kPress - 1) + std::to_string(kPress - 1) +
                               " press HUD/SleepConfirmation/Yes\n" + DumpAt(run, kPress + 60) +
                               DumpAt(run, kPress + kEveningFrames + 90);
    ASSERT_TRUE(run.Play("MainLevel", script, kPress + kEveningFrames + 90));

    const json asked = Dump(kPress - 1);
    EXPECT_TRUE(ScenarioRun::Active(asked, "HUD/SleepConfirmation"));
    EXPECT_TRUE(Lms(asked)["isPaused"]);
    EXPECT_FALSE(ScenarioRun::Active(asked, "HUD/TimePanel"));
    EXPECT_EQ(Calendar(asked), "Summer, Y1, D1");

    const json evening = Dump(kPress + 60);
    EXPECT_FALSE(ScenarioRun::Active(evening, "HUD/SleepConfirmation"));
    EXPECT_TRUE(Lms(evening)["canTransitionDay"]);
    EXPECT_TRUE(ScenarioRun::Active(evening, "Player/Asleep"));
    const float alpha = ScenarioRun::Fields(evening, "DayTransition/Screen", "CanvasGroup")["alpha"];
    EXPECT_GT(alpha, 0.05f);  // under a tenth of the way a second after the press: slowly
    EXPECT_LT(alpha, 0.11f);

    const json morning = Dump(kPress + kEveningFrames + 90);
    EXPECT_EQ(Lms(morning)["currentDay"], 2);
    EXPECT_EQ(Lms(morning)["totalDayCount"], 2);
    EXPECT_EQ(Calendar(morning), "Summer, Y1, D2");
    EXPECT_FALSE(Lms(morning)["hasEndedDay"]);
    EXPECT_FALSE(Lms(morning)["penalisePlayer"]);
    EXPECT_FALSE(ScenarioRun::Active(morning, "DayTransition/Screen"));  // faded out again
    EXPECT_FALSE(ScenarioRun::Active(morning, "Player/Asleep"));
    EXPECT_TRUE(ScenarioRun::Active(morning, "HUD/TimePanel"));
    EXPECT_EQ(ScenarioRun::Fields(morning, "HUD/TimePanel/TimeText", "Label")["text"], "06:00");
    EXPECT_EQ(morning["settings"]["PlacePlayerPenalty"], 0);
}

// The clock set to the last minutes of the day: midnight outside the house, the fade, and a morning
// that starts with the theft and the gold counting down from 500 to 400 over two seconds.
TEST_F(DayEndScenario, MidnightOutsideLeadsToTheTheftNextMorning) {
    const long midnight = 2 * 215;  // two steps at 3.5 s each, a step on the tick after the counter
    const long morning = midnight + kEveningFrames + 60;
    const std::string script =
        "0 set LevelManager:LevelManagerScript.currentHour=17\n"
        "0 set LevelManager:LevelManagerScript.currentMinute=10\n"
        "5 set Player:position=[19.5, 51.5, 0]\n" +  // out of the house, at the door's farm side
        DumpAt(run, midnight + 10) +
        DumpAt(run, morning) + DumpAt(run, morning + 60) + DumpAt(run, morning + 130);
    ASSERT_TRUE(run.Play("MainLevel", script, morning + 130));

    const json ended = Dump(midnight + 10);
    EXPECT_TRUE(Lms(ended)["hasEndedDay"]);
    EXPECT_EQ(ScenarioRun::Fields(ended, "HUD/TimePanel/TimeText", "Label")["text"], "24:00");
    EXPECT_FALSE(ScenarioRun::Active(ended, "HUD/TimePanel"));

    const json theft = Dump(morning);
    EXPECT_EQ(Lms(theft)["totalDayCount"], 2);
    EXPECT_EQ(theft["settings"]["PlacePlayerPenalty"], 1);
    EXPECT_EQ(ScenarioRun::Fields(theft, "HUD/Message/Text", "Label")["text"],
              "Someone stole 100 G from you while you were asleep outside");
    EXPECT_TRUE(Lms(theft)["penalisePlayer"]);
    EXPECT_TRUE(Lms(theft)["isPaused"]);

    const int halfway = ScenarioRun::Fields(Dump(morning + 60), "Player", "PlayerScript")["playerTotalGold"];
    EXPECT_GT(halfway, 400);
    EXPECT_LT(halfway, 500);

    const json after = Dump(morning + 130);
    EXPECT_EQ(ScenarioRun::Fields(after, "Player", "PlayerScript")["playerTotalGold"], 400);
    EXPECT_EQ(ScenarioRun::Fields(after, "HUD/GoldPanel/GoldText", "Label")["text"], "400");
    EXPECT_FALSE(Lms(after)["penalisePlayer"]);
    EXPECT_FALSE(Lms(after)["isPaused"]);
}

}  // namespace
}  // namespace furrow
