// Dropped items on the real level, headless: items thrown out beside the farmer, as a harvest throws
// them, land, fly to the farmer and join the bag of a new game (six kit slots of ten), the second
// lot of a kind into its stack; once the bag is full the next kind stays on the ground and the HUD
// says "Inventory Full". The bag and the message are read from the runner's dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ScenarioRun.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/ItemPickups.hpp"
#include "items/LMSItems.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Label.hpp"
#include "platform/Scene.hpp"
#include "presentation/DropLaunch.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

class PickupScenario : public ::testing::Test {
protected:
    static constexpr long kSettle = 150;  // frames for a throw to land and fly in (2.5 s)

    static void SetUpTestSuite() {
        run = new ScenarioRun;
        ASSERT_TRUE(run->Play("MainLevel", "", 1));
        Throw("Tomato", 3);
        Play("tomatoes");
        Throw("Tomato", 5);
        Play("more");
        for (const char* kind : {"Corn", "Potato", "Wood"}) Throw(kind, 1);
        Play("full");
        Throw("Stone", 2);
        Play("stone");
    }
    static void TearDownTestSuite() { delete run; }

    // Throws `count` units of the catalogue's item out of the cell beside the farmer, as a crop the
    // farmer harvests throws its drop: it lands within the farmer's reach.
    static void Throw(const std::string& itemName, int count) {
        Scene& scene = *run->engine()->activeScene();
        const auto* items = scene.FindWithTag("LevelManager")->GetComponent<LMSItems>();
        GameObject* item = items->InventoryGetItem(itemName);
        ASSERT_NE(item, nullptr) << itemName;
        const Vector3 beside = scene.FindWithTag("Player")->Position() + Vector3{1, 0, 0};
        GameObject& drop = DropLaunch::Throw(*item, beside, DropLaunch::From(beside.XY()));
        drop.GetComponent<InventoryItemDescription>()->itemCount = count;
    }
    // Plays the settling frames one by one, noting the count of every pickup cloud that rose, and
    // dumps the last frame as `step`.json.
    static void Play(const std::string& step) {
        for (long f = 0; f < kSettle; ++f) {
            const std::string script = f + 1 < kSettle ? "" : "0 dump " + run->File(step + ".json") + "\n";
            Script parsed;
            std::string error;
            ASSERT_TRUE(Script::Parse(script, step, parsed, error)) << error;
            ASSERT_TRUE(run->Continue(std::move(parsed), 1));
            for (const GameObject* root : run->engine()->activeScene()->Roots())
                if (root->name == "PickUpCloud")
                    clouds[step][root->id().index] = root->Child(0)->Child(1)->GetComponent<Label>()->text;
        }
        dumps[step] = ScenarioRun::ReadDump(run->File(step + ".json"));
    }
    static std::vector<std::string> CloudsOf(const std::string& step) {
        std::vector<std::string> texts;
        for (const auto& [id, text] : clouds[step]) texts.push_back(text);
        return texts;
    }
    // What each bag slot holds in a dump: "Name xCount", or "" for an empty slot.
    static std::vector<std::string> Bag(const std::string& step) {
        const json& dump = dumps[step];
        std::vector<std::string> slots;
        for (const json& entry : ScenarioRun::Fields(dump, "Player", "PlayerScript")["inventoryList"]) {
            if (entry.is_null()) {
                slots.emplace_back();
                continue;
            }
            std::string held = entry.get<std::string>() + " x?";
            for (const json& o : dump["objects"])
                if (o["path"] == entry && !o["active"].get<bool>())
                    held =
                        entry.get<std::string>() + " x" +
                        std::to_string(o["components"]["InventoryItemDescription"]["itemCount"].get<int>());
            slots.push_back(held);
        }
        return slots;
    }
    // The pickups lying in the world now, with their counts and whether they collect (a dump does
    // not show whether a component is enabled).
    static std::vector<std::string> Lying() {
        std::vector<std::string> found;
        for (const ItemPickups* pickup : run->engine()->activeScene()->FindObjectsOfType<ItemPickups>()) {
            const GameObject& o = pickup->gameObject();
            found.push_back(o.name + " x" +
                            std::to_string(o.GetComponent<InventoryItemDescription>()->itemCount) +
                            (o.GetComponent<CircleCollider2D>()->enabled ? "" : " waiting"));
        }
        return found;
    }

    static inline ScenarioRun* run = nullptr;
    static inline std::map<std::string, json> dumps;
    static inline std::map<std::string, std::map<uint32_t, std::string>> clouds;
};

const std::vector<std::string> kKit{"WoddenHoe x1", "WoddenCan x1",   "StoneAxe x1",
                                    "StonePick x1", "TomatoSeeds x5", "PotatoSeeds x5"};

std::vector<std::string> KitAnd(std::vector<std::string> rest) {
    std::vector<std::string> bag = kKit;
    bag.insert(bag.end(), rest.begin(), rest.end());
    return bag;
}

TEST_F(PickupScenario, AThrownLotLandsFliesToTheFarmerAndStartsAStackInTheFirstEmptySlot) {
    EXPECT_EQ(Bag("tomatoes"), KitAnd({"Tomato x3", "", "", ""}));
    EXPECT_EQ(CloudsOf("tomatoes"), std::vector<std::string>{"+3"});
}

TEST_F(PickupScenario, TheNextLotOfTheKindJoinsItsStackAndTheCloudCountsIt) {
    EXPECT_EQ(Bag("more"), KitAnd({"Tomato x8", "", "", ""}));
    EXPECT_EQ(CloudsOf("more"), std::vector<std::string>{"+5"});
}

TEST_F(PickupScenario, AKindThatFindsNoRoomStaysOnTheGroundAndTheHudSaysInventoryFull) {
    // The three kinds thrown together take the three slots left in the order they fly in, which
    // depends on where each one lands.
    std::vector<std::string> full = Bag("full");
    ASSERT_EQ(full.size(), 10u);
    std::sort(full.end() - 3, full.end());
    EXPECT_EQ(full, KitAnd({"Tomato x8", "Corn x1", "Potato x1", "Wood x1"}));
    EXPECT_EQ(Bag("stone"), Bag("full"));
    EXPECT_EQ(Lying(), std::vector<std::string>{"Stone x2 waiting"});
    const json& line = ScenarioRun::Fields(dumps["stone"], "HUD/Message", "InventoryFullReminder");
    EXPECT_EQ(line["message"], "Inventory Full");
    EXPECT_GT(line["onCounter"].get<float>(), 4.9f) << "renewed while the farmer stands by it";
}

}  // namespace
}  // namespace furrow
