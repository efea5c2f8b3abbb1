/*
 * Puts starter kits into a player's bag and checks what lands in the slots and which messages come
 * out. The tests go through the fixture's Give, which parses the JSON text, has StarterKit::Read
 * pick the entries for one season and hands them to StarterKit::Give to fill the slots, with both
 * steps sharing one list of errors. Bag then turns the slots into text to compare. The fixture is
 * made anew for each test, but a test that gives twice has to clear the errors and the slots in
 * between.
 */
#include "content/StarterKit.hpp"

#include <gtest/gtest.h>

#include "items/InventoryItemDescription.hpp"
#include "items/ItemStacks.hpp"
#include "items/LMSItems.hpp"
#include "platform/Engine.hpp"
#include "platform/JsonDocument.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {
namespace {

// A player with a bag of four slots and a registry of a hoe (one to a stack) and two seed packets.
class StarterKitTest : public ::testing::Test {
protected:
    StarterKitTest() : engine(store, assets) {
        // The scene has to be registered and loaded first, because the objects below are created
        // in the active scene.
        engine.scenes.Register("Kit", 0, [](Scene&) {});
        engine.LoadNow("Kit");
        scene = engine.activeScene();
        items = &scene->CreateObject("LevelManager").AddComponent<LMSItems>();
        // Kit entries find their template by item name, so the spelling here must be the one used
        // in the kit texts.
        items->tools.push_back(&Template("WoddenHoe", 1));
        items->seeds.push_back(&Template("TomatoSeeds", 999));
        items->seeds.push_back(&Template("RiceSeeds", 999));
        GameObject& spot = scene->CreateObject("InventoryPosition");
        spot.SetLocalPosition({-100, -100, 0});
        player = &scene->CreateObject("Player").AddComponent<PlayerScript>();
        player->inventorySize = 4;
        player->inventoryInstantiatePosition = &spot;
    }
    // The count is left alone, so a template's itemCount stays 0 and a test can tell whether
    // giving a kit wrote to it.
    GameObject& Template(const std::string& name, int maxItemCount) {
        GameObject& t = scene->CreateTemplate(name);
        auto& record = t.AddComponent<InventoryItemDescription>();
        record.itemName = name;
        record.maxItemCount = maxItemCount;
        return t;
    }
    static JsonDocument Kit(std::string_view text) {
        JsonDocument kit;
        std::string error;
        EXPECT_TRUE(kit.Parse(text, "kit.json", error)) << error;
        return kit;
    }
    // The bag as "name count" per slot, "-" for an empty one.
    std::vector<std::string> Bag() const {
        std::vector<std::string> slots;
        for (size_t i = 0; i < player->inventoryList.size(); ++i) {
            // An empty slot gives null here, which becomes "-", so the list shows gaps and the
            // number of slots as well as the stacks.
            const InventoryItemDescription* s = ItemStacks::StackAt(player->inventoryList, i);
            slots.push_back(s ? s->itemName + " " + std::to_string(s->itemCount) : "-");
        }
        return slots;
    }
    void Give(std::string_view text, const std::string& season = "Summer") {
        StarterKit::Give(StarterKit::Read(Kit(text), season, errors), *player, *items, errors);
    }

    // The engine is built from the store and the assets, so these two are declared before it:
    // members are made in this order and destroyed in reverse.
    MemorySettingsStore store;
    Assets assets;
    Engine engine;
    Scene* scene = nullptr;
    LMSItems* items = nullptr;
    PlayerScript* player = nullptr;
    std::vector<std::string> errors;
};

// There is no entry for Winter, which the test of a season without seeds depends on.
constexpr std::string_view kGoodKit = R"({"items": [{"itemName": "WoddenHoe", "count": 1}],
 "seeds": {"Summer": [{"itemName": "TomatoSeeds", "count": 5}],
           "Monsoon": [{"itemName": "RiceSeeds", "count": 3}]}})";

TEST_F(StarterKitTest, FillsTheBagsSlotsFromTheFirstWithTheToolsThenTheSeasonsSeeds) {
    Give(kGoodKit, "Monsoon");
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(Bag(), (std::vector<std::string>{"WoddenHoe 1", "RiceSeeds 3", "-", "-"}));
    for (size_t i = 0; i < 2; ++i) {
        // What lies in a slot is an object of its own: inactive, no longer a template, and placed
        // where the InventoryPosition object stands.
        const GameObject& stack = *player->inventoryList[i];
        EXPECT_FALSE(stack.activeSelf());
        EXPECT_FALSE(stack.isTemplate());
        EXPECT_EQ(stack.Position(), (Vector3{-100, -100, 0}));
    }
    EXPECT_EQ(items->seeds[1]->GetComponent<InventoryItemDescription>()->itemCount, 0)
        << "templates unchanged";
}

TEST_F(StarterKitTest, ABagThatAlreadyHasSlotsIsKeptAsItIs) {
    // Two empty slots where inventorySize says four: had the kit been given after all, the bag
    // would show more than two dashes.
    player->inventoryList.assign(2, {});
    Give(kGoodKit);
    EXPECT_EQ(Bag(), (std::vector<std::string>{"-", "-"}));
}

TEST_F(StarterKitTest, EntriesThatDoNotReadAreToldByLineAndTheRestIsGiven) {
    Give(R"({"items": [
  {"itemName": "WoddenHoe"},
  {"itemName": "WoddenHoe", "count": 0},
  {"itemName": "WoddenHoe", "count": "1"},
  {"count": 1},
  7,
  {"itemName": "Shovel", "count": 1},
  {"itemName": "WoddenHoe", "count": 3}],
 "seeds": {"Summer": [{"itemName": "TomatoSeeds", "count": 5}]}})");
    EXPECT_EQ(Bag(), (std::vector<std::string>{"WoddenHoe 1", "TomatoSeeds 5", "-", "-"}));
    ASSERT_EQ(errors.size(), 7u);
    for (int line = 2; line <= 6; ++line)
        EXPECT_EQ(errors[size_t(line - 2)].rfind("kit.json:" + std::to_string(line) + ": expected", 0), 0u)
            << errors[size_t(line - 2)];
    EXPECT_NE(errors[5].find("kit.json:7: \"Shovel\" is no item"), std::string::npos) << errors[5];
    EXPECT_NE(errors[6].find("kit.json:8: a stack of \"WoddenHoe\" holds at most 1"), std::string::npos)
        << errors[6];
}

TEST_F(StarterKitTest, AKitOfTheWrongShapeLeavesTheSlotsEmptyWithAMessage) {
    for (std::string_view text : {R"([1, 2])", R"({"seeds": {}})", R"({"items": {}, "seeds": {}})",
                                  R"({"items": [], "seeds": []})", R"("kit")"}) {
        errors.clear();
        // A bag that has slots is kept as it is, so without this the later texts would not be
        // tried on an empty one.
        player->inventoryList.clear();
        Give(text);
        EXPECT_EQ(Bag(), (std::vector<std::string>{"-", "-", "-", "-"})) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find("the bag starts empty"), std::string::npos) << errors[0];
    }
}

TEST_F(StarterKitTest, ASeasonWithoutSeedsGivesTheToolsAndSaysSo) {
    Give(kGoodKit, "Winter");
    EXPECT_EQ(Bag(), (std::vector<std::string>{"WoddenHoe 1", "-", "-", "-"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no seeds for the season \"Winter\""), std::string::npos) << errors[0];
    errors.clear();
    player->inventoryList.clear();
    // Here the season is present, but its value is a single object where a list belongs. The empty
    // list of items is accepted without a message.
    Give(R"({"items": [], "seeds": {"Summer": {"itemName": "TomatoSeeds"}}})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("need a list"), std::string::npos) << errors[0];
}

TEST_F(StarterKitTest, WhatDoesNotFitTheBagIsLeftOutWithAMessage) {
    // The hoe comes first and takes the single slot, so the seeds are what is left over.
    player->inventorySize = 1;
    Give(kGoodKit);
    EXPECT_EQ(Bag(), (std::vector<std::string>{"WoddenHoe 1"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the bag is full; \"TomatoSeeds\" is left out"), std::string::npos) << errors[0];
}

TEST_F(StarterKitTest, ANegativeBagSizeMakesNoSlots) {
    player->inventorySize = -3;
    Give(kGoodKit);
    EXPECT_TRUE(player->inventoryList.empty());
    // One message for the hoe and one for the seeds, as neither finds a slot.
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace furrow
