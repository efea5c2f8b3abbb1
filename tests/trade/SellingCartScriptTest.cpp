/*
 * Sells from the crate's panel by calling what its buttons call and stepping the scene in
 * quarter-second frames. A sale has two stages: the units leave the bag at once, while the gold is
 * shown rising for two seconds and reaches the player when hasInitiatedTransaction falls. Tests
 * therefore run CountUp before they check the gold paid.
 */
#include <limits>

#include "TradeFixture.hpp"

namespace furrow {
namespace {

using testing::TradeFixture;

class SellingCartScriptTest : public TradeFixture {
protected:
    // The bag is stocked before OpenCrate, which fills in the details of the selected entry and
    // then empties the sound log. Entry 0 can be sold and entry 1 cannot; the tests' sums build on
    // the 100 gold and the price of 15.
    SellingCartScriptTest() : cart(Crate()) {
        player->playerTotalGold = 100;
        InventoryItemDescription& corn = Put(0, "Corn", 7);
        corn.sellingPrice = 15;
        corn.itemJournalName = "Corn";
        InventoryItemDescription& hoe = Put(1, "StoneHoe", 1);
        hoe.isSaleable = false;
        OpenCrate(cart);
    }
    void Select(size_t slot) { cart.ButtonClick(*cart.inventorySlots.at(slot).Get()); }
    // The slot is tapped first because SellButton acts on the selected entry.
    void Sell(size_t slot, int units) {
        Select(slot);
        cart.slider->value = float(units);
        cart.SellButton();
    }
    // Gives the frames the count still took: 0 when no sale is running, and 100, the limit of
    // FramesUntil, if it never ended.
    int CountUp() {
        return FramesUntil([&] { return !cart.hasInitiatedTransaction; });
    }

    SellingCartScript& cart;
};

TEST_F(SellingCartScriptTest, ASaleCountsTheGoldUpAndPaysOnlyWhenTheCountEnds) {
    Sell(0, 3);
    EXPECT_EQ(Count(player->inventoryList, 0), 4) << "the units leave at once";
    EXPECT_EQ(player->playerTotalGold, 100);
    EXPECT_TRUE(cart.sellConfirmationText->activeSelf());
    EXPECT_FALSE(cart.sellButton->activeSelf());
    // Four frames are 1 s, so 22.5 of the 45 gold is added and 122.5 is shown cut to 122.
    Frames(4);
    EXPECT_EQ(cart.goldCountText->text, "122") << "half of 2 s shows half of 45";
    EXPECT_EQ(player->playerTotalGold, 100);
    EXPECT_EQ(CountUp(), 4);
    EXPECT_EQ(player->playerTotalGold, 145);
    EXPECT_EQ(cart.goldCountText->text, "145");
    EXPECT_FALSE(cart.sellConfirmationText->activeSelf());
    // The log was emptied when the crate opened, so these are the sounds from the tap to the end
    // of the count, in order.
    EXPECT_EQ(sounds->played, (std::vector<int>{16, 5}));
}

TEST_F(SellingCartScriptTest, SellingAWholeStackEmptiesItsSlot) {
    Sell(0, 7);
    EXPECT_FALSE(player->inventoryList[0]);
    CountUp();
    EXPECT_EQ(cart.itemName->text, "Empty Slot");
    EXPECT_EQ(Holder(*cart.inventorySlots[0].Get()), "Empty Slot");
    EXPECT_EQ(player->playerTotalGold, 205);
}

// 50 units are asked for and 7 are there, so 7 are sold and paid for.
TEST_F(SellingCartScriptTest, ASaleNeverSellsMoreThanTheStackHolds) {
    Select(0);
    cart.slider->value = 50;  // left high, as a slider dragged before the stack shrank could be
    cart.SellButton();
    CountUp();
    EXPECT_FALSE(player->inventoryList[0]);
    EXPECT_EQ(player->playerTotalGold, 100 + 7 * 15);
}

// The list is parted by semicolons and compared by whole names: "Cornflower" contains "Corn" but
// does not count as it.
TEST_F(SellingCartScriptTest, EachKindSoldIsListedOnceAndNullJournalNamesNever) {
    InventoryItemDescription& bait = Put(2, "WormBait", 5);
    bait.sellingPrice = 1;  // its journal name is "Null"
    const struct {
        const char* before;
        size_t slot;
        const char* after;
    } cases[] = {
        {"", 0, "Corn"},
        {"Corn", 0, "Corn"},
        {"Tomato;Corn", 0, "Tomato;Corn"},
        {"Tomato", 0, "Tomato;Corn"},
        {"Cornflower", 0, "Cornflower;Corn"},
        {"", 2, ""},
    };
    // The bag is not refilled between cases: five of them take one corn each from the stack of 7.
    // Each count must end before the next sale, which would otherwise be refused.
    for (const auto& c : cases) {
        lms->soldItems = c.before;
        Sell(c.slot, 1);
        CountUp();
        EXPECT_EQ(lms->soldItems, c.after) << c.before;
    }
}

// 5000 lies beyond the bag and 4 is an empty entry. Names are split at their capitals with a space
// after each word, hence the space at the end of "Stone Hoe ".
TEST_F(SellingCartScriptTest, TheDetailsSayWhatTheSelectionAllows) {
    const struct {
        int equipped;
        const char* name;
        const char* price;
        const char* message;
        bool sellable;
    } cases[] = {
        {5000, "", "--", "", false},
        {4, "Empty Slot", "0", "", false},
        {1, "Stone Hoe ", "0", "Tools Cannot be Sold", false},
        {0, "Corn ", "15", "", true},
    };
    for (const auto& c : cases) {
        player->currentEquipedItem = c.equipped;
        cart.SetIconAndItemDescription();
        Frames(1);
        EXPECT_EQ(cart.itemName->text, c.name) << c.equipped;
        EXPECT_EQ(cart.sellingPriceTxt->text, c.price) << c.equipped;
        EXPECT_EQ(cart.sliderTextRegion->text, c.message) << c.equipped;
        EXPECT_EQ(cart.sellButton->activeSelf(), c.sellable) << c.equipped;
        EXPECT_EQ(cart.sliderObject->activeSelf(), c.sellable) << c.equipped;
    }
    // Corn is the last case, so the slider still has the range of its stack of 7.
    EXPECT_EQ(cart.slider->maxValue, 7);
}

TEST_F(SellingCartScriptTest, SlotsBeyondTheBagAreLockedAndToolsShowFaded) {
    Frames(1);
    const GameObject& hoe = *cart.inventorySlots[1].Get();
    EXPECT_FLOAT_EQ(hoe.Child(0)->GetComponent<Image>()->color.a, 0.6f);
    // The bag has ten entries, 0 to 9, so view 10 is the first one locked.
    const GameObject& locked = *cart.inventorySlots[10].Get();
    EXPECT_EQ(Icon(locked), &lockSprite);
    EXPECT_EQ(Holder(locked), "Locked. Upgrage inventory bag to use.");
    EXPECT_FALSE(Tappable(locked));
    EXPECT_EQ(cart.inventoryCountText->text, "2/10");
}

TEST_F(SellingCartScriptTest, DuringTheCountUpTheCrateCannotBeClosedArrangedOrSellAgain) {
    Sell(0, 1);
    cart.Close();
    cart.ArrangeInventory();
    Select(1);
    cart.SellButton();
    EXPECT_TRUE(cratePanel->activeSelf());
    // Still 0, so the tap on slot 1 was refused as well.
    EXPECT_EQ(player->currentEquipedItem, 0);
    CountUp();
    EXPECT_EQ(player->playerTotalGold, 115) << "one sale, paid once";
    cart.Close();
    EXPECT_FALSE(cratePanel->activeSelf());
    EXPECT_FALSE(lms->isPaused);
}

// The sale is worth 299700 with room for 10, so a plain int sum would overflow. Floats just below
// the highest int lie 128 apart and cannot hold it exactly, so the count has to end by time and
// not by reaching its target.
TEST_F(SellingCartScriptTest, ABigSaleKeepsTheGoldAtTheHighestSum) {
    player->playerTotalGold = std::numeric_limits<int>::max() - 10;
    Put(3, "Pumpkin", 999).sellingPrice = 300;
    Sell(3, 999);
    EXPECT_LE(CountUp(), 8) << "the count ends with its time, even where floats cannot reach the end";
    EXPECT_EQ(player->playerTotalGold, std::numeric_limits<int>::max());
}

TEST_F(SellingCartScriptTest, ArrangingSortsTheBagAndKeepsTheSelectedPosition) {
    // The last argument of Put is the key sorted by. A and C share key 3 and C comes out ahead
    // although A stood first, so equal keys do not keep their order. The selection stays at
    // position 0, which now holds B.
    Bag(4);
    Put(0, "A", 1, 3);
    Put(1, "B", 1, 1);
    Put(2, "C", 1, 3);
    Put(3, "D", 1, 2);
    player->currentEquipedItem = 0;
    cart.ArrangeInventory();
    EXPECT_EQ(player->inventoryList[0]->name, "B");
    EXPECT_EQ(player->inventoryList[1]->name, "D");
    EXPECT_EQ(player->inventoryList[2]->name, "C");
    EXPECT_EQ(player->inventoryList[3]->name, "A");
    EXPECT_EQ(cart.itemName->text, "B ");
}

}  // namespace
}  // namespace furrow
