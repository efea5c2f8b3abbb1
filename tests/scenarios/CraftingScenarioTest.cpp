// Cooking and light on the real level, headless, with a bag saved by an earlier day: the farmer puts a
// cauldron down on the lane, loads it with corn, and the clock (run fast) counts the stew's minutes
// until it is done; the farmer collects the stew, puts a torch down, and the torch lights up as the
// evening comes. Loaded again with the last corn, the cauldron works on through the night: going to
// bed catches it up by the clock steps left in the day, and the next morning it stands where it was.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

constexpr int kCauldronSlot = 0, kCornSlot = 1, kEmptySlot = 2, kTorchSlot = 3;
const std::string kBag = "Cauldron,1,1000;Corn,2,1000;null;Torch,1,1000;null;null;null;null;null;null";
const std::string kCauldronCell = "21.5 49.5", kTorchCell = "18.5 49.5";
const std::string kOnTheBed = "[66.5, 26.5, 0]";  // the bed's cell in the house
// Corn makes vegetable stew in 96 of the clock's minute steps (assets/data/recipes.json).
constexpr int kStewMinutes = 96;

// The frames: placing, loading, the clock run at a step a tick from kFast (96 minute steps and the
// eight hour roll-overs between them take 104 ticks), collecting, the torch, the evening run fast, the
// second load, the bed's yes and the next morning (after the evening fade of about ten seconds).
constexpr int kPlace = 5, kLoad = 105, kFast = 200, kHalfway = 250, kDone = 330, kCollect = 340, kTorch = 450,
              kEvening = 550, kNight = 620, kReload = 630, kBed = 730, kYes = 750, kMorning = 1500;
// A day counts as this many clock steps for the night's catch-up.
constexpr int kDaySteps = 216;

class CraftingScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new ScenarioRun;
        run->store()->SetString("PlayerInventory", kBag);
        run->store()->SetInt("PlayerInventorySize", 10);
        const auto At = [](int frame, const std::string& command) {
            return std::to_string(frame) + " " + command + "\n";
        };
        const auto DumpAt = [&At](int frame, const std::string& name) {
            return At(frame, "dump " + run->File(name));
        };
        const auto Equip = [&At](int frame, int slot) {
            return At(frame - 1, "set Player:PlayerScript.currentEquipedItem=" + std::to_string(slot));
        };
        const auto Clock = [&At](int frame, const std::string& field, const std::string& value) {
            return At(frame, "set LevelManager:LevelManagerScript." + field + "=" + value);
        };
        const std::string script =
            At(0, "set Player:position=[19.5, 49.5, 0]") + Equip(kPlace, kCauldronSlot) +
            At(kPlace, "tap-world " + kCauldronCell) + Equip(kLoad, kCornSlot) +
            At(kLoad, "tap-world " + kCauldronCell) + DumpAt(kFast - 2, "loaded.json") +
            Clock(kFast, "minuteCounter", "0") + Clock(kFast, "minuteTime", "0") +
            DumpAt(kHalfway, "working.json") + DumpAt(kDone, "done.json") +
            Clock(kDone + 1, "minuteTime", "3.5") + Equip(kCollect, kEmptySlot) +
            At(kCollect, "tap-world " + kCauldronCell) + DumpAt(kTorch - 2, "collected.json") +
            Equip(kTorch, kTorchSlot) + At(kTorch, "tap-world " + kTorchCell) +
            DumpAt(kEvening - 1, "torch.json") + Clock(kEvening, "currentHour", "11") +
            Clock(kEvening, "currentMinute", "0") + Clock(kEvening, "minuteCounter", "0") +
            Clock(kEvening, "minuteTime", "0") + Clock(kEvening + 48, "minuteTime", "3.5") +
            DumpAt(kNight, "night.json") + Equip(kReload, kCornSlot) +
            At(kReload, "tap-world " + kCauldronCell) + DumpAt(kBed - 1, "evening.json") +
            At(kBed, "set Player:position=" + kOnTheBed) +  // to sleep
            At(kYes, "press HUD/SleepConfirmation/Yes") + DumpAt(kMorning, "morning.json");
        ASSERT_TRUE(run->Play("MainLevel", script, kMorning + 1));
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }

    static json Dump(const std::string& name) { return ScenarioRun::ReadDump(run->File(name)); }
    static json Placed(const json& dump, const std::string& tag) {
        for (const json& o : dump["objects"])
            if (o["tag"] == tag && o["path"].get<std::string>()[0] != '#') return o;
        ADD_FAILURE() << "nothing placed tagged " << tag;
        return json::object();
    }
    static json Work(const json& dump) {
        return Placed(dump, "CraftingEquipment")["components"]["CraftingObjectScript"];
    }
    static json Looks(const json& dump) {
        return Placed(dump, "CraftingEquipment")["components"]["Animator"]["bools"];
    }
    static std::string Shown(const json& dump) {
        return Placed(dump, "CraftingEquipment")["components"]["SpriteRenderer"]["sprite"];
    }
    static json Bag(const json& dump) {
        return ScenarioRun::Fields(dump, "Player", "PlayerScript")["inventoryList"];
    }
    static json Lms(const json& dump) {
        return ScenarioRun::Fields(dump, "LevelManager", "LevelManagerScript");
    }

    static ScenarioRun* run;
};

ScenarioRun* CraftingScenario::run = nullptr;

TEST_F(CraftingScenario, TheCauldronIsPutDownAndTakesTheCornForItsStewsMinutes) {
    const json loaded = Dump("loaded.json");
    EXPECT_EQ(Placed(loaded, "CraftingEquipment")["position"], json::parse("[21.5, 49.5, 0.0]"));
    EXPECT_EQ(Work(loaded)["isOccupied"], true);
    EXPECT_EQ(Work(loaded)["craftingMinuteCounter"], kStewMinutes);
    EXPECT_EQ(Looks(loaded), json::parse(R"({"isCrafting": true, "isOccupied": true})"));
    EXPECT_EQ(Shown(loaded).rfind("object/cauldron_busy/", 0), 0u) << Shown(loaded);
    EXPECT_EQ(Bag(loaded)[kCauldronSlot], json());
    EXPECT_EQ(ScenarioRun::Fields(loaded, "Corn", "InventoryItemDescription")["itemCount"], 1)
        << "one corn used";
}

TEST_F(CraftingScenario, EachMinuteStepOfTheClockCountsAMinuteOfTheStew) {
    const json working = Dump("working.json");
    const int minutes = Lms(working)["numberOfMinutesPassedInDay"];
    EXPECT_GT(minutes, 0);
    EXPECT_EQ(Work(working)["craftingMinuteCounter"], kStewMinutes - minutes);
    EXPECT_EQ(Looks(working)["isCrafting"], true);
}

TEST_F(CraftingScenario, AfterItsMinutesTheStewIsDoneAndCollectedIntoTheBag) {
    const json done = Dump("done.json"), collected = Dump("collected.json");
    EXPECT_GE(Lms(done)["numberOfMinutesPassedInDay"].get<int>(), kStewMinutes);
    EXPECT_EQ(Work(done)["craftingMinuteCounter"], 0);
    EXPECT_EQ(Looks(done), json::parse(R"({"isCrafting": false, "isOccupied": true})"));
    EXPECT_EQ(Shown(done).rfind("object/cauldron_done/", 0), 0u) << Shown(done);
    EXPECT_EQ(Bag(collected)[0], "VegetableStew");
    EXPECT_EQ(Work(collected)["isOccupied"], false);
    EXPECT_EQ(Shown(collected).rfind("object/cauldron_idle/", 0), 0u) << Shown(collected);
}

TEST_F(CraftingScenario, ThePlacedTorchIsDarkByDayAndGlowsAsTheNightDeepens) {
    const json day = Dump("torch.json"), night = Dump("night.json");
    EXPECT_EQ(Placed(day, "Torch")["position"], json::parse("[18.5, 49.5, 0.0]"));
    EXPECT_FALSE(ScenarioRun::Active(day, "PlacedTorch/Light"));
    const int darkness = Lms(night)["currentLightIndex"];
    ASSERT_GT(darkness, 1) << "hours past the evening threshold";
    EXPECT_TRUE(ScenarioRun::Active(night, "PlacedTorch/Light"));
    EXPECT_FLOAT_EQ(ScenarioRun::Fields(night, "PlacedTorch/Light", "Light2D")["intensity"].get<float>(),
                    float(darkness) / 10);
}

TEST_F(CraftingScenario, WorkLeftAtBedtimeIsCaughtUpByTheRestOfTheDayAndKeptForTheMorning) {
    const json evening = Dump("evening.json"), morning = Dump("morning.json");
    ASSERT_EQ(Work(evening)["isOccupied"], true);
    const int left = Work(evening)["craftingMinuteCounter"];
    EXPECT_EQ(left, kStewMinutes) << "loaded after the fast clock was stopped";
    const int stepsPassed = Lms(evening)["numberOfMinutesPassedInDay"];
    ASSERT_LT(stepsPassed, kDaySteps);
    ASSERT_GT(left, kDaySteps - stepsPassed) << "the scenario leaves work for the morning";
    EXPECT_EQ(Lms(morning)["totalDayCount"], 2);
    EXPECT_EQ(Placed(morning, "CraftingEquipment")["position"], json::parse("[21.5, 49.5, 0.0]"));
    EXPECT_EQ(Work(morning)["isOccupied"], true);
    EXPECT_EQ(Work(morning)["craftingMinuteCounter"], left - (kDaySteps - stepsPassed));
}

}  // namespace
}  // namespace furrow
