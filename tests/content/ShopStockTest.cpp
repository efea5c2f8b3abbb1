/*
 * Covers the stocking of market stalls twice: once on a tiny scene with one stall and three items,
 * and once on the level as the game ships it. In the small tests the text of a shop list is parsed
 * and handed to ShopStock with the scene, the sprites and the item registry, and the results are
 * read from the stall's NPC_Seller. Whatever an entry names, be it stall, look, item or
 * ingredient, must have been set up beforehand. The level test uses no fixture and checks that the
 * stalls, crate and bag table are joined to their panels.
 */
#include "content/ShopStock.hpp"

#include <gtest/gtest.h>

#include "content/GameContent.hpp"
#include "content/MainLevelScene.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/LMSItems.hpp"
#include "platform/Engine.hpp"
#include "platform/JsonDocument.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "player/PlayerScript.hpp"
#include "trade/BagShopScript.hpp"
#include "trade/NPC_Seller.hpp"
#include "trade/SellingCartScript.hpp"
#include "trade/ShopItemScript.hpp"

namespace furrow {
namespace {

// A stall with its seller character, and a registry of a seed packet, wood and coal.
class ShopStockTest : public ::testing::Test {
protected:
    ShopStockTest() : engine(store, assets) {
        // The scene's builder does nothing; it is registered and loaded only so that there is an
        // active scene for the constructor to fill by hand.
        engine.scenes.Register("Market", 0, [](Scene&) {});
        engine.LoadNow("Market");
        scene = engine.activeScene();
        // The sprite has to be known before stocking, since an entry gives its look by name.
        assets.sprites.Add(Sprite{"market/seller"});
        items = &scene->CreateObject("LevelManager").AddComponent<LMSItems>();
        // The items are spread over two lists of the registry, and the tests sell from both.
        // "Spade" and "Gem" are in neither, which makes them unknown names later on.
        items->seeds.push_back(&Template("TomatoSeeds"));
        items->ores.push_back(&Template("Wood"));
        items->ores.push_back(&Template("Coal"));
        // The stall sits under "Markers" because the entries address it by the path
        // "Markers/Stall".
        GameObject& stall = scene->CreateObject("Stall", &scene->CreateObject("Markers"));
        seller = &stall.AddComponent<NPC_Seller>();
        seller->seller = &scene->CreateObject("Seller", &stall);
        seller->seller->AddComponent<SpriteRenderer>();
    }
    // The shop list carries no descriptions. The "About ..." text set here is what a stocked entry
    // is expected to show, so it proves that the item's record was used.
    GameObject& Template(const std::string& name) {
        GameObject& t = scene->CreateTemplate(name);
        auto& record = t.AddComponent<InventoryItemDescription>();
        record.itemName = name;
        record.itemDescription = "About " + name;
        return t;
    }
    void Stock(const std::string& text) {
        JsonDocument shops;
        std::string error;
        ASSERT_TRUE(shops.Parse(text, "shops.json", error)) << error;
        ShopStock::Stock(shops, *scene, assets, *items, errors);
    }

    MemorySettingsStore store;
    Assets assets;
    Engine engine;
    Scene* scene = nullptr;
    LMSItems* items = nullptr;
    NPC_Seller* seller = nullptr;
    std::vector<std::string> errors;
};

TEST_F(ShopStockTest, ASellerTakesItsHoursLookAndStockFromItsEntry) {
    Stock(R"({"sellers": [{"seller": "trader", "stall": "Markers/Stall", "look": "market/seller",
        "isHerbalist": true, "openingTime": 1, "closingTime": 10,
        "defaultShopObjects": [{"itemName": "TomatoSeeds", "goldCost": 15, "availabilitySeasons": ["Summer"]},
                               {"itemName": "Wood", "goldCost": 5, "ingredients": ["Coal"], "numberOfIngredients": [2]}],
        "winterShopObjects": [{"itemName": "Coal", "goldCost": 3}]}]})");
    // The message is streamed only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(seller->openingTime, 1);
    EXPECT_EQ(seller->closingTime, 10);
    EXPECT_TRUE(seller->isHerbalist);
    EXPECT_EQ(seller->seller->GetComponent<SpriteRenderer>()->sprite, assets.sprites.Find("market/seller"));
    ASSERT_EQ(seller->defaultShopObjects.size(), 2u);
    const ShopDataAsset& seeds = seller->defaultShopObjects[0];
    EXPECT_EQ(seeds.itemName, "TomatoSeeds");
    EXPECT_EQ(seeds.itemDescription, "About TomatoSeeds");
    EXPECT_EQ(seeds.goldCost, 15);
    EXPECT_EQ(seeds.inventoryAddItem.Get(), scene->FindTemplate("TomatoSeeds"));
    EXPECT_EQ(seeds.availabilitySeasons, std::vector<std::string>{"Summer"});
    const ShopDataAsset& wood = seller->defaultShopObjects[1];
    ASSERT_EQ(wood.ingredients.size(), 1u);
    // Ingredients and their numbers are parallel lists: this wood costs 5 gold and 2 Coal.
    EXPECT_EQ(wood.ingredients[0]->itemName, "Coal");
    EXPECT_EQ(wood.numberOfIngredients, std::vector<int>{2});
    // The entry has no monsoon list. That leaves the list empty and is not an error, as the check
    // on errors above shows.
    EXPECT_TRUE(seller->monsoonShopObjects.empty());
    EXPECT_EQ(seller->winterShopObjects.size(), 1u);
}

TEST_F(ShopStockTest, AnEntryThatDoesNotReadIsReportedAndLeftOut) {
    // Each text has one fault: an unknown item, no price, an ingredient without a number, a number
    // of 0, and an unknown ingredient.
    const char* entries[] = {
        R"({"itemName": "Spade", "goldCost": 15})",
        R"({"itemName": "Wood"})",
        R"({"itemName": "Wood", "goldCost": 5, "ingredients": ["Coal"], "numberOfIngredients": []})",
        R"({"itemName": "Wood", "goldCost": 5, "ingredients": ["Coal"], "numberOfIngredients": [0]})",
        R"({"itemName": "Wood", "goldCost": 5, "ingredients": ["Gem"], "numberOfIngredients": [1]})",
    };
    for (const char* entry : entries) {
        errors.clear();
        // The whole list is joined into a single line, hence the expected position "shops.json:1".
        Stock(
            std::string(R"({"sellers": [{"stall": "Markers/Stall", "openingTime": 1, "closingTime": 10, )") +
            R"("defaultShopObjects": [)" + entry + R"(, {"itemName": "Coal", "goldCost": 3}]}]})");
        ASSERT_EQ(errors.size(), 1u) << entry;
        EXPECT_NE(errors[0].find("shops.json:1"), std::string::npos) << errors[0];
        // The same seller is stocked in all five rounds. A size of 1 each time shows that a new
        // list replaces the old one; otherwise the fifth round would find five Coal entries.
        ASSERT_EQ(seller->defaultShopObjects.size(), 1u) << entry;
        EXPECT_EQ(seller->defaultShopObjects[0].itemName, "Coal") << "the rest still sells";
    }
}

TEST_F(ShopStockTest, AStallThatIsNotThereIsReported) {
    Stock(
        R"({"sellers": [{"seller": "smith", "stall": "Markers/Forge", "openingTime": 1, "closingTime": 10}]})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Markers/Forge"), std::string::npos);
    errors.clear();
    // A document without a "sellers" list gives one message as well, rather than passing as an
    // empty market.
    Stock(R"({"stalls": []})");
    EXPECT_EQ(errors.size(), 1u);
}

// The shipped level: each stall is stocked and opens the shop panel, the crate and the bag table have
// their panels.
TEST(ShopStockLevelTest, TheLevelsStallsCrateAndBagTableAreWiredToTheirPanels) {
    Assets assets;
    std::vector<std::string> artProblems, errors;
    // The art is loaded before the scene is built, because the stalls' looks are sprites from
    // these assets.
    GameContent::LoadAssets(assets, artProblems);
    MemorySettingsStore store;
    Engine engine(store, assets);
    // The builder runs inside LoadNow and writes to errors by reference, so the list must exist
    // before the engine loads the level.
    engine.scenes.Register("Level", MainLevelScene::kBuildIndex, [&errors](Scene& s) {
        MainLevelScene::BuildInto(s, GameContent::AssetRoot(), errors);
    });
    engine.LoadNow("Level");
    const Scene& scene = *engine.activeScene();
    for (const std::string& e : errors) ADD_FAILURE() << e;
    const auto sellers = scene.FindObjectsOfType<NPC_Seller>();
    // The count is asserted first, so the loop below cannot pass by having no sellers to look at.
    ASSERT_EQ(sellers.size(), 3u);
    for (const NPC_Seller* seller : sellers) {
        const std::string stall = seller->gameObject().name;
        EXPECT_LT(seller->openingTime, seller->closingTime) << stall;
        EXPECT_FALSE(seller->defaultShopObjects.empty()) << stall;
        ASSERT_TRUE(seller->shopCanvasObject) << stall;
        EXPECT_NE(seller->shopCanvasObject->GetComponent<ShopItemScript>(), nullptr) << stall;
        ASSERT_TRUE(seller->seller) << stall;
        // The first six characters of the stall's name are cut off and the rest must occur in the
        // sprite's name. Names must have at least six characters, as substr throws for shorter
        // ones.
        EXPECT_NE(seller->seller->GetComponent<SpriteRenderer>()->sprite->name.find(stall.substr(6)),
                  std::string::npos)
            << stall << " wears its own look";
        // The counter must be the seller's first child. Its parent is then the seller and its
        // grandparent the stall, a depth that the next check holds fixed.
        const GameObject* counter = seller->seller->Child(0);
        ASSERT_NE(counter, nullptr) << stall;
        EXPECT_EQ(counter->tag, "ShopObject");
        EXPECT_EQ(counter->parent()->parent(), &seller->gameObject())
            << "the stall is the counter's grandparent";
        for (const ShopDataAsset& entry : seller->defaultShopObjects)
            EXPECT_TRUE(entry.inventoryAddItem) << entry.itemName;
        // Only a herbalist has to have stock for monsoon and winter; the other sellers need just
        // their default list.
        if (seller->isHerbalist) {
            EXPECT_FALSE(seller->monsoonShopObjects.empty());
            EXPECT_FALSE(seller->winterShopObjects.empty());
        }
    }
    const auto tables = scene.FindObjectsOfType<BagShopScript>();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_TRUE(tables[0]->parentMenuObj && tables[0]->promptText && tables[0]->yesButton &&
                tables[0]->messageObj && tables[0]->closeButton && tables[0]->goldCountText &&
                tables[0]->blueBag && tables[0]->purplebag);
    const auto* player = scene.FindWithTag("Player")->GetComponent<PlayerScript>();
    ASSERT_TRUE(player->sellingCrateObj);
    const auto* cart = player->sellingCrateObj->GetComponent<SellingCartScript>();
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->maxInventorySize, 40);
    // The container needs at least one child for each of the cart's 40 places; more are allowed.
    EXPECT_GE(cart->container->children().size(), 40u);
}

}  // namespace
}  // namespace furrow
