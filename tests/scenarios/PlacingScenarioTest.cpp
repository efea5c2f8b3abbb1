// Placing and picking on the real level, headless, with a bag saved by an earlier day: the farmer puts
// a torch down on the lane and strikes it with the pick, puts a storage box down beside it, then tills,
// sows and takes the young crop up with the pick, and the soil under it with a second hit.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

constexpr int kTorchSlot = 0, kPickSlot = 1, kBoxSlot = 2, kHoeSlot = 3, kSeedSlot = 4;
const std::string kBag =
    "Torch,3,1000;StonePick,1,1000;StorageBox,1,1000;WoddenHoe,1,1000;TomatoSeeds,5,1000;"
    "null;null;null;null;null";
// The farmer starts on the lane in front of the house; the torch goes east of it, the box west, and the
// crop into the field to the south.
const std::string kTorchCell = "21.5 49.5", kBoxCell = "18.5 49.5", kFieldCell = "20.5 46.5";
// Each action is over well within this many frames: the walk of a cell or three, then the animation.
constexpr int kActionFrames = 100;

// One line of the script: an equip and a tap on a cell, each action kActionFrames after the last,
// with a dump just before the next one.
struct Step {
    int slot;
    std::string cell;
    std::string dump;
};
const Step kSteps[] = {
    {kTorchSlot, kTorchCell, "torch.json"},     {kPickSlot, kTorchCell, "torch-struck.json"},
    {kBoxSlot, kBoxCell, "box.json"},           {kPickSlot, kBoxCell, "box-struck.json"},
    {kHoeSlot, kFieldCell, "tilled.json"},      {kSeedSlot, kFieldCell, "sown.json"},
    {kPickSlot, kFieldCell, "crop-taken.json"}, {kPickSlot, kFieldCell, "soil-taken.json"},
};

std::vector<json> Tagged(const json& dump, const std::string& tag) {
    std::vector<json> found;
    for (const json& o : dump["objects"])
        if (o["tag"] == tag) found.push_back(o);
    return found;
}

class PlacingScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new ScenarioRun;
        run->store()->SetString("PlayerInventory", kBag);
        run->store()->SetInt("PlayerInventorySize", 10);
        std::string script = "0 set Player:position=[19.5, 49.5, 0]\n";
        int frame = 5;
        for (const Step& step : kSteps) {
            script += std::to_string(frame - 1) +
                      " set Player:PlayerScript.currentEquipedItem=" + std::to_string(step.slot) + "\n";
            script += std::to_string(frame) + " tap-world " + step.cell + "\n";
            frame += kActionFrames;
            script += std::to_string(frame - 2) + " dump " + run->File(step.dump) + "\n";
        }
        ASSERT_TRUE(run->Play("MainLevel", script, frame));
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }

    static json Dump(const std::string& name) { return ScenarioRun::ReadDump(run->File(name)); }
    static float Energy(const json& dump) {
        return ScenarioRun::Fields(dump, "Player", "PlayerScript")["playerCurrentEnergy"].get<float>();
    }
    static int Units(const json& dump, const std::string& item) {
        return ScenarioRun::Fields(dump, item, "InventoryItemDescription")["itemCount"].get<int>();
    }
    static json Handshake(const json& placed) { return placed["components"]["InteractScript"]; }
    static float PickCost(const json& dump) {
        return ScenarioRun::Fields(dump, "Player", "PlayerScript")["pickEnergyCost"].get<float>();
    }

    static ScenarioRun* run;
};

ScenarioRun* PlacingScenario::run = nullptr;

TEST_F(PlacingScenario, ATorchIsPutDownOnTheTappedCellUsingOneFromTheBag) {
    const json placed = Dump("torch.json");
    const std::vector<json> torches = Tagged(placed, "Torch");
    ASSERT_EQ(torches.size(), 1u);
    EXPECT_EQ(torches[0]["position"], json::parse("[21.5, 49.5, 0.0]"));
    EXPECT_EQ(Units(placed, "Torch"), 2);
}

// The strike is the pick's part; the torch then goes on its own tick, and until it has, it holds the
// strike with the pick that made it.
TEST_F(PlacingScenario, ThePickStrikesThePlacedTorchForItsEnergy) {
    const json before = Dump("torch.json"), after = Dump("torch-struck.json");
    const std::vector<json> torches = Tagged(after, "Torch");
    ASSERT_LE(torches.size(), 1u);
    if (!torches.empty()) {
        EXPECT_EQ(Handshake(torches[0])["equippedItemName"], "StonePick");
        EXPECT_EQ(Handshake(torches[0])["shouldInteract"], true);
    }
    EXPECT_FLOAT_EQ(Energy(after), Energy(before) - PickCost(after));
}

TEST_F(PlacingScenario, AStorageBoxIsPutDownEmptyOnTheTappedCell) {
    const json placed = Dump("box.json");
    const std::vector<json> boxes = Tagged(placed, "StorageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["position"], json::parse("[18.5, 49.5, 0.0]"));
    EXPECT_EQ(ScenarioRun::Fields(placed, "Player", "PlayerScript")["inventoryList"][kBoxSlot], json())
        << "the last one: its slot is empty";
}

TEST_F(PlacingScenario, ThePickTakesTheYoungCropFirstAndTheSoilWithTheNextHit) {
    const json sown = Dump("sown.json"), cropTaken = Dump("crop-taken.json"),
               soilTaken = Dump("soil-taken.json");
    ASSERT_EQ(Tagged(sown, "CropObject").size(), 1u);
    ASSERT_EQ(Tagged(sown, "TilledGround").size(), 1u);
    EXPECT_EQ(Tagged(cropTaken, "CropObject").size(), 0u);
    EXPECT_EQ(Tagged(cropTaken, "TilledGround").size(), 1u) << "the soil stays for the second hit";
    EXPECT_EQ(Tagged(soilTaken, "TilledGround").size(), 0u);
    EXPECT_FLOAT_EQ(Energy(cropTaken), Energy(sown) - PickCost(sown));
    EXPECT_FLOAT_EQ(Energy(soilTaken), Energy(cropTaken) - PickCost(sown));
}

}  // namespace
}  // namespace furrow
