// Farming on the real level, headless: with the new game's kit the farmer tills a cell of the field,
// sows it and waters it through the runner's taps, each at its animation's impact; a better hoe
// charges with its markers on the cells it will till.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.hpp"
#include "items/InventoryItemDescription.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "presentation/VibrateDynamicScript.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

// The kit's slots: the wooden hoe, the wooden can, then the axe, the pick and the season's seeds.
constexpr int kHoeSlot = 0, kCanSlot = 1, kSeedSlot = 4;
// A cell of the field three rows south of the farmer's place on the lane and one east.
constexpr const char* kFieldCell = "20.5 46.5";

// The day begins in the house; each run puts the farmer on the lane in front of it, where the farm
// area tells it that it is on the farm and the camera follows, well before the first tap.
const std::string kOnTheFarm = "0 set Player:position=[19.5, 49.5, 0]\n";

std::string Equip(int frame, int slot) {
    return std::to_string(frame) + " set Player:PlayerScript.currentEquipedItem=" + std::to_string(slot) +
           "\n";
}

// The objects of the dump with that tag.
std::vector<json> Tagged(const json& dump, const std::string& tag) {
    std::vector<json> found;
    for (const json& o : dump["objects"])
        if (o["tag"] == tag) found.push_back(o);
    return found;
}

class FarmingScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new ScenarioRun;
        const std::string till = std::string("5 tap-world ") + kFieldCell + "\n";
        const std::string sow = std::string("101 tap-world ") + kFieldCell + "\n";
        const std::string water = std::string("171 tap-world ") + kFieldCell + "\n";
        const std::string script = kOnTheFarm + Equip(0, kHoeSlot) + till + "60 dump " +
                                   run->File("swing.json") + "\n99 dump " + run->File("tilled.json") + "\n" +
                                   Equip(100, kSeedSlot) + sow + "169 dump " + run->File("sown.json") + "\n" +
                                   Equip(170, kCanSlot) + water + "240 dump " + run->File("watered.json") +
                                   "\n";
        ASSERT_TRUE(run->Play("MainLevel", script, 241));
        swing = ScenarioRun::ReadDump(run->File("swing.json"));
        tilled = ScenarioRun::ReadDump(run->File("tilled.json"));
        sown = ScenarioRun::ReadDump(run->File("sown.json"));
        watered = ScenarioRun::ReadDump(run->File("watered.json"));
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }

    static float Energy(const json& dump) {
        return ScenarioRun::Fields(dump, "Player", "PlayerScript")["playerCurrentEnergy"].get<float>();
    }
    static int Charges(const json& dump) {
        return ScenarioRun::Fields(dump, "WoddenCan", "WCcharge")["currentCharges"].get<int>();
    }
    static int Seeds(const json& dump) {
        return ScenarioRun::Fields(dump, "TomatoSeeds", "InventoryItemDescription")["itemCount"].get<int>();
    }

    static ScenarioRun* run;
    static json swing, tilled, sown, watered;
};

ScenarioRun* FarmingScenario::run = nullptr;
json FarmingScenario::swing, FarmingScenario::tilled, FarmingScenario::sown, FarmingScenario::watered;

const json kField = json::array({20.5, 46.5, 0.0});

TEST_F(FarmingScenario, TheWoodenHoeTillsTheTappedCellAtItsImpact) {
    EXPECT_EQ(ScenarioRun::Fields(swing, "Player", "Animator")["state"], "player/till/south");
    EXPECT_EQ(Tagged(swing, "TilledGround").size(), 0u) << "nothing before the blade comes down";
    EXPECT_FLOAT_EQ(Energy(swing), 100);

    const std::vector<json> soil = Tagged(tilled, "TilledGround");
    ASSERT_EQ(soil.size(), 1u);
    EXPECT_EQ(soil[0]["position"], kField);
    EXPECT_FLOAT_EQ(Energy(tilled), 98) << "the hoe's cost";
    EXPECT_EQ(ScenarioRun::Fields(tilled, "Player", "Animator")["state"], "player/idle/south")
        << "the animation ends in idle";
}

TEST_F(FarmingScenario, TheSeasonsSeedsSowACropOnTheSoil) {
    const std::vector<json> crops = Tagged(sown, "CropObject");
    ASSERT_EQ(crops.size(), 1u);
    EXPECT_EQ(crops[0]["position"], kField);
    EXPECT_EQ(crops[0]["components"]["CropScript"]["cropName"], "Tomato");
    EXPECT_EQ(Seeds(sown), Seeds(tilled) - 1);
    EXPECT_FLOAT_EQ(Energy(sown), 98) << "sowing costs no energy";
}

TEST_F(FarmingScenario, TheCanWatersTheSownSoilForOneChargeAndItsCost) {
    EXPECT_EQ(Charges(watered), Charges(sown) - 1);
    const std::vector<json> soil = Tagged(watered, "TilledGround");
    ASSERT_EQ(soil.size(), 1u);
    EXPECT_TRUE(soil[0]["components"]["TilledGroundScript"]["isWatered"].get<bool>());
    EXPECT_TRUE(Tagged(watered, "CropObject")[0]["components"]["CropScript"]["isWatered"].get<bool>());
    EXPECT_FLOAT_EQ(Energy(watered), 97);
}

TEST_F(FarmingScenario, ACopperHoeChargesThenTillsThreeCellsInARow) {
    Scene* scene = run->engine()->activeScene();
    auto* player = scene->FindWithTag("Player")->GetComponent<PlayerScript>();
    GameObject* hoe = player->InstantiateInventory(*scene->FindTemplate("CopperHoe"));
    hoe->GetComponent<InventoryItemDescription>()->itemCount = 1;
    player->inventoryList[5] = hoe;
    Script equip;
    std::string error;
    const long now = long(run->engine()->time.frameCount);
    ASSERT_TRUE(Script::Parse(Equip(int(now), 5) + std::to_string(now) + " tap-world 15.5 44.5\n", "copper",
                              equip, error))
        << error;
    ASSERT_TRUE(run->Continue(std::move(equip), 1));
    for (int i = 0; i < 600 && player->wayPoints; ++i) ASSERT_TRUE(run->Continue({}, 1));
    ASSERT_TRUE(player->anim->GetBool("CutHoeTill"));
    EXPECT_FLOAT_EQ(player->anim->speed, 0) << "charging";
    EXPECT_EQ(player->groundMarkersList.size(), 3u);
    EXPECT_GT(player->vibrateScript->vibrateCounter, 0);

    const size_t before = scene->FindGameObjectsWithTag("TilledGround").size();
    for (int i = 0; i < 120 && player->anim->GetBool("CutHoeTill"); ++i) ASSERT_TRUE(run->Continue({}, 1));
    EXPECT_EQ(scene->FindGameObjectsWithTag("TilledGround").size(), before + 3);
    EXPECT_TRUE(player->groundMarkersList.empty());
}

}  // namespace
}  // namespace furrow
