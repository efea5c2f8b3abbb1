// The day end: the bed's question, the evening fade, the save and the reload into the next morning,
// the theft of a night outside and its gold count-down, the unsown soil, the sleeping crafting
// equipment, the bag pictures and the back key's leave-to-menu question.
#include <string>
#include <vector>

#include "LevelFixture.hpp"
#include "level/BedScript.hpp"
#include "objects/CraftingObjectScript.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Image.hpp"
#include "platform/Random.hpp"
#include "save/CalendarRecord.hpp"
#include "save/PlayerRecord.hpp"

namespace furrow {
namespace {

using testing::LevelFixture;

// The level of the fixture with a bed, its question panel and two pieces of HUD; the evening fade
// takes four ticks (speed 1 at 0.25 s a tick), and a season lasts two days.
class DayEndTest : public LevelFixture {
protected:
    DayEndTest() {
        configure = [this](LevelManagerScript& m) {
            Scene& s = m.GetScene();
            m.dayTransitionSpeed = 1;
            m.listOfWeather = {"Summer", "Monsoon", "Winter"};
            m.weatherLMS = "Summer";
            m.dayLengthOfSeason = 2;
            m.currentYear = 1;
            GameObject& clockPanel = s.CreateObject("ClockPanel");
            GameObject& goldPanel = s.CreateObject("GoldPanel");
            m.listOfPermanentUIElements = {&clockPanel, &goldPanel};
            GameObject& question = s.CreateObject("SleepConfirmation");
            question.SetActive(false);
            GameObject& bedObject = s.CreateObject("Bed");
            bed = &bedObject.AddComponent<BedScript>();
            bed->sleepConfirmation = &question;
            if (extra) extra(m);
        };
    }

    GameObject& PlayerObject() const { return *engine.activeScene()->FindWithTag("Player"); }
    PlayerScript& ThePlayer() const { return *PlayerObject().GetComponent<PlayerScript>(); }
    // Runs frames until the level has been built anew, at most `limit`; false if it never was.
    bool FramesUntilReload(int limit) {
        const Scene* before = engine.activeScene();
        for (int i = 0; i < limit; ++i) {
            Frames(1);
            if (engine.activeScene() != before) {
                Relook();
                return true;
            }
        }
        return false;
    }
    void MorningFade() { Frames(4); }

    std::function<void(LevelManagerScript&)> extra;
    BedScript* bed = nullptr;
    int builds = 0;
};

TEST_F(DayEndTest, SleepingInBedFadesOutAndTheLevelReloadsOnTheNextMorning) {
    extra = [](LevelManagerScript& m) { m.currentDay = 0; };
    Load();
    EXPECT_EQ(lms->currentDay, 1);  // the first creation's calendar step
    MorningFade();
    ThePlayer().playerIsInHouse = true;
    ThePlayer().playerTotalGold = 321;  // earned today

    bed->OnTriggerEnter2D(PlayerObject());
    EXPECT_TRUE(bed->sleepConfirmation->activeSelf());
    EXPECT_TRUE(lms->isPaused);
    EXPECT_FALSE(lms->listOfPermanentUIElements[0]->activeSelf());
    bed->AcceptSleepConfirmation();
    EXPECT_FALSE(bed->sleepConfirmation->activeSelf());
    EXPECT_TRUE(lms->hasEndedDay);
    EXPECT_TRUE(lms->isPaused);  // the pause stays for the day end

    Frames(1);
    EXPECT_TRUE(lms->canTransitionDay);
    EXPECT_TRUE(lms->levelScreenObj->activeSelf());
    EXPECT_FLOAT_EQ(lms->levelTransitionScreen->alpha, 0.25f);
    Frames(3);  // at 1: the save comes on the next tick
    EXPECT_FLOAT_EQ(lms->levelTransitionScreen->alpha, 1);
    ASSERT_TRUE(FramesUntilReload(1));

    EXPECT_EQ(lms->currentDay, 2);
    EXPECT_EQ(lms->totalDayCount, 2);
    EXPECT_EQ(ThePlayer().playerTotalGold, 321);
    EXPECT_FALSE(lms->hasEndedDay);
    EXPECT_FALSE(lms->isPaused);
    EXPECT_FALSE(PlayerRecord::ReadPenalty(store));  // slept in the house
    MorningFade();
    EXPECT_TRUE(reminder->message.empty());
}

TEST_F(DayEndTest, NoAtTheBedGoesBackToTheDay) {
    Load();
    MorningFade();
    bed->OnTriggerEnter2D(PlayerObject());
    bed->CancelSleepConfirmation();
    EXPECT_FALSE(bed->sleepConfirmation->activeSelf());
    EXPECT_FALSE(lms->isPaused);
    EXPECT_FALSE(lms->hasEndedDay);
    EXPECT_TRUE(lms->listOfPermanentUIElements[1]->activeSelf());
}

TEST_F(DayEndTest, OnlyThePlayerIsAskedAndNotOnceTheDayIsOver) {
    Load();
    GameObject& crow = engine.activeScene()->CreateObject("Crow");
    bed->OnTriggerEnter2D(crow);
    EXPECT_FALSE(bed->sleepConfirmation->activeSelf());
    lms->hasEndedDay = true;
    bed->OnTriggerEnter2D(PlayerObject());
    EXPECT_FALSE(bed->sleepConfirmation->activeSelf());
}

// The day end shows the player's children 1 and 2 (lying in bed) and hides the HUD.
TEST_F(DayEndTest, TheDayEndLaysThePlayerDownAndHidesTheHud) {
    Load();
    Scene& scene = *engine.activeScene();
    std::vector<GameObject*> children;
    for (const char* name : {"Marker", "Blanket", "Sleep"}) {
        children.push_back(&scene.CreateObject(name, &PlayerObject()));
        children.back()->SetActive(false);
    }
    MorningFade();
    lms->hasEndedDay = true;
    Frames(1);
    EXPECT_FALSE(children[0]->activeSelf());
    EXPECT_TRUE(children[1]->activeSelf());
    EXPECT_TRUE(children[2]->activeSelf());
    EXPECT_FALSE(lms->listOfPermanentUIElements[0]->activeSelf());
    EXPECT_TRUE(lms->isPaused);
}

struct NightCase {
    const char* name;
    bool inHouse;
    bool theft;
};
void PrintTo(const NightCase& c, std::ostream* os) {
    *os << c.name;
}
class NightCases : public DayEndTest, public ::testing::WithParamInterface<NightCase> {};

// Midnight ends the day wherever the player is; outside, the next morning begins with a theft.
TEST_P(NightCases, MidnightLeadsToTheNextMorning) {
    const NightCase& c = GetParam();
    extra = [this](LevelManagerScript& m) {
        SetDay(m, 3, 1);  // an hour a step on the first day: midnight on the second step
        m.minuteTime = builds++ == 0 ? 0 : 100;
        m.totalDayCount = 4;
    };
    Load();
    ThePlayer().playerIsInHouse = c.inHouse;
    ThePlayer().playerTotalGold = 1000;
    ASSERT_TRUE(FramesUntilReload(20));
    EXPECT_EQ(lms->totalDayCount, 6);
    EXPECT_EQ(PlayerRecord::ReadPenalty(store), c.theft);
    MorningFade();
    if (!c.theft) {
        EXPECT_TRUE(reminder->message.empty());
        EXPECT_FALSE(lms->penalisePlayer);
        return;
    }
    EXPECT_EQ(reminder->message, "Someone stole 100 G from you while you were asleep outside");
    EXPECT_FLOAT_EQ(reminder->onCounter, 5);
    EXPECT_TRUE(lms->penalisePlayer);
    Frames(3);  // with the tick the fade ended on, halfway through the two seconds
    EXPECT_TRUE(lms->isPaused);
    EXPECT_EQ(ThePlayer().playerTotalGold, 950);
    Frames(4);
    EXPECT_EQ(ThePlayer().playerTotalGold, 900);
    EXPECT_FALSE(lms->penalisePlayer);
    EXPECT_FALSE(lms->isPaused);
}

INSTANTIATE_TEST_SUITE_P(Night, NightCases,
                         ::testing::Values(NightCase{"Outside", false, true},
                                           NightCase{"InTheHouse", true, false}),
                         [](const ::testing::TestParamInfo<NightCase>& p) {
                             return std::string(p.param.name);
                         });

struct TheftCase {
    int totalDayCount;  // the new day's number
    int gold;
    int taken;
};
class TheftCases : public DayEndTest, public ::testing::WithParamInterface<TheftCase> {};

TEST_P(TheftCases, TakeWhatTheDayNumberSaysButNeverMoreThanThereIs) {
    const TheftCase& c = GetParam();
    PlayerRecord::WritePenalty(store, true);
    extra = [&c](LevelManagerScript& m) { m.totalDayCount = c.totalDayCount - 1; };
    Load();
    ThePlayer().playerTotalGold = c.gold;
    MorningFade();
    EXPECT_EQ(reminder->message, LevelManagerScript::TheftMessage(c.taken));
    EXPECT_EQ(lms->playerStartGold, c.gold);
    EXPECT_EQ(lms->playerEndGold, c.gold - c.taken);
    Frames(8);
    EXPECT_EQ(ThePlayer().playerTotalGold, c.gold - c.taken);
    EXPECT_FALSE(lms->isPaused);
}

INSTANTIATE_TEST_SUITE_P(Theft, TheftCases,
                         ::testing::Values(TheftCase{30, 1000, 100}, TheftCase{31, 1000, 175},
                                           TheftCase{31, 120, 120}, TheftCase{60, 1000, 175},
                                           TheftCase{61, 1000, 250}, TheftCase{90, 1000, 250},
                                           TheftCase{91, 1000, 500}, TheftCase{5, 0, 0}));

TEST_F(DayEndTest, TheftMessageNamesTheAmountWithoutGrouping) {
    EXPECT_EQ(LevelManagerScript::TheftMessage(1500),
              "Someone stole 1500 G from you while you were asleep outside");
}

// Gold beyond a float's whole numbers cannot land exactly on the end gold; the count-down still ends
// with its two seconds, instead of holding the level paused for ever.
TEST_F(DayEndTest, TheCountDownEndsWhenItsTimeIsUpEvenIfTheSumFallsShort) {
    PlayerRecord::WritePenalty(store, true);
    Load();
    ThePlayer().playerTotalGold = 16777319;
    MorningFade();
    ASSERT_EQ(lms->playerEndGold, 16777219);
    Frames(8);
    EXPECT_FALSE(lms->penalisePlayer);
    EXPECT_FALSE(lms->isPaused);
    EXPECT_EQ(ThePlayer().playerTotalGold, 16777219);
}

// A reload that has not happened by the next tick must not save the day a second time.
TEST_F(DayEndTest, TheDayIsSavedOnceWhileTheReloadIsOnItsWay) {
    Load();
    MorningFade();
    ThePlayer().playerTotalGold = 40;
    lms->hasEndedDay = true;
    lms->SetSleepStatus();
    lms->levelTransitionScreen->alpha = 1;
    lms->EndDaySequence();
    EXPECT_EQ(PlayerRecord::ReadGold(store, -1), 40);
    ThePlayer().playerTotalGold = 41;  // as a crop growing a second time would
    lms->EndDaySequence();
    EXPECT_EQ(PlayerRecord::ReadGold(store, -1), 40);
}

// Without a screen to fade the day still ends on the next morning.
TEST_F(DayEndTest, MidnightWithoutATransitionScreenStillReloads) {
    extra = [](LevelManagerScript& m) {
        m.levelTransitionScreen = Ref<CanvasGroup>();
        m.levelScreenObj = Ref<GameObject>();
    };
    Load();
    lms->hasEndedDay = true;
    ASSERT_TRUE(FramesUntilReload(2));
    EXPECT_EQ(lms->totalDayCount, 2);
}

// The world's savers run in their fixed order; each names its operation of LMSSave.
TEST(DayEndSaveSequence, CallsTheSaversInOrder) {
    using Saver = LevelManagerScript::DaySaver;
    const std::vector<std::pair<std::string, Saver>> expected{
        {"SaveFarmTrees", &LMSSave::SaveFarmTrees},
        {"SaveDayTimeAndYear", &LMSSave::SaveDayTimeAndYear},
        {"SavePlayerInventory", &LMSSave::SavePlayerInventory},
        {"SaveStorageBoxes", &LMSSave::SaveStorageBoxes},
        {"SaveCraftingObjects", &LMSSave::SaveCraftingObjects},
        {"SaveTorch", &LMSSave::SaveTorch},
        {"SaveTilledGround", &LMSSave::SaveTilledGround},
        {"SaveCropObjects", &LMSSave::SaveCropObjects},
        {"SetSoldItems", &LMSSave::SetSoldItems},
        {"SetPlayerPenalty", &LMSSave::SetPlayerPenalty},
        {"SetPlayerTotalGold", &LMSSave::SetPlayerTotalGold},
        {"SaveFishTraps", &LMSSave::SaveFishTraps},
    };
    const std::span<const Saver> sequence = LevelManagerScript::SaveSequence();
    ASSERT_EQ(sequence.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(sequence[i] == expected[i].second) << "saver " << i << " should be " << expected[i].first;
}

TEST_F(DayEndTest, TheCalendarGoldAndPenaltyAreKeptUnderTheSaveKeys) {
    extra = [](LevelManagerScript& m) {
        m.currentDay = 1;
        m.totalDayCount = 8;
    };
    Load();
    ThePlayer().playerTotalGold = 77;
    lms->hasEndedDay = true;
    ASSERT_TRUE(FramesUntilReload(10));
    const CalendarRecord::Calendar kept = CalendarRecord::Read(store, {});
    EXPECT_EQ(kept, (CalendarRecord::Calendar{2, 9, 1, "Summer"}));
    EXPECT_EQ(PlayerRecord::ReadGold(store, 0), 77);
    EXPECT_TRUE(PlayerRecord::ReadPenalty(store));
}

// Soil cells on a row, every third one sown; the soil template's own collider is not needed.
TEST_F(DayEndTest, UnsownSoilGoesOnARollOfOneInThreeAndSownSoilStays) {
    constexpr int kCells = 300;
    extra = [](LevelManagerScript& m) {
        Scene& s = m.GetScene();
        for (int i = 0; i < kCells; ++i) {
            GameObject& soil = s.CreateObject("Soil" + std::to_string(i));
            soil.tag = "TilledGround";
            soil.SetPosition({float(i) * 2 + 0.5f, 0.5f, 0});
            if (i % 3 != 0) continue;
            GameObject& crop = s.CreateObject("Crop" + std::to_string(i));
            crop.tag = "CropObject";
            crop.SetPosition(soil.Position());
            crop.AddComponent<BoxCollider2D>().isTrigger = true;
        }
    };
    Load();
    Frames(1);         // the start step removes, the end of the frame destroys
    Random replay(1);  // the engine's seed; nothing draws before the start step here
    int removed = 0;
    for (int i = 0; i < kCells; ++i) {
        const bool sown = i % 3 == 0;
        const bool expectGone = !sown && replay.Range(0, 3) == 0;
        const bool gone = engine.activeScene()->Find("Soil" + std::to_string(i)) == nullptr;
        EXPECT_EQ(gone, expectGone) << "cell " << i;
        removed += gone;
    }
    EXPECT_GT(removed, 200 / 5);  // about a third of the 200 unsown cells
    EXPECT_LT(removed, 200 / 2);
}

struct CatchUpCase {
    const char* name;
    int stepsPassed;
    bool occupied;
    int counter;
    int expected;
};
void PrintTo(const CatchUpCase& c, std::ostream* os) {
    *os << c.name;
}
class CatchUpCases : public DayEndTest, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(CatchUpCases, SleepAdvancesBusyEquipmentByTheStepsLeftInTheDay) {
    const CatchUpCase& c = GetParam();
    Load();
    GameObject& cauldron = engine.activeScene()->CreateObject("Cauldron");
    cauldron.tag = "CraftingEquipment";
    auto& crafting = cauldron.AddComponent<CraftingObjectScript>();
    crafting.isOccupied = c.occupied;
    crafting.craftingMinuteCounter = c.counter;
    lms->numberOfMinutesPassedInDay = c.stepsPassed;
    lms->hasEndedDay = true;
    lms->SetSleepStatus();
    EXPECT_EQ(crafting.craftingMinuteCounter, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Crafting, CatchUpCases,
                         ::testing::Values(CatchUpCase{"HundredStepsPassed", 100, true, 200, 84},
                                           CatchUpCase{"NeverBelowZero", 100, true, 50, 0},
                                           CatchUpCase{"LastStepOfTheDay", 215, true, 10, 9},
                                           CatchUpCase{"WholeDayPassed", 216, true, 10, 10},
                                           CatchUpCase{"IdleEquipment", 100, false, 200, 200},
                                           CatchUpCase{"FinishedWork", 100, true, 0, 0}),
                         [](const ::testing::TestParamInfo<CatchUpCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(DayEndTest, TheBagPictureFollowsTheInventorySize) {
    Load();
    const std::vector<Sprite> bags(4);
    GameObject& holder = engine.activeScene()->CreateObject("BagIcon");
    Image& image = holder.AddComponent<Image>();
    lms->imageList = {&image, Ref<Image>()};
    lms->bagIconList = {&bags[0], &bags[1], &bags[2], &bags[3]};
    for (const auto& [size, bag] :
         std::vector<std::pair<int, int>>{{10, 0}, {20, 1}, {30, 2}, {40, 3}, {12, 3}, {50, 3}}) {
        ThePlayer().inventorySize = size;
        lms->SetBagIcons();
        EXPECT_EQ(image.sprite, &bags[size_t(bag)]) << "size " << size;  // other sizes keep the picture
    }
}

// The back key's question: the player stops, the HUD goes and the level pauses until it is answered.
TEST_F(DayEndTest, TheBackKeyAsksBeforeLeavingAndNoGoesBackToTheDay) {
    extra = [](LevelManagerScript& m) {
        Scene& s = m.GetScene();
        GameObject& panel = s.CreateObject("ReturnHome");
        panel.SetActive(false);
        m.returnHomeObject = &panel;
        for (const char* name : {"Sidebar", "Tools", "Map"})
            m.listOfOptionalUIElements.push_back(&s.CreateObject(name));
    };
    Load();
    engine.input.backKey = true;
    Frames(1);
    engine.input.backKey = false;
    EXPECT_FALSE(lms->returnHomeObject->activeSelf());  // the morning screen is still up
    MorningFade();
    GameObject& marker = engine.activeScene()->CreateObject("Marker");
    ThePlayer().endPosObject = &marker;
    ThePlayer().wayPoints = std::vector<Vector3>{{3, 3, 0}};
    engine.input.backKey = true;
    Frames(1);
    EXPECT_TRUE(lms->returnHomeObject->activeSelf());
    EXPECT_TRUE(lms->isPaused);
    EXPECT_FALSE(ThePlayer().wayPoints.has_value());
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_FALSE(lms->listOfOptionalUIElements[2]->activeSelf());
    EXPECT_FALSE(lms->listOfPermanentUIElements[0]->activeSelf());

    lms->CancelExit();
    EXPECT_FALSE(lms->returnHomeObject->activeSelf());
    EXPECT_FALSE(lms->isPaused);
    EXPECT_TRUE(lms->listOfPermanentUIElements[0]->activeSelf());
    EXPECT_TRUE(lms->listOfOptionalUIElements[0]->activeSelf());
    EXPECT_TRUE(lms->listOfOptionalUIElements[1]->activeSelf());
    EXPECT_FALSE(lms->listOfOptionalUIElements[2]->activeSelf());  // only the first two come back
}

TEST_F(DayEndTest, TheBackKeyIsIgnoredWhileAnotherScreenHoldsTheLevel) {
    PlayerRecord::WritePenalty(store, true);
    extra = [](LevelManagerScript& m) {
        GameObject& panel = m.GetScene().CreateObject("ReturnHome");
        panel.SetActive(false);
        m.returnHomeObject = &panel;
    };
    Load();
    ThePlayer().playerTotalGold = 1000;
    MorningFade();
    ASSERT_TRUE(lms->penalisePlayer);  // the count-down pauses the level
    engine.input.backKey = true;
    Frames(1);
    EXPECT_FALSE(lms->returnHomeObject->activeSelf());
}

TEST_F(DayEndTest, LeavingGoesToTheMenuAndSavesNothing) {
    engine.scenes.Register(std::string(LevelManagerScript::kMenuSceneName), 0,
                           [](Scene& s) { s.CreateObject("Title"); });
    Load();
    ThePlayer().playerTotalGold = 99;
    lms->ExitButton();
    Frames(1);
    EXPECT_NE(engine.activeScene()->Find("Title"), nullptr);
    EXPECT_FALSE(store.HasKey(std::string(PlayerRecord::kGoldKey)));
}

TEST_F(DayEndTest, LeavingWithoutAMenuClosesTheGame) {
    Load();
    lms->ExitButton();
    EXPECT_TRUE(engine.scenes.quitRequested());
}

}  // namespace
}  // namespace furrow
