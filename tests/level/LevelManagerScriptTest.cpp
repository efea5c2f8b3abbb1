/*
 * Drives the level manager tick by tick through a headless level and checks the running day: clock
 * steps, hour roll-over, morning fade, night light, crickets, bed reminder, gold label and HUD
 * lists. A test puts its scene values in configure, Load builds the level with them, and Frames
 * advances it by 0.25 s a tick. Configure has to be set before Load, because building the level is
 * what runs it; changes made afterwards act on the live scene. The last two tests need no engine:
 * they compare the load sequence and read the defaults of a bare manager.
 */
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "LevelFixture.hpp"
#include "objects/CraftingObjectScript.hpp"

namespace furrow {
namespace {

using testing::LevelFixture;

class LevelManagerScriptTest : public LevelFixture {};

TEST_F(LevelManagerScriptTest, StartLoadsTheCounterShowsTheClockAndTheDayStartScreen) {
    configure = [](LevelManagerScript& m) {
        m.minuteTime = 3;
        m.currentHour = 2;
        m.currentMinute = 5;
        // Hidden beforehand, so the active check below proves that the start step brings the
        // screen up.
        m.levelScreenObj->SetActive(false);
    };
    Load();
    EXPECT_EQ(TimeText(), "");  // creation does not touch the clock
    // The first frame both starts and ticks the level: the counter is loaded with 3 and already
    // down to 2.75, and the screen has faded from 1 to 0.75.
    Frames(1);
    EXPECT_EQ(TimeText(), "H2:M5");
    EXPECT_FLOAT_EQ(lms->minuteCounter, 3 - kDt);
    EXPECT_TRUE(lms->levelScreenObj->activeSelf());
    EXPECT_FLOAT_EQ(lms->levelTransitionScreen->alpha, 1 - kDt);
}

TEST_F(LevelManagerScriptTest, AStepComesOnTheTickAfterTheCounterHasRunOut) {
    Load();
    Frames(4);  // the counter runs 1 -> 0 in four ticks of 0.25
    EXPECT_EQ(lms->currentMinute, 0);
    EXPECT_FLOAT_EQ(lms->minuteCounter, 0);
    // Reaching zero and stepping take separate ticks, so with minuteTime 1 a step comes every five
    // ticks, not every four.
    Frames(1);
    EXPECT_EQ(lms->currentMinute, 1);
    EXPECT_EQ(lms->numberOfMinutesPassedInDay, 1);
    EXPECT_FLOAT_EQ(lms->minuteCounter, 1);  // reloaded
    EXPECT_EQ(TimeText(), "H0:M1");
}

TEST_F(LevelManagerScriptTest, TimeSpeedScalesHowFastTheCounterRunsDown) {
    configure = [](LevelManagerScript& m) { m.timeSpeed = 2; };
    Load();
    Frames(3);  // 1 -> 0.5 -> 0 -> step
    EXPECT_EQ(lms->currentMinute, 1);
}

// One run of the clock: the minute entries in an hour, the seconds a step takes and the ticks to
// run, then the hour, minute and minute count expected. The hour entries stay at 19, enough that
// no case reaches the last hour, which would end the day.
struct ClockCase {
    const char* name;
    int minuteCount;
    float minuteTime;
    int frames;
    int hour, minute, minutesPassed;
};
// GoogleTest picks this up by its name and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class ClockCases : public LevelFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockCases, AdvanceAsCounted) {
    const ClockCase& c = GetParam();
    configure = [&c](LevelManagerScript& m) {
        SetDay(m, 19, c.minuteCount);
        m.minuteTime = c.minuteTime;
    };
    Load();
    Frames(c.frames);
    EXPECT_EQ(lms->currentHour, c.hour);
    EXPECT_EQ(lms->currentMinute, c.minute);
    EXPECT_EQ(lms->numberOfMinutesPassedInDay, c.minutesPassed);
    // SetDay labels the entries H0, H1, ... and M0, M1, ..., so the text can be rebuilt from the
    // expected indices.
    EXPECT_EQ(TimeText(), "H" + std::to_string(c.hour) + ":M" + std::to_string(c.minute));
}

// Twelve entries run from 0 to 11: eleven steps reach minute 11 and the twelfth goes to hour 1,
// minute 0, with the count still at 11. Two more steps make it 13, although fourteen were taken.
INSTANTIATE_TEST_SUITE_P(Clock, ClockCases,
                         ::testing::Values(
                             // A step every five ticks: two steps in ten.
                             ClockCase{"FiveTicksAStep", 12, 1, 10, 0, 2, 2},
                             // With no counter to run down, every tick is a step.
                             ClockCase{"ZeroMinuteTimeStepsEveryTick", 12, 0, 5, 0, 5, 5},
                             // The twelfth step rolls the hour over and is not counted as a minute.
                             ClockCase{"RollOverIsNotAMinute", 12, 0, 12, 1, 0, 11},
                             ClockCase{"RollOverThenMinutesAgain", 12, 0, 14, 1, 2, 13},
                             // One minute entry: every step is a roll-over and no minute is ever counted.
                             ClockCase{"OneMinuteEntryEveryStepIsAnHour", 1, 0, 3, 3, 0, 0}),
                         [](const ::testing::TestParamInfo<ClockCase>& p) {
                             // GoogleTest builds the test's name from this, so case names must be
                             // unique and hold just letters, digits and underscores.
                             return std::string(p.param.name);
                         });

TEST_F(LevelManagerScriptTest, BusyCraftingEquipmentCountsAMinuteOnEachMinuteStepButNotOnTheHourRollOver) {
    // With no counter to run down, each of the fourteen ticks below is a step.
    configure = [](LevelManagerScript& m) { m.minuteTime = 0; };
    Load();
    struct Piece {
        bool occupied;
        int counter;
        // After thirteen counted minutes 30 becomes 17, 5 stops at 0 instead of going to -8, and
        // the idle piece keeps its 30.
        int expected;
    };
    // Fourteen steps: thirteen minutes and the roll-over into the next hour.
    const Piece pieces[] = {{true, 30, 17}, {true, 5, 0}, {false, 30, 30}};
    // Filled in the order of pieces, since the final loop pairs the two by index.
    std::vector<CraftingObjectScript*> equipment;
    for (const Piece& p : pieces) {
        GameObject& cauldron = engine.activeScene()->CreateObject("Cauldron");
        cauldron.tag = CraftingObjectScript::kTag;
        auto& crafting = cauldron.AddComponent<CraftingObjectScript>();
        crafting.isOccupied = p.occupied;
        crafting.craftingMinuteCounter = p.counter;
        equipment.push_back(&crafting);
    }
    Frames(14);
    // If the clock itself counted differently, the expected counters would mean nothing, so the
    // test stops here.
    ASSERT_EQ(lms->numberOfMinutesPassedInDay, 13);
    for (size_t i = 0; i < equipment.size(); ++i)
        EXPECT_EQ(equipment[i]->craftingMinuteCounter, pieces[i].expected) << i;
}

TEST_F(LevelManagerScriptTest, PauseHoldsTheClockAndTheFadeWhereTheyAre) {
    Load();
    // Three ticks leave both the counter and the fade at 0.25, one tick short of their ends; a
    // pause that let even a single tick through would show.
    Frames(3);
    lms->isPaused = true;
    Frames(10);
    EXPECT_FLOAT_EQ(lms->minuteCounter, 0.25f);
    EXPECT_FLOAT_EQ(lms->levelTransitionScreen->alpha, 0.25f);
    EXPECT_EQ(lms->currentMinute, 0);
    EXPECT_TRUE(lms->levelScreenObj->activeSelf());

    lms->isPaused = false;
    // Play resumes from the held values: this tick uses up the last 0.25 of both, and the next one
    // takes the step.
    Frames(1);
    EXPECT_FLOAT_EQ(lms->minuteCounter, 0);
    EXPECT_FALSE(lms->levelScreenObj->activeSelf());  // faded out: hidden
    Frames(1);
    EXPECT_EQ(lms->currentMinute, 1);
}

TEST_F(LevelManagerScriptTest, TheDayStartScreenFadesInOneSecondThenHides) {
    Load();
    Frames(3);
    EXPECT_TRUE(lms->levelScreenObj->activeSelf());
    Frames(1);
    EXPECT_FALSE(lms->levelScreenObj->activeSelf());
    EXPECT_LE(lms->levelTransitionScreen->alpha, 0);
    // A fade still at work would bring the alpha down to -1 in these four ticks.
    Frames(4);
    EXPECT_FLOAT_EQ(lms->levelTransitionScreen->alpha, 0);  // no longer lowered once hidden
}

TEST_F(LevelManagerScriptTest, AnEndedDayDoesNotFadeTheScreenOut) {
    Load();
    // Lowers the alpha to 0.75 before the day is ended; three more ticks of the morning fade would
    // have hidden the screen.
    Frames(1);
    lms->hasEndedDay = true;
    // At the default speed of 0.1 these eight ticks add 0.2, which gives 0.95. The alpha has to
    // stay below 1 here, because a full screen leads to the reload, and lms would then point into
    // the old scene.
    Frames(8);
    EXPECT_TRUE(lms->levelScreenObj->activeSelf());
    // Only the evening fade moves it now: up, by the transition speed.
    EXPECT_NEAR(lms->levelTransitionScreen->alpha, 0.75f + 8 * kDt * lms->dayTransitionSpeed, 1e-5);
}

// One hour a tick over a short night: lightTreshold 2, three night colours.
TEST_F(LevelManagerScriptTest, NightLightFollowsTheColoursFromTheHourAfterTheThreshold) {
    const std::vector<Color> night{{1, 1, 1, 1}, {0.7f, 0.7f, 0.8f, 1}, {0.3f, 0.3f, 0.5f, 1}};
    configure = [&night](LevelManagerScript& m) {
        // Hours 0 to 6 with a single minute entry, so each step is a roll-over into the next hour.
        SetDay(m, 7, 1);
        m.minuteTime = 0;
        m.lightTreshold = 2;
        m.nightColour = night;
        m.globalLight->color = {0.9f, 0.9f, 0.9f, 1};  // the day's light, whatever it is
    };
    Load();
    const Color day{0.9f, 0.9f, 0.9f, 1};
    struct Row {
        int hour, lightIndex, cricketPlays;
        Color light;
    };
    // The index starts moving at hour 2, but the light is set from hour 3 on, when the index is
    // already 2. The colour night[1] is therefore passed over, and the light goes straight from
    // the day's colour to night[2].
    const std::vector<Row> expected{
        {1, 0, 0, day},      {2, 1, 1, day},  // night begins: crickets, torches' index moves, the light waits
        {3, 2, 1, night[2]},                  // the light follows from the next hour
        {4, 2, 1, night[2]},                  // the index stays on the last colour
        {5, 2, 1, night[2]}, {6, 2, 2, night[2]},  // the last hour: the day ends with the crickets again
    };
    // One tick for each row, so the rows must list consecutive hours, starting at 1.
    for (const Row& row : expected) {
        Frames(1);
        SCOPED_TRACE("hour " + std::to_string(row.hour));
        EXPECT_EQ(lms->currentHour, row.hour);
        EXPECT_EQ(lms->currentLightIndex, row.lightIndex);
        EXPECT_EQ(audio.plays, row.cricketPlays);
        EXPECT_EQ(LightColour(), row.light);
    }
    EXPECT_TRUE(lms->hasEndedDay);
}

TEST_F(LevelManagerScriptTest, TheBedReminderShowsOnTheStepIntoHourSixteenOnly) {
    // The fixture's 19 hours at one a tick: frame n ends in hour n, and frame 18 reaches the last
    // hour.
    configure = [](LevelManagerScript& m) {
        SetDay(m, 19, 1);
        m.minuteTime = 0;
    };
    Load();
    int showings = 0;
    float lastCounter = 0;
    for (int frame = 1; frame <= 18; ++frame) {
        Frames(1);
        // The level manager ticks after the message here, so a fresh showing reads exactly 5.
        if (reminder->onCounter == LevelManagerScript::kMessageSeconds) {
            // Counted so that a reminder renewed in hour 17 or 18 fails the test as well.
            ++showings;
            EXPECT_EQ(lms->currentHour, LevelManagerScript::kBedReminderHour);
        }
        // Checks both sides at once: no text before hour 16, and text that stays from then on.
        EXPECT_EQ(reminder->message.empty(), lms->currentHour < LevelManagerScript::kBedReminderHour);
        lastCounter = reminder->onCounter;
    }
    EXPECT_EQ(showings, 1);
    EXPECT_EQ(reminder->message, "Need to get to bed before midnight");
    // Shown on frame 16 and run down on frames 17 and 18: 5 - 0.5 = 4.5.
    EXPECT_FLOAT_EQ(lastCounter, 5 - 2 * kDt);
}

TEST_F(LevelManagerScriptTest, TheLastHourEndsTheDayAndNoStepFollows) {
    configure = [](LevelManagerScript& m) {
        SetDay(m, 3, 2);
        // At the default 0.1 the forty later ticks would raise the screen by 40 * 0.25 * 0.1 = 1,
        // enough to bring on the reload that replaces the scene under lms. At 0.01 they raise it
        // by 0.1.
        m.dayTransitionSpeed = 0.01f;  // the evening fade outlasts this test
    };
    Load();
    Frames(20);  // four steps: M1, H1, M1, H2 (the last hour)
    EXPECT_TRUE(lms->hasEndedDay);
    EXPECT_EQ(lms->currentHour, 2);
    EXPECT_EQ(TimeText(), "H2:M0");
    // The day's three hours end before the night threshold of 12, so this one playing comes from
    // the day end.
    EXPECT_EQ(audio.plays, 1);
    EXPECT_FLOAT_EQ(lms->minuteCounter, 0);  // not reloaded
    // Time enough for eight more steps if the clock were still running.
    Frames(40);
    EXPECT_EQ(lms->currentHour, 2);
    EXPECT_EQ(lms->currentMinute, 0);
    // Two of the four steps were roll-overs, which are not counted.
    EXPECT_EQ(lms->numberOfMinutesPassedInDay, 2);
    EXPECT_EQ(audio.plays, 1);
}

TEST_F(LevelManagerScriptTest, GoldShowsWithThousandsSeparators) {
    Load();
    for (const auto& [gold, text] :
         std::vector<std::pair<int, std::string>>{{1234567, "1,234,567"}, {0, "0"}}) {
        // Set after the load, which brings in the stored gold; the label follows on the next tick.
        player->playerTotalGold = gold;
        Frames(1);
        EXPECT_EQ(lms->goldText->text, text);
    }
}

TEST_F(LevelManagerScriptTest, IndicesOutsideTheSceneListsDoNotBreakTheLevel) {
    configure = [](LevelManagerScript& m) {
        // Hour 40 of 19, minute -1 and light index 9 of four colours. The clock falls back to
        // dashes, and since hour 40 lies past the night threshold the light is set too, from the
        // last colour.
        m.currentHour = 40;
        m.currentMinute = -1;
        m.currentLightIndex = 9;
    };
    Load();
    // With minuteTime 1 this tick takes no step, so the indices are used just as they were given.
    Frames(1);
    EXPECT_EQ(TimeText(), "--:--");
    EXPECT_EQ(LightColour(), lms->nightColour.back());
}

TEST_F(LevelManagerScriptTest, HudListsAreShownAndHiddenTogether) {
    Load();
    Scene& scene = *engine.activeScene();
    GameObject& a = scene.CreateObject("A");
    GameObject& b = scene.CreateObject("B");
    GameObject& extra = scene.CreateObject("Extra");
    lms->listOfPermanentUIElements = {&a, Ref<GameObject>(), &b};  // an empty entry is skipped
    lms->listOfOptionalUIElements = {&extra};
    // The two lists must not affect each other: Extra stays shown while A and B are hidden, and A
    // stays shown when Extra goes.
    lms->DeactivatePermanentUI();
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    EXPECT_TRUE(extra.activeSelf());
    lms->ActivatePermanentUI();
    EXPECT_TRUE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    lms->DeactivateOptionalUI();
    EXPECT_FALSE(extra.activeSelf());
    EXPECT_TRUE(a.activeSelf());
}

TEST_F(LevelManagerScriptTest, TheDevelopmentSwitchWipesTheStoredSettingsEveryTick) {
    store.SetInt("PlayerTotalGold", 10);
    Load();
    // The stored gold outlasts the load and a tick with the switch off, so the empty store below
    // is the switch's doing.
    Frames(1);
    EXPECT_TRUE(store.HasKey("PlayerTotalGold"));
    lms->playerPrefDeleteAll = true;
    Frames(1);
    EXPECT_TRUE(store.All().empty());
}

TEST_F(LevelManagerScriptTest, ResetMinuteCounterReloadsTheCounter) {
    Load();
    // Brings the counter down to 0.5, so that the reload to minuteTime can be seen.
    Frames(2);
    lms->ResetMinuteCounter();
    EXPECT_FLOAT_EQ(lms->minuteCounter, 1);
}

// The load sequence restores the calendar, takes the calendar step, then loads the world. Each step
// names its operation and its component by type, so only the order is left to check.
TEST(LevelManagerLoadSequence, CallsTheLoadersInOrderOnTheirComponents) {
    using Step = LevelManagerScript::LoadStep;
    // A step holds an operation of LMSSave or of LevelManagerScript, so the comparison catches a
    // wrong class as well as a wrong place. The strings serve the failure message alone; a new
    // loader needs its entry here at the same position.
    const std::vector<std::pair<std::string, Step>> expected{
        {"SetDayTimeAndYear", &LMSSave::SetDayTimeAndYear},
        {"SetWeatherVariable", &LevelManagerScript::SetWeatherVariable},
        {"SetWeather", &LevelManagerScript::SetWeather},
        {"SetQuarryRocks", &LMSSave::SetQuarryRocks},
        {"SetStorageBoxes", &LMSSave::SetStorageBoxes},
        {"SetTorch", &LMSSave::SetTorch},
        {"SetTilledGround", &LMSSave::SetTilledGround},
        {"SetCropObjects", &LMSSave::SetCropObjects},
        {"SetCraftingEquipment", &LMSSave::SetCraftingEquipment},
        {"GetPlayerInventory", &LMSSave::GetPlayerInventory},
        {"GetSoldItems", &LMSSave::GetSoldItems},
        {"GetPlayerTotalGold", &LMSSave::GetPlayerTotalGold},
        {"SetFarmTrees", &LMSSave::SetFarmTrees},
        {"GetFishTraps", &LMSSave::GetFishTraps},
    };
    const std::span<const Step> sequence = LevelManagerScript::LoadSequence();
    // Stops the test on a different length, because the loop below indexes the sequence by the
    // expected size and would read past a shorter one.
    ASSERT_EQ(sequence.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(sequence[i] == expected[i].second) << "step " << i << " should be " << expected[i].first;
}

TEST(LevelManagerFields, DefaultsAreTheDesignersStartingPoint) {
    // Made without a scene, so these are the class's own values and not those the fixture sets.
    // Other tests build on them: the ended day's fade counts on a dayTransitionSpeed low enough to
    // stay below a full screen.
    LevelManagerScript m;
    EXPECT_FLOAT_EQ(m.dayTransitionSpeed, 0.1f);
    EXPECT_FLOAT_EQ(m.duration, 2.0f);
    EXPECT_TRUE(m.listOfWeather.empty());
    EXPECT_TRUE(m.minutes.empty());
    EXPECT_TRUE(m.hours.empty());
    EXPECT_TRUE(m.nightColour.empty());
    EXPECT_FALSE(m.isPaused);
    EXPECT_FALSE(m.hasEndedDay);
}

}  // namespace
}  // namespace furrow
