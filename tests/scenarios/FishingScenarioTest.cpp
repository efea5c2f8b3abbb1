// Fishing on the real level, headless, with a bag saved by an earlier day: the farmer sets a trap at a
// spot beside the pier and baits it with worms, sleeps in the bed, walks back to the pier the next
// morning and takes the catch out of the full trap; the fish flies to the farmer and joins the bag.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ScenarioRun.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

const std::string kBag = "FishTrap,1,1000;WormBait,1,1000;null;null;null;null;null;null;null;null";
constexpr const char* kTrap = "Markers/FishTrap1";  // in the water north of the pier
const std::string kTrapCell = "29.5 39.5";
const std::string kOnThePier = "[28.5, 38.5, 0]";
const std::string kOnTheBed = "[66.5, 26.5, 0]";  // the bed's cell in the house
const std::set<std::string> kRareFish{"Swordfish", "Eel", "Koi", "GoldenFish"};

// The frames of the day: setting the trap, baiting it, the bed's yes, the next morning (after the
// evening fade of about ten seconds and the reload), the walk back and the catch.
constexpr int kSet = 5, kBait = 100, kBed = 200, kYes = 220, kMorning = 960, kHarvest = 1000, kEnd = 1150;

class FishingScenario : public ::testing::Test {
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
        const std::string script = At(0, "set Player:position=" + kOnThePier) +
                                   At(kSet - 1, "set Player:PlayerScript.currentEquipedItem=0") +
                                   At(kSet, "tap-world " + kTrapCell) + DumpAt(kBait - 2, "set.json") +
                                   At(kBait - 1, "set Player:PlayerScript.currentEquipedItem=1") +
                                   At(kBait, "tap-world " + kTrapCell) + DumpAt(kBed - 2, "baited.json") +
                                   At(kBed, "set Player:position=" + kOnTheBed) +  // to sleep
                                   At(kYes, "press HUD/SleepConfirmation/Yes") +
                                   DumpAt(kMorning, "morning.json") +
                                   At(kMorning + 1, "set Player:position=" + kOnThePier) +
                                   At(kHarvest, "tap-world " + kTrapCell) + DumpAt(kEnd - 1, "caught.json");
        ASSERT_TRUE(run->Play("MainLevel", script, kEnd));
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }

    static json Dump(const std::string& name) { return ScenarioRun::ReadDump(run->File(name)); }
    static std::string Status(const json& dump) {
        return ScenarioRun::Fields(dump, kTrap, "FishTrapScript")["currentStatus"];
    }
    static json Bag(const json& dump) {
        return ScenarioRun::Fields(dump, "Player", "PlayerScript")["inventoryList"];
    }

    static ScenarioRun* run;
};

ScenarioRun* FishingScenario::run = nullptr;

TEST_F(FishingScenario, TheTrapIsSetAndBaitedFromTheBag) {
    const json set = Dump("set.json"), baited = Dump("baited.json");
    EXPECT_EQ(Status(set), "Placed");
    EXPECT_EQ(Bag(set)[0], json()) << "the one trap is used";
    EXPECT_EQ(Status(baited), "Worm");
    EXPECT_EQ(Bag(baited)[1], json()) << "the one bait is used";
}

TEST_F(FishingScenario, OvernightTheWormsFillTheTrapWithARareCatch) {
    const json morning = Dump("morning.json");
    EXPECT_EQ(ScenarioRun::Fields(morning, "LevelManager", "LevelManagerScript")["totalDayCount"], 2);
    EXPECT_EQ(Status(morning), "Full3");
    EXPECT_EQ(morning["settings"]["FishTraps"], "Worm;Empty;Empty;Empty;Empty;Empty") << "saved as baited";
}

TEST_F(FishingScenario, TheCatchJoinsTheBagAndTheTrapStaysSetForNewBait) {
    const json caught = Dump("caught.json");
    EXPECT_EQ(Status(caught), "Placed");
    const json bag = Bag(caught);
    ASSERT_TRUE(bag[0].is_string()) << bag.dump();
    EXPECT_TRUE(kRareFish.count(bag[0].get<std::string>())) << bag[0];
    EXPECT_EQ(ScenarioRun::Fields(caught, bag[0].get<std::string>(), "InventoryItemDescription")["itemCount"],
              1);
}

}  // namespace
}  // namespace furrow
