// Taps on the level's own well, fish sign and player, headless: the character walks up, the arrival
// acts, and the dumps show the message line, the refilled can and the energy.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/WCcharge.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

class TapDecisionScenario : public ::testing::Test {
protected:
    // The day begins in the house; these taps are on the farm, from where its door lets out, once the
    // farm area has told the farmer it is on the farm and the camera has followed.
    void Start() {
        ASSERT_TRUE(run.Play("MainLevel", "", 1));
        scene = run.engine()->activeScene();
        player = scene->FindWithTag("Player")->GetComponent<PlayerScript>();
        player->gameObject().SetPosition(scene->Find("Teleports/FarmFromHouse")->Position());
        ASSERT_TRUE(run.Continue({}, 2));
        ASSERT_TRUE(player->playerIsOnFarm);
    }
    // Plays one script line at the next frame.
    void Do(const std::string& command) {
        const std::string line = std::to_string(run.engine()->time.frameCount) + " " + command + "\n";
        Script script;
        std::string error;
        ASSERT_TRUE(Script::Parse(line, "tap", script, error)) << error;
        ASSERT_TRUE(run.Continue(std::move(script), 1));
    }
    // Taps the world point and plays until the walk is over.
    void TapAndWalk(Vector3 at) {
        Do("tap-world " + std::to_string(at.x) + " " + std::to_string(at.y));
        for (int i = 0; i < 3000 && player->wayPoints; ++i) ASSERT_TRUE(run.Continue({}, 1));
        ASSERT_FALSE(player->wayPoints) << "the walk never ended";
    }
    json Dump(const std::string& name) {
        Do("dump " + run.File(name));
        return ScenarioRun::ReadDump(run.File(name));
    }
    std::string MessageIn(const json& dump) const {
        return ScenarioRun::Fields(dump, "HUD/Message/Text", "Label")["text"];
    }
    // An inventory copy of a catalogue item in slot 0, equipped.
    GameObject& Equip(const std::string& itemName, int count) {
        const GameObject* item = scene->FindTemplate(itemName);
        EXPECT_NE(item, nullptr) << "no " << itemName << " in the catalogue";
        GameObject* copy = player->InstantiateInventory(*item);
        copy->GetComponent<InventoryItemDescription>()->itemCount = count;
        player->inventoryList.assign(size_t(player->inventorySize), Ref<GameObject>());
        player->inventoryList[0] = copy;
        player->currentEquipedItem = 0;
        return *copy;
    }

    ScenarioRun run;
    Scene* scene = nullptr;
    PlayerScript* player = nullptr;
};

TEST_F(TapDecisionScenario, TheWellTheFishSignAndAPotionOnTheLevel) {
    Start();
    const GameObject* well = scene->FindWithTag("Well");
    const GameObject* sign = scene->FindWithTag("FishSign");
    ASSERT_NE(well, nullptr) << "the map's well carries the tag the tap looks for";
    ASSERT_NE(sign, nullptr) << "and so does its fish sign";

    // Empty-handed at the well: the hint. The well takes its cell, so the walk ends beside it.
    TapAndWalk(well->Position());
    const json hint = Dump("well.json");
    EXPECT_EQ(MessageIn(hint), "Equip watering can and click on white square to refill");
    EXPECT_FALSE(ScenarioRun::Active(hint, "MoveTarget"));

    // With a can that is nearly dry, the same tap fills it.
    Equip("WoddenCan", 1).GetComponent<WCcharge>()->currentCharges = 1;
    TapAndWalk(well->Position());
    const json filled = Dump("filled.json");
    bool found = false;
    for (const json& o : filled["objects"])
        if (o["components"].contains("WCcharge") && o["path"] != "#WoddenCan") {
            EXPECT_EQ(o["components"]["WCcharge"]["currentCharges"], 8);
            found = true;
        }
    EXPECT_TRUE(found) << "the equipped can is in the dump";

    // An energy potion tapped on the player itself.
    Equip("EnergyPotion", 2);
    player->playerCurrentEnergy = 40;
    Do("tap-world " + std::to_string(player->gameObject().Position().x) + " " +
       std::to_string(player->gameObject().Position().y));
    const json drunk = Dump("potion.json");
    const json& fields = ScenarioRun::Fields(drunk, "Player", "PlayerScript");
    EXPECT_FLOAT_EQ(fields["playerCurrentEnergy"].get<float>(), 40 + fields["energyPotionPts"].get<float>());
    EXPECT_GT(fields["energyPotionPts"].get<float>(), 0) << "the level gives potions their worth";
    EXPECT_EQ(MessageIn(drunk), "Energy Increased");
    EXPECT_FALSE(ScenarioRun::Active(drunk, "MoveTarget"));

    // The fish sign explains fishing.
    TapAndWalk(sign->Position());
    EXPECT_EQ(MessageIn(Dump("sign.json")),
              "(i) Place fish trap (ii) Add bait (iii) Return next day to gather trapped fish");
}

}  // namespace
}  // namespace furrow
