// A storage box on the real level, headless, with a bag saved by an earlier day: the farmer puts a box
// down on the lane, opens it with the wood in hand, keeps 10 of 12 logs in it, takes 4 back, is
// refused when the pick would take up the box that still holds 6 (it opens instead), takes the rest
// and then picks the empty box up, which flies back into the bag.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ScenarioRun.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/ItemStacks.hpp"
#include "items/StorageBoxInventory.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {
namespace {

using testing::ScenarioRun;

constexpr int kBoxSlot = 0, kPickSlot = 1, kWoodSlot = 2;
const std::string kBag = "StorageBox,1,1000;StonePick,1,1000;Wood,12,1000;null;null;null;null;null;null;null";
const std::string kScreen = "StorageBoxScreen/StorageBoxMenu";
const std::string kPanel = kScreen + "/Panel";
const std::string kBoxCell = "18.5 49.5";

// The farmer's steps, by frame; each stage ends on the frame where the next one is looked at.
struct Stage {
    const char* name;
    long endFrame;
    std::vector<std::pair<long, std::string>> commands;
};

std::string Equip(int slot) {
    return "set Player:PlayerScript.currentEquipedItem=" + std::to_string(slot);
}
std::string Press(const std::string& part) {
    return "press " + kPanel + "/" + part;
}
std::string Amount(int units) {
    return "set " + kPanel + "/RightBottom/Slider:Slider.value=" + std::to_string(units);
}

const std::vector<Stage> kStages{
    {"placed",
     104,
     {{0, "set Player:position=[19.5, 49.5, 0]"},  // on the lane, east of the box's cell
      {4, Equip(kBoxSlot)},
      {5, "tap-world " + kBoxCell}}},
    // Anything but the pick opens the box.
    {"opened", 200, {{104, Equip(kWoodSlot)}, {105, "tap-world " + kBoxCell}}},
    {"kept",
     206,
     {{200, Press("InventoryContainer/Slot2")}, {202, Amount(10)}, {204, Press("RightBottom/TakeKeep")}}},
    // Four back, counted with the plus button.
    {"taken",
     219,
     {{210, Press("StorageBoxContainer/Slot0")},
      {212, Press("RightBottom/Plus")},
      {213, Press("RightBottom/Plus")},
      {214, Press("RightBottom/Plus")},
      {215, Press("RightBottom/Plus")},
      {217, Press("RightBottom/TakeKeep")}}},
    {"closed", 222, {{220, Press("CloseButton")}}},
    // The pick on a box that holds anything opens it instead.
    {"refused", 300, {{224, Equip(kPickSlot)}, {225, "tap-world " + kBoxCell}}},
    // Empty now: the pick takes it up, and its item flies back into the bag.
    {"picked",
     600,
     {{302, Press("StorageBoxContainer/Slot0")},
      {304, Amount(6)},
      {306, Press("RightBottom/TakeKeep")},
      {308, Press("CloseButton")},
      {312, "tap-world " + kBoxCell}}},
};

// What the farmer sees after a stage: the bag, the first slots of the box, the screen and the day.
struct Seen {
    std::vector<std::string> bag;
    std::vector<std::string> box;
    size_t boxes = 0;
    Vector3 boxAt{};
    bool screenShown = false;
    bool paused = false;
    bool hudShown = false;
};

// "Name xCount" of every entry, "" for an empty one.
std::vector<std::string> Held(const ItemStacks::List& list) {
    std::vector<std::string> held;
    for (size_t i = 0; i < list.size(); ++i) {
        const InventoryItemDescription* stack = ItemStacks::StackAt(list, i);
        held.push_back(stack ? stack->itemName + " x" + std::to_string(stack->itemCount) : "");
    }
    return held;
}

Seen Look(const Scene& scene) {
    Seen seen;
    seen.bag = Held(scene.FindWithTag("Player")->GetComponent<PlayerScript>()->inventoryList);
    const std::vector<GameObject*> boxes = scene.FindGameObjectsWithTag("StorageBox");
    seen.boxes = boxes.size();
    if (boxes.size() == 1) {
        seen.boxAt = boxes[0]->Position();
        seen.box = Held(boxes[0]->GetComponent<StorageBoxInventory>()->storageBoxList);
        seen.box.resize(3);  // the first slots tell it all
    }
    seen.screenShown = scene.Find(kScreen)->activeSelf();
    seen.paused = scene.FindWithTag("LevelManager")->GetComponent<LevelManagerScript>()->isPaused;
    seen.hudShown = scene.Find("HUD/Sidebar")->activeSelf();
    return seen;
}

class StorageBoxScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new ScenarioRun;
        run->store()->SetString("PlayerInventory", kBag);
        run->store()->SetInt("PlayerInventorySize", 10);
        long frame = 0;
        for (const Stage& stage : kStages) {
            std::string text;
            for (const auto& [at, command] : stage.commands)
                text += std::to_string(at) + " " + command + "\n";
            Script script;
            std::string error;
            ASSERT_TRUE(Script::Parse(text, stage.name, script, error)) << error;
            const bool played = frame == 0 ? run->Play("MainLevel", text, stage.endFrame)
                                           : run->Continue(std::move(script), stage.endFrame - frame);
            ASSERT_TRUE(played) << stage.name;
            frame = stage.endFrame;
            seen[stage.name] = Look(*run->engine()->activeScene());
        }
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }

    static inline ScenarioRun* run = nullptr;
    static inline std::map<std::string, Seen> seen;
};

TEST_F(StorageBoxScenario, TheBoxIsPutDownEmptyOnTheTappedCell) {
    const Seen& placed = seen["placed"];
    ASSERT_EQ(placed.boxes, 1u);
    EXPECT_EQ(placed.boxAt, (Vector3{18.5f, 49.5f, 0}));
    EXPECT_EQ(placed.box, (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(placed.bag[kBoxSlot], "") << "the bag's only box";
}

TEST_F(StorageBoxScenario, ATapWithTheWoodOpensTheBoxScreenAndPausesTheDay) {
    EXPECT_TRUE(seen["opened"].screenShown);
    EXPECT_TRUE(seen["opened"].paused);
    EXPECT_FALSE(seen["opened"].hudShown) << "the HUD steps aside";
}

TEST_F(StorageBoxScenario, TenLogsAreKeptInTheBoxAndFourTakenBack) {
    EXPECT_EQ(seen["kept"].box, (std::vector<std::string>{"Wood x10", "", ""}));
    EXPECT_EQ(seen["kept"].bag[kWoodSlot], "Wood x2");
    EXPECT_EQ(seen["taken"].box, (std::vector<std::string>{"Wood x6", "", ""}));
    EXPECT_EQ(seen["taken"].bag[kWoodSlot], "Wood x6") << "joined the logs still in the bag";
}

TEST_F(StorageBoxScenario, ClosingResumesTheDayAndShowsTheHud) {
    EXPECT_FALSE(seen["closed"].screenShown);
    EXPECT_FALSE(seen["closed"].paused);
    EXPECT_TRUE(seen["closed"].hudShown);
}

TEST_F(StorageBoxScenario, ABoxThatHoldsAnythingOpensInsteadOfBeingPickedUp) {
    EXPECT_EQ(seen["refused"].boxes, 1u);
    EXPECT_TRUE(seen["refused"].screenShown);
}

TEST_F(StorageBoxScenario, TheEmptyBoxIsPickedUpAndItsItemFliesBackIntoTheBag) {
    const Seen& picked = seen["picked"];
    EXPECT_EQ(picked.boxes, 0u);
    EXPECT_EQ(picked.bag[kBoxSlot], "StorageBox x1");
    EXPECT_EQ(picked.bag[kWoodSlot], "Wood x12") << "every log is back";
}

}  // namespace
}  // namespace furrow
