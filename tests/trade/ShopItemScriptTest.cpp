/*
 * Runs the shop panel together with the seller that opens it. The seller hands over a stock and
 * shows the panel; the shop then works out how many units of the selected entry can be bought. Buy
 * moves goods and ingredients at once, but the gold is taken after a two-second count, during
 * which closing and selecting are refused. Tests set gold and bag before opening, since costs and
 * limit are worked out then, and let the count end before checking the gold.
 */
#include <limits>

#include "TradeFixture.hpp"

namespace furrow {
namespace {

using testing::TradeFixture;

class ShopItemScriptTest : public TradeFixture {
protected:
    ShopItemScriptTest() : shop(Shop()), seller(Stall(shop)) {}

    // Opens the shop with `stock` as the default stock, as the player's arrival does.
    void Open(std::vector<ShopDataAsset> stock) {
        // The default stock is what a herbalist sells in summer, the fixture's season, and what
        // other sellers sell in any season, so this works for either kind.
        seller.defaultShopObjects = std::move(stock);
        seller.SetShop();
        lms->isPaused = true;
        // Drops the sound of the opening itself, so that a test's log starts with its own first
        // action.
        sounds->played.clear();
    }
    // A negative currentItem would turn into a huge index here, and at() throws on it instead of
    // reading outside the stock.
    int Limit() {
        return shop.CalculateMaxItemsPurchasable(shop.shopDataAssets.at(size_t(shop.currentItem)));
    }
    // Cost 0 is the gold; the ingredients follow from 1 in the order of the entry.
    float CostAlpha(size_t i) const {
        return shop.costImageList[i]->gameObject().GetComponent<CanvasGroup>()->alpha;
    }
    void BuyUnits(int units) {
        shop.buyQuantSlider->value = float(units);
        shop.Buy();
    }

    // Must stay declared before seller: members are initialised in this order, and Stall needs the
    // shop already bound.
    ShopItemScript& shop;
    NPC_Seller& seller;
};

TEST_F(ShopItemScriptTest, ThePurchaseLimitIsTheLeastOfGoldIngredientsAndRoom) {
    // Each case lets one bound decide. 250 gold at 100 gives 2, and 7 wood at 3 gives 2. Stacks of
    // 5 and 7 give 1, from the first stack alone, where a pooled 12 would give 4. A stack of 990
    // has room for 9 up to 999.
    const struct {
        const char* what;
        int bag;
        int gold;
        int goldCost;
        std::vector<std::pair<std::string, int>> needs;  // ingredient and units per bought unit
        std::vector<std::pair<std::string, int>> held;   // stacks in the bag, from entry 0
        int limit;
    } cases[] = {
        {"gold alone", 10, 250, 100, {}, {}, 2},
        {"a stack of 7 paying 3 a unit", 10, 100000, 10, {{"Wood", 3}}, {{"Wood", 7}}, 2},
        {"stacks pay one by one, never pooled", 10, 100000, 10, {{"Wood", 3}}, {{"Wood", 5}, {"Wood", 7}}, 1},
        {"the second ingredient missing", 10, 100000, 10, {{"Wood", 1}, {"Coal", 1}}, {{"Wood", 9}}, 0},
        {"gold short of one unit", 10, 99, 100, {}, {}, 0},
        {"room: nine free in a stack of the kind", 1, 100000, 1, {}, {{"Seed", 990}}, 9},
        {"room: a full bag of other things", 1, 100000, 1, {}, {{"Stone", 1}}, 0},
    };
    for (const auto& c : cases) {
        // The bag gets its size before the stacks go in, as the two room cases depend on a bag of
        // a single entry.
        Bag(c.bag);
        for (size_t i = 0; i < c.held.size(); ++i) Put(i, c.held[i].first, c.held[i].second);
        player->playerTotalGold = c.gold;
        Open({Entry("Seed", c.goldCost, c.needs)});
        EXPECT_EQ(Limit(), c.limit) << c.what;
        EXPECT_EQ(shop.sliderObject->activeSelf(), c.limit >= 1) << c.what;
    }
}

TEST_F(ShopItemScriptTest, CostsAreDimmedWhereThePlayerFallsShortAndSayWhy) {
    Put(0, "Wood", 9);
    player->playerTotalGold = 5;
    Open({Entry("Torch", 50, {{"Wood", 2}, {"Coal", 1}})});
    EXPECT_FLOAT_EQ(CostAlpha(0), 0.5f) << "gold short";
    EXPECT_FLOAT_EQ(CostAlpha(1), 1.0f) << "wood enough";
    EXPECT_FLOAT_EQ(CostAlpha(2), 0.5f) << "no coal";
    EXPECT_EQ(shop.costQuantList[0]->text, "x 50");
    EXPECT_EQ(shop.costQuantList[2]->text, "x 1");
    EXPECT_FALSE(shop.costImageList[3]->gameObject().activeSelf()) << "no third ingredient";
    EXPECT_EQ(shop.sliderTextRegion->text, "Not Enough Resources");

    // The stones also replace the wood, so the torch now lacks room, wood and coal together. The
    // message about the full bag takes precedence over the one about resources.
    for (size_t i = 0; i < 10; ++i) Put(i, "Stone", 1);
    player->playerTotalGold = 1000;
    // Has the selected entry worked out again, now that bag and gold have changed since the
    // opening.
    shop.SetItems();
    EXPECT_EQ(shop.sliderTextRegion->text, "Inventory Full");
}

TEST_F(ShopItemScriptTest, BuyingFillsOpenStacksThenNewOnesOfAtMost999) {
    player->playerTotalGold = 1000000;
    Put(1, "Seed", 990);
    Open({Entry("Seed", 1)});
    // 1509 is 9 to fill the open stack, 999 for a full new one and 501 left over.
    BuyUnits(1509);
    EXPECT_EQ(Count(player->inventoryList, 1), 999) << "the open stack fills first";
    EXPECT_EQ(Count(player->inventoryList, 0), 999) << "then the first empty entry";
    EXPECT_EQ(Count(player->inventoryList, 2), 501);
    // Back at 0, so another press of the button would buy nothing.
    EXPECT_EQ(shop.buyQuantSlider->value, 0);
    EXPECT_EQ(sounds->played, std::vector<int>{5});
}

TEST_F(ShopItemScriptTest, BuyingPaysIngredientsFromTheFirstStacksAndEmptiesThoseUsedUp) {
    player->playerTotalGold = 1000;
    Put(0, "Wood", 5);
    Put(1, "Wood", 7);
    Put(2, "Coal", 1);
    Open({Entry("Torch", 10, {{"Wood", 3}, {"Coal", 1}})});
    BuyUnits(1);
    EXPECT_EQ(Count(player->inventoryList, 0), 2);
    EXPECT_EQ(Count(player->inventoryList, 1), 7) << "the second stack is untouched";
    EXPECT_FALSE(player->inventoryList[2]) << "the used-up coal leaves its entry empty";
    // The torch lands in entry 3 and not in entry 2, which the coal leaves empty: its place is
    // found while the coal is still there.
    EXPECT_EQ(Count(player->inventoryList, 3), 1) << "the torch";
}

TEST_F(ShopItemScriptTest, TheGoldCountsDownAndIsTakenOnlyWhenTheCountEnds) {
    player->playerTotalGold = 1000;
    Open({Entry("Seed", 100)});
    BuyUnits(3);
    EXPECT_TRUE(shop.buyButtonTextObject->activeSelf());
    EXPECT_FALSE(shop.buyButtonObject->activeSelf());
    std::vector<std::string> shown;
    // The condition runs before each frame, so shown[0] is the text before the first frame and
    // shown[1] the text after it.
    const int frames = FramesUntil([&] {
        shown.push_back(shop.goldCountText->text);
        return !shop.hasInitiatedTransaction;
    });
    EXPECT_EQ(frames, 8) << "two seconds of quarter-second frames";
    EXPECT_EQ(shown[1], "962") << "a quarter of 2 s takes an eighth of 300, 962.5 truncated";
    EXPECT_EQ(shop.goldCountText->text, "700");
    EXPECT_EQ(player->playerTotalGold, 700);
    EXPECT_TRUE(shop.buyButtonObject->activeSelf());
    EXPECT_FALSE(shop.buyButtonTextObject->activeSelf());
    // The default colour again, after the grey the button has during the count.
    EXPECT_EQ(shop.closeButtonImage->color, Color{});
}

TEST_F(ShopItemScriptTest, WhileTheGoldCountsTheShopCannotBeClosedNorAnotherEntryChosen) {
    player->playerTotalGold = 1000;
    Open({Entry("Seed", 100), Entry("Corn", 10)});
    BuyUnits(1);
    Frames(1);
    EXPECT_EQ(player->playerTotalGold, 1000) << "not paid yet";
    shop.Close();
    shop.ItemSelect(1);
    EXPECT_TRUE(shopPanel->activeSelf());
    EXPECT_EQ(shop.currentItem, 0);
    EXPECT_EQ(shop.closeButtonImage->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    // With the frame above this makes nine, one more than the count of eight needs.
    Frames(8);
    shop.Close();
    EXPECT_FALSE(shopPanel->activeSelf());
    EXPECT_FALSE(lms->isPaused);
    EXPECT_EQ(player->playerTotalGold, 900);
    // One purchase and one closing: the refused Close and ItemSelect left no sound.
    EXPECT_EQ(sounds->played, (std::vector<int>{5, 15}));
}

TEST_F(ShopItemScriptTest, BuyingWithNoRoomLeftBuysOnlyWhatFitsAndPaysOnlyForThat) {
    player->playerTotalGold = 1000;
    // Axes stack to 1, so each one needs an entry of its own. At opening, ten empty entries and
    // 1000 gold allow the 5 chosen below.
    Open({Entry("Axe", 100, {}, 1)});
    shop.buyQuantSlider->value = 5;
    for (size_t i = 0; i < 8; ++i) Put(i, "Stone", 1);  // pickups fill the bag while the shop is open
    shop.Buy();
    EXPECT_EQ(Count(player->inventoryList, 8), 1);
    EXPECT_EQ(Count(player->inventoryList, 9), 1);
    Frames(9);
    EXPECT_EQ(player->playerTotalGold, 800) << "two axes found room";

    shop.buyQuantSlider->value = 1;
    shop.Buy();  // the bag is full now
    // With no unit placed no count starts, so no gold is taken either.
    EXPECT_FALSE(shop.hasInitiatedTransaction);
    EXPECT_EQ(shop.sliderTextRegion->text, "Inventory Full");
}

TEST_F(ShopItemScriptTest, AtSunsetTheShopClosesWithItsMessageOnceTheCountDownHasTakenTheGold) {
    player->playerTotalGold = 1000;
    Open({Entry("Seed", 100)});
    BuyUnits(2);
    // The fixture puts sunset at hour 12, so the next frame finds the shop past its time while the
    // count is still running.
    lms->currentHour = 12;
    Frames(1);
    EXPECT_TRUE(shopPanel->activeSelf()) << "the purchase is paid for first";
    FramesUntil([&] { return !shopPanel->activeSelf(); });
    EXPECT_EQ(player->playerTotalGold, 800);
    EXPECT_FALSE(lms->isPaused);
    EXPECT_EQ(reminder->message, "Sorry, shop closed for the day");
    // The fixture sets the message's time to 1, which makes 5 here; one frame of difference is
    // allowed for.
    EXPECT_NEAR(reminder->onCounter, 5.0f, kDt) << "the timed message's time, five times over";
}

TEST_F(ShopItemScriptTest, TheSliderButtonsStayWithinZeroAndTheLimit) {
    player->playerTotalGold = 250;
    Open({Entry("Seed", 100)});
    // 250 gold buys 2 at 100 each, so the third and fourth press must change nothing.
    for (int i = 0; i < 4; ++i) shop.AddItemsButton();
    EXPECT_EQ(shop.buyQuantSlider->value, 2);
    Frames(1);
    EXPECT_EQ(shop.buyQuantity->text, "x 2");
    for (int i = 0; i < 4; ++i) shop.SubtractItemsButton();
    EXPECT_EQ(shop.buyQuantSlider->value, 0);
    shop.Buy();
    EXPECT_FALSE(shop.hasInitiatedTransaction) << "nothing to buy at 0";
}

TEST_F(ShopItemScriptTest, SelectingAnEntryMarksItsCellAndSelectingItAgainDoesNothing) {
    player->playerTotalGold = 1000;
    Open({Entry("TomatoSeeds", 15), Entry("StoneAxe", 250)});
    EXPECT_EQ(shop.itemButtons[0]->sprite, &slotSelector);
    // Child 0 of a cell is its picture and child 1 its name, in the order the fixture creates
    // them.
    EXPECT_EQ(shop.itemButtons[1]->gameObject().Child(1)->GetComponent<Label>()->text, "Stone Axe ");
    EXPECT_FALSE(shop.itemButtons[2]->gameObject().activeSelf()) << "beyond the stock";
    EXPECT_EQ(shop.containerTransform->sizeDelta, (Vector2{260, 136}));
    // Entry 0 is already selected by the opening, so this must stay silent.
    shop.ItemSelect(0);
    EXPECT_TRUE(sounds->played.empty());
    shop.ItemButtonClick(shop.itemButtons[1]->gameObject());
    EXPECT_EQ(shop.currentItem, 1);
    EXPECT_EQ(shop.itemButtons[0]->sprite, &slotBG);
    EXPECT_EQ(shop.itemButtons[1]->sprite, &slotSelector);
    EXPECT_EQ(shop.itemDescriptionText->text, "About StoneAxe");
    EXPECT_EQ(sounds->played, std::vector<int>{16});
}

// The stacks go in after the opening, so the header has to follow the bag frame by frame. A full
// bag also changes the form of the count, from "1/10" to "10 / 10" with spaces.
TEST_F(ShopItemScriptTest, TheHeaderCountsStacksAndPulsesWhenTheBagIsFull) {
    Open({Entry("Seed", 1)});
    Put(0, "Stone", 1);
    Frames(1);
    EXPECT_EQ(shop.inventoryCountText->text, "1/10");
    EXPECT_EQ(shop.inventoryText->text, "Inventory");
    for (size_t i = 0; i < 10; ++i) Put(i, "Stone", 1);
    Frames(1);
    EXPECT_EQ(shop.inventoryCountText->text, "10 / 10");
    EXPECT_EQ(shop.inventoryText->text, "Inventory Full");
    EXPECT_LT(shop.inventoryTxtGroup->alpha, 1.0f);
}

// The season matters to a herbalist alone, and summer has no list of its own: it uses the default
// stock.
TEST_F(ShopItemScriptTest, AHerbalistSellsByTheSeasonAndOtherSellersAlwaysTheirDefaultStock) {
    seller.defaultShopObjects = {Entry("TomatoSeeds", 15)};
    seller.monsoonShopObjects = {Entry("RiceSeeds", 10)};
    seller.winterShopObjects = {Entry("CarrotSeeds", 10)};
    const struct {
        bool herbalist;
        const char* season;
        const char* first;
    } cases[] = {
        {true, "Summer", "TomatoSeeds"},   {true, "Monsoon", "RiceSeeds"},   {true, "Winter", "CarrotSeeds"},
        {false, "Monsoon", "TomatoSeeds"}, {false, "Winter", "TomatoSeeds"},
    };
    for (const auto& c : cases) {
        seller.isHerbalist = c.herbalist;
        lms->weatherLMS = c.season;
        // Emptied for each case, so the check below proves that every opening plays its sound
        // once.
        sounds->played.clear();
        seller.SetShop();
        EXPECT_EQ(shop.shopDataAssets.at(0).itemName, c.first) << c.herbalist << " " << c.season;
        EXPECT_TRUE(shopPanel->activeSelf());
        EXPECT_EQ(sounds->played, std::vector<int>{13});
    }
}

// The opening hour counts as open and the closing hour as closed: with 2 and 11 the seller is
// there at 2 and gone at 11. The step back to 3 shows the seller a second time within the day,
// which must not bring a second effect.
TEST_F(ShopItemScriptTest, TheSellerStandsAtTheStallInItsHoursAndAppearsWithAnEffectOnceADay) {
    seller.openingTime = 2;
    seller.closingTime = 11;
    // The effect is counted as a new scene object. Showing and hiding the seller adds none, and no
    // frames run in the loop, so the difference is the number of effects.
    const size_t before = scene->objects().size();
    const struct {
        int hour;
        bool shown;
    } day[] = {{0, false}, {2, true}, {5, true}, {11, false}, {3, true}};
    for (const auto& at : day) {
        lms->currentHour = at.hour;
        seller.CheckForTimings();
        EXPECT_EQ(seller.seller->activeSelf(), at.shown) << at.hour;
    }
    EXPECT_EQ(scene->objects().size(), before + 1) << "one appear effect";
}

}  // namespace
}  // namespace furrow
