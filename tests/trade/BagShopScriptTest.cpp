/*
 * Checks the table that sells the next larger bag: what it offers for a given bag size, when the
 * purchase is allowed, and how it is paid. A test lays the table, opens the menu and presses the
 * buy button. The bag grows at once, while the gold is taken only when a count-down over the
 * following frames has ended, so the tests step frames before looking at the gold.
 */
#include "TradeFixture.hpp"

namespace furrow {
namespace {

using testing::TradeFixture;

class BagShopScriptTest : public TradeFixture {
protected:
    // A table laid for a bag of `size` slots.
    BagShopScript& TableFor(int size, int gold) {
        // Bag size and gold are set before the table is laid, because the offer is chosen from the
        // size at that moment.
        Bag(size);
        player->inventorySize = size;
        player->playerTotalGold = gold;
        BagShopScript& table = BagTable();
        // Drops sounds played so far, so a test sees only those of its own purchase.
        sounds->played.clear();
        return table;
    }
    bool Shown(const Ref<GameObject>& object) const { return object->activeSelf(); }
};

TEST_F(BagShopScriptTest, TheTableOffersTheBagsInOrder) {
    const struct {
        int size;
        const Sprite* bag;
        const char* prompt;
    } cases[] = {
        {10, &blueBag, "Buy Blue Bag (20 Slots) for 10,000 Gold ?"},
        {20, &greenBag, "Buy Green Bag (30 Slots) for 50,000 Gold ?"},
        {30, &purpleBag, "Buy Purple Bag (40 Slots) for 100,000 Gold ?"},
    };
    for (const auto& c : cases) {
        BagShopScript& table = TableFor(c.size, 1000000);
        EXPECT_TRUE(Shown(table.shopObj)) << c.size;
        EXPECT_EQ(table.bagSpriteObj->GetComponent<SpriteRenderer>()->sprite, c.bag) << c.size;
        table.OpenBagMenu();
        EXPECT_EQ(table.promptText->text, c.prompt);
        EXPECT_TRUE(Shown(table.yesButton));
        table.BagBuyButton();
        // No frame has run yet: the button call itself enlarges the bag.
        EXPECT_EQ(player->inventorySize, c.size + 10);
        EXPECT_EQ(player->inventoryList.size(), size_t(c.size + 10));
    }
}

TEST_F(BagShopScriptTest, ExactlyTheGoldForTheBlueBagBuysItAndTheTableEmpties) {
    BagShopScript& table = TableFor(10, 10000);
    // Slots 0 and 9 are the first and last of the old bag, so a loss at either end would show.
    Put(0, "Corn", 7);
    Put(9, "Stone", 3);
    table.OpenBagMenu();
    EXPECT_TRUE(Shown(table.yesButton));
    EXPECT_FALSE(Shown(table.messageObj));
    table.BagBuyButton();
    EXPECT_EQ(table.promptText->text, "Blue Bag purchased!");
    EXPECT_EQ(Count(player->inventoryList, 0), 7);
    EXPECT_EQ(Count(player->inventoryList, 9), 3);
    // Slot 19 is the last of the new ones and starts empty.
    EXPECT_FALSE(player->inventoryList[19]);
    Frames(1);
    EXPECT_FALSE(Shown(table.closeButton)) << "the prompt cannot be closed half-way";
    // The count-down is still running, so the player's own total is untouched.
    EXPECT_EQ(player->playerTotalGold, 10000);
    Frames(8);
    EXPECT_EQ(player->playerTotalGold, 0);
    EXPECT_FALSE(Shown(table.shopObj));
    EXPECT_FALSE(Shown(table.parentMenuObj));
    EXPECT_FALSE(table.enabled) << "one bag a day";
    EXPECT_EQ(sounds->played, (std::vector<int>{5, 15}));
}

TEST_F(BagShopScriptTest, GoldShortOfThePriceShowsTheMessageInsteadOfYes) {
    // One gold short of the price of 10,000.
    BagShopScript& table = TableFor(10, 9999);
    table.OpenBagMenu();
    EXPECT_FALSE(Shown(table.yesButton));
    EXPECT_TRUE(Shown(table.messageObj));
    // Calls the handler directly although its button is hidden, so the handler has to check the
    // price itself.
    table.BagBuyButton();
    EXPECT_EQ(player->inventorySize, 10) << "yes cannot be pressed past the price";
}

TEST_F(BagShopScriptTest, TheGreenBagsCountDownFallsForTwoSecondsToTheOldGoldLess50000) {
    BagShopScript& table = TableFor(20, 60000);
    table.OpenBagMenu();
    table.BagBuyButton();
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        std::string text = table.goldCountText->text;
        // The text has thousands separators, and stoi would stop at the first one and read
        // "53,750" as 53.
        std::erase(text, ',');
        shown.push_back(std::stoi(text));
    }
    // Sorted when read backwards means the shown gold never rises.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
    // Eight frames make up the two seconds, so one frame takes off 50000 / 8 = 6250, and 60000
    // becomes 53750.
    EXPECT_EQ(shown.front(), 53750);
    EXPECT_EQ(shown.back(), 10000);
    EXPECT_EQ(player->playerTotalGold, 10000);
}

TEST_F(BagShopScriptTest, AFullSizedBagIsOfferedNothingAndNeverCutBack) {
    BagShopScript& table = TableFor(40, 1000000);
    EXPECT_FALSE(Shown(table.shopObj));
    EXPECT_FALSE(Shown(table.bagSpriteObj));
    // An item in the very last slot would be lost if the bag were cut back to a smaller size.
    Put(39, "Corn", 1);
    table.OpenBagMenu();
    EXPECT_FALSE(Shown(table.yesButton));
    table.BagBuyButton();
    EXPECT_EQ(player->inventorySize, 40);
    EXPECT_EQ(player->inventoryList.size(), 40u);
    EXPECT_EQ(Count(player->inventoryList, 39), 1);
    EXPECT_EQ(player->playerTotalGold, 1000000);
}

// The table still offers the 20-slot bag it was laid with. Selling it to a player who already has
// 20 slots would take gold for nothing, so no transaction may start.
TEST_F(BagShopScriptTest, AnOfferLeftFromASmallerBagIsNotSoldAgain) {
    BagShopScript& table = TableFor(10, 1000000);
    player->inventorySize = 20;  // bigger since the table was laid
    Bag(20);
    table.OpenBagMenu();
    table.BagBuyButton();
    EXPECT_EQ(player->inventorySize, 20);
    EXPECT_FALSE(table.hasInitiatedTransaction);
}

TEST_F(BagShopScriptTest, ReopeningThePromptShowsItsCloseButtonAgain) {
    BagShopScript& table = TableFor(10, 5000);
    // Puts the button in the state a purchase leaves it in.
    table.closeButton->SetActive(false);
    table.OpenBagMenu();
    EXPECT_TRUE(Shown(table.closeButton));
    table.Close();
    EXPECT_FALSE(Shown(table.parentMenuObj));
    EXPECT_FALSE(lms->isPaused);
}

}  // namespace
}  // namespace furrow
