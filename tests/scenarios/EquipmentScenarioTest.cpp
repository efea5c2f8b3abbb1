// The player's bag, equipped item and energy on the real level, headless: a new game's kit, the icon
// of the equipped slot above the farmer, and the energy bar as energy is spent.
#include <gtest/gtest.h>

#include "ScenarioRun.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

// Plays the level once for the whole suite and lets the tests compare two snapshots of it.
// SetUpTestSuite forces the energy to 3 and the equipped slot to 4 and dumps that as start, then
// spends energy by calling the live player component directly and plays one more frame to dump
// spent. The tests only read these two dumps, through Player and Fill, so they can run in any
// order.
class EquipmentScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new ScenarioRun;
        const std::string script =
            "0 set Player:PlayerScript.playerCurrentEnergy=3\n"
            "0 set Player:PlayerScript.currentEquipedItem=4\n"
            "4 dump " +
            run->File("start.json") + "\n";
        // Frames count from 0, so five are just enough to reach the dump at frame 4, which is read
        // back right after.
        ASSERT_TRUE(run->Play("MainLevel", script, 5));
        start = new json(ScenarioRun::ReadDump(run->File("start.json")));
        // A tool stroke that costs more than is left.
        PlayerScript* player =
            run->engine()->activeScene()->FindWithTag("Player")->GetComponent<PlayerScript>();
        // Asks for 5 with only 3 left: a plain subtraction would give -2, while the last test
        // expects 0.
        player->ReducePlayerEnergy(5);
        Script next;
        std::string error;
        ASSERT_TRUE(Script::Parse("0 dump " + run->File("spent.json") + "\n", "spent", next, error)) << error;
        ASSERT_TRUE(run->Continue(std::move(next), 1));
        spent = new json(ScenarioRun::ReadDump(run->File("spent.json")));
    }
    static void TearDownTestSuite() {
        // If an ASSERT ended the setup early, start or spent is still null, and deleting null does
        // nothing.
        delete start;
        delete spent;
        delete run;
    }
    static const json& Player(const json& dump) {
        return ScenarioRun::Fields(dump, "Player", "PlayerScript");
    }
    static float Fill(const json& dump) {
        return ScenarioRun::Fields(dump, "HUD/EnergyBar/Fill", "Image")["fillAmount"].get<float>();
    }

    static inline ScenarioRun* run = nullptr;
    static inline json* start = nullptr;
    static inline json* spent = nullptr;
};

TEST_F(EquipmentScenario, ANewGameStartsWithTheKitInATenSlotBag) {
    const json& player = Player(*start);
    ASSERT_EQ(player["inventorySize"], 10);
    const json& slots = player["inventoryList"];
    ASSERT_EQ(slots.size(), 10u);
    const std::vector<std::string> kit{"WoddenHoe", "WoddenCan",   "StoneAxe",
                                       "StonePick", "TomatoSeeds", "PotatoSeeds"};
    // Slots 0 to 5 hold the kit in this order; slots 6 to 9 must be null, the dump's form of an
    // empty slot.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (i < kit.size()) {
            EXPECT_EQ(slots[i], kit[i]) << "slot " << i;
        } else {
            EXPECT_TRUE(slots[i].is_null()) << "slot " << i;
        }
    }
}

TEST_F(EquipmentScenario, TheEquippedSeedsShowAboveTheFarmer) {
    EXPECT_EQ(Player(*start)["currentEquipedItem"], 4);
    const json& icon = ScenarioRun::Fields(*start, "Player/EquippedIcon", "SpriteRenderer");
    // Slots count from 0, so slot 4 is the kit's fifth entry, TomatoSeeds.
    EXPECT_EQ(icon["sprite"], "item/TomatoSeeds");
    EXPECT_EQ(icon["sortingOrder"], 1);
}

TEST_F(EquipmentScenario, TheBarShowsTheEnergyLeftAndASpentOutFarmerStopsAtZero) {
    EXPECT_FLOAT_EQ(Player(*start)["playerCurrentEnergy"].get<float>(), 3);
    // The fill is a fraction of a bar of 100: 3 / 100 = 0.03.
    EXPECT_NEAR(Fill(*start), 0.03f, 1e-6f);
    EXPECT_FLOAT_EQ(Player(*spent)["playerCurrentEnergy"].get<float>(), 0);
    EXPECT_FLOAT_EQ(Fill(*spent), 0);
}

}  // namespace
}  // namespace furrow
