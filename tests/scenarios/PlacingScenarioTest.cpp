// Placing and picking on the real level, headless, with a bag saved by an earlier day: the farmer puts
// a torch down on the lane and picks it up again; puts a storage box down, opens it with the hoe and
// keeps a seed in it, so the pick opens it instead of taking it, takes the seed back out and then picks
// the empty box up; and tills, sows and takes the young crop up with the pick, and the soil under it
// with a second hit.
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
// Each action is over well within this many frames: the walk of a cell or three, the animation and a
// thing given back flying to the farmer.
constexpr int kActionFrames = 120;

const std::string kBoxScreen = "StorageBoxScreen/StorageBoxMenu";
const std::string kPanel = kBoxScreen + "/Panel/";
// On the open box screen: one seed from the bag into the box, then the screen closed.
const std::vector<std::string> kKeepASeed{kPanel + "InventoryContainer/Slot" + std::to_string(kSeedSlot),
                                          kPanel + "RightBottom/Plus", kPanel + "RightBottom/TakeKeep",
                                          kPanel + "CloseButton"};
// The same seed taken back out of the box's first slot.
const std::vector<std::string> kTakeTheSeedBack{kPanel + "StorageBoxContainer/Slot0",
                                                kPanel + "RightBottom/Plus", kPanel + "RightBottom/TakeKeep",
                                                kPanel + "CloseButton"};

// One action of the script: an equip and a tap on a cell, each action kActionFrames after the last,
// a dump once it is over, then the buttons pressed on the screen it opened, a few frames apart.
struct Step {
    int slot;
    std::string cell;
    std::string dump;
    std::vector<std::string> presses;
};
const Step kSteps[] = {
    {kTorchSlot, kTorchCell, "torch.json", {}},
    {kPickSlot, kTorchCell, "torch-picked.json", {}},
    {kBoxSlot, kBoxCell, "box.json", {}},
    {kHoeSlot, kBoxCell, "box-opened.json", kKeepASeed},
    {kPickSlot, kBoxCell, "full-box-picked.json", kTakeTheSeedBack},
    {kPickSlot, kBoxCell, "box-picked.json", {}},
    {kHoeSlot, kFieldCell, "tilled.json", {}},
    {kSeedSlot, kFieldCell, "sown.json", {}},
    {kPickSlot, kFieldCell, "crop-taken.json", {}},
    {kPickSlot, kFieldCell, "soil-taken.json", {}},
};
constexpr int kPressFrames = 3;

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
            script += std::to_string(frame) + " dump " + run->File(step.dump) + "\n";
            for (const std::string& button : step.presses)
                script += std::to_string(frame += kPressFrames) + " press " + button + "\n";
            frame += kPressFrames;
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
    // The units of the item that hidden stacks hold, the bag's and a box's (a stack used up stays behind
    // with none).
    static int Units(const json& dump, const std::string& item) {
        int units = 0;
        for (const json& o : dump["objects"])
            if (o["path"] == item && !o["active"].get<bool>())
                units += o["components"]["InventoryItemDescription"]["itemCount"].get<int>();
        return units;
    }
    static const json& Fields(const json& dump, const std::string& path, const std::string& component) {
        return ScenarioRun::Fields(dump, path, component);
    }
    // The entry of the placed box's list: the path of the stack it holds, or null.
    static json BoxSlot(const json& dump, size_t index) {
        for (const json& box : Tagged(dump, "StorageBox"))
            return box["components"]["StorageBoxInventory"]["storageBoxList"][index];
        return "no box";
    }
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

TEST_F(PlacingScenario, ThePickTakesThePlacedTorchBackIntoTheBagForItsEnergy) {
    const json before = Dump("torch.json"), after = Dump("torch-picked.json");
    EXPECT_EQ(Tagged(after, "Torch").size(), 0u);
    EXPECT_EQ(Units(after, "Torch"), 3);
    EXPECT_FLOAT_EQ(Energy(after), Energy(before) - PickCost(after));
}

TEST_F(PlacingScenario, AStorageBoxIsPutDownEmptyOnTheTappedCell) {
    const json placed = Dump("box.json");
    const std::vector<json> boxes = Tagged(placed, "StorageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["position"], json::parse("[18.5, 49.5, 0.0]"));
    EXPECT_EQ(BoxSlot(placed, 0), json()) << "it brings nothing with it";
    EXPECT_EQ(Fields(placed, "Player", "PlayerScript")["inventoryList"][kBoxSlot], json())
        << "the last one: its slot is empty";
}

TEST_F(PlacingScenario, TheBoxOpensForAnythingButThePick) {
    const json opened = Dump("box-opened.json");
    EXPECT_TRUE(ScenarioRun::Active(opened, kBoxScreen));
    EXPECT_EQ(Fields(opened, "LevelManager", "LevelManagerScript")["isPaused"], true);
    EXPECT_EQ(Tagged(opened, "StorageBox").size(), 1u);
}

TEST_F(PlacingScenario, ABoxHoldingASeedOpensForThePickInsteadOfBeingTaken) {
    const json before = Dump("box-opened.json"), picked = Dump("full-box-picked.json");
    EXPECT_NE(BoxSlot(picked, 0), json()) << "the seed kept in it";
    EXPECT_EQ(Tagged(picked, "StorageBox").size(), 1u);
    EXPECT_TRUE(ScenarioRun::Active(picked, kBoxScreen));
    EXPECT_EQ(Fields(picked, "LevelManager", "LevelManagerScript")["isPaused"], true);
    EXPECT_FLOAT_EQ(Energy(picked), Energy(before)) << "no hit, no energy";
}

TEST_F(PlacingScenario, TheEmptiedBoxIsPickedUpBackIntoTheBag) {
    const json before = Dump("full-box-picked.json"), picked = Dump("box-picked.json");
    EXPECT_EQ(Tagged(picked, "StorageBox").size(), 0u);
    EXPECT_EQ(Units(picked, "StorageBox"), 1);
    EXPECT_FLOAT_EQ(Energy(picked), Energy(before) - PickCost(picked));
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
