// The market on the real level, headless: from a saved bag with corn, the farmer walks to the selling
// crate and sells ten corn with the gold counting up, walks through the south gate to the market and
// up to the herbalist's stall in its hours, buys five tomato seeds with the gold counting down, then
// buys the blue bag at the bag table and has twenty slots. Every step is a tap on the map or a press of
// a panel's button, as a player does it.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

// Roots of the two panels. The script and the tests append child paths to them, so a panel that
// moves in the level is changed here.
constexpr const char* kCrate = "TradeScreen/SellingCrate/Panel";
constexpr const char* kShop = "TradeScreen/Shop/Panel";

// One long script plays the whole trade in SetUpTestSuite, and the tests read the dumps taken
// along the way. The steps build on each other: 10400 gold becomes 12200 after the sale, 12125
// after the seeds and 2125 after the bag. A changed price or amount therefore shifts the later
// expectations too.
class TradeScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new ScenarioRun;
        // The saved game has to be in the store before Play loads the level.
        run->store()->SetInt("PlayerTotalGold", 10400);
        run->store()->SetInt("PlayerInventorySize", 10);
        // Entries are separated by semicolons and their place is their slot, counted from 0. There
        // are ten, to match the inventory size set above. Six are filled, and the corn is in slot
        // 5, the one pressed in the script.
        run->store()->SetString(
            "PlayerInventory",
            "WoddenHoe,1,1000;WoddenCan,1,8;StoneAxe,1,1000;StonePick,1,1000;Tomato,30,1000;"
            "Corn,10,1000;null;null;null;null");
        const std::string crate = kCrate, shop = kShop;
        // Frame numbers are absolute, and the gaps between them leave time for the walks, the fade
        // at the gate and the counting of the gold. Dumps are placed on both sides of a count: the
        // sale is pressed at 170, looked at in mid-count at 200 and again when paid at 300. If
        // walking or counting gets slower, the later frames have to move.
        const std::string script =
            "0 set Player:position=[19.5, 51.5, 0]\n"
            "0 set LevelManager:LevelManagerScript.currentHour=3\n"
            "10 tap-world 21.5 51.5\n" +
            Dump(140, "crate") + "150 press " + crate + "/Grid/Slot5\n" + "160 set " + crate +
            "/Detail/SliderArea/Slider:Slider.value=10\n" + "170 press " + crate + "/Detail/SellButton\n" +
            Dump(200, "selling") + Dump(300, "sold") + "310 press " + crate + "/CloseButton\n" +
            "320 tap-world 14.5 32.5\n"     // the south gate
            "850 tap-world 35.5 21.5\n"     // into the market
            "1000 tap-world 37.5 23.5\n" +  // the herbalist's stall
            Dump(1340, "shop") +
            Plus(1350) + Plus(1360) + Plus(1370) + Plus(1380) + Plus(1390) + "1400 press " + shop +
            "/Detail/SliderArea/BuyButton\n" + Dump(1440, "buying") + Dump(1550, "bought") + "1560 press " +
            shop + "/CloseButton\n" + "1570 tap-world 41.5 18.5\n" +  // the bag table
            Dump(1840, "prompt") + "1850 press TradeScreen/BagPrompt/Panel/Yes\n" + Dump(2050, "bag");
        // Frames count from 0, so 2051 of them are needed to reach the last dump at frame 2050.
        ASSERT_TRUE(run->Play("MainLevel", script, 2051));
        // The names must stay in the order of Moment, whose values index `dumps`.
        for (const char* name : {"crate", "selling", "sold", "shop", "buying", "bought", "prompt", "bag"})
            dumps.push_back(ScenarioRun::ReadDump(run->File(std::string(name) + ".json")));
    }
    static void TearDownTestSuite() {
        delete run;
        dumps.clear();
    }
    // Only builds the script line that asks for a dump. It needs `run` for the file path, so it
    // can't be called before the setup has created it.
    static std::string Dump(int frame, const std::string& name) {
        return std::to_string(frame) + " dump " + run->File(name + ".json") + "\n";
    }
    static std::string Plus(int frame) {
        return std::to_string(frame) + " press " + kShop + "/Detail/SliderArea/Plus\n";
    }
    enum Moment { kCrateOpen, kSelling, kSold, kShopOpen, kBuying, kBought, kPrompt, kBag };
    static const json& Player(Moment m) { return ScenarioRun::Fields(dumps[m], "Player", "PlayerScript"); }
    static int Gold(Moment m) { return Player(m)["playerTotalGold"].get<int>(); }
    // An empty slot is null in the dump and comes back as ".", so that filled and empty slots can
    // both be compared as text.
    static std::string Slot(Moment m, size_t i) {
        const json& entry = Player(m)["inventoryList"][i];
        return entry.is_null() ? "." : entry.get<std::string>();
    }
    static std::string Text(Moment m, const std::string& path) {
        return ScenarioRun::Fields(dumps[m], path, "Label")["text"].get<std::string>();
    }
    static bool Paused(Moment m) {
        return ScenarioRun::Fields(dumps[m], "LevelManager", "LevelManagerScript")["isPaused"].get<bool>();
    }

    static inline ScenarioRun* run = nullptr;
    static inline std::vector<json> dumps;
};

TEST_F(TradeScenario, ReachingTheCrateOpensItsPausedPanelOverTheBag) {
    EXPECT_TRUE(ScenarioRun::Active(dumps[kCrateOpen], "TradeScreen/SellingCrate"));
    EXPECT_TRUE(Paused(kCrateOpen));
    // Six filled slots out of ten, as in the saved bag.
    EXPECT_EQ(Text(kCrateOpen, std::string(kCrate) + "/Count"), "6/10");
}

TEST_F(TradeScenario, TheCornIsSoldAtOnceAndTheGoldCountsUpBeforeItIsPaid) {
    // Taken 30 frames after the sell button: the corn has left its slot while the gold is still
    // the old amount, so the two don't change together.
    EXPECT_EQ(Slot(kSelling, 5), ".");
    EXPECT_EQ(Gold(kSelling), 10400);
    EXPECT_TRUE(ScenarioRun::Fields(dumps[kSelling], "TradeScreen/SellingCrate",
                                    "SellingCartScript")["hasInitiatedTransaction"]
                    .get<bool>());
    // Ten corn at 180 each bring 1800, which makes 12200.
    EXPECT_EQ(Gold(kSold), 10400 + 10 * 180);
    EXPECT_EQ(Text(kSold, std::string(kCrate) + "/Gold/Text"), "12,200");
    // Ten pieces sold in one go are expected to leave the name once, not ten times.
    EXPECT_EQ(ScenarioRun::Fields(dumps[kSold], "LevelManager", "LevelManagerScript")["soldItems"], "Corn");
}

TEST_F(TradeScenario, TheHerbalistStandsAtTheStallInItsHoursAndOpensTheShop) {
    EXPECT_TRUE(ScenarioRun::Active(dumps[kShopOpen], "Markers/Stall_herbalist/Seller"));
    EXPECT_TRUE(ScenarioRun::Active(dumps[kShopOpen], "TradeScreen/Shop"));
    EXPECT_TRUE(Paused(kShopOpen));
    // The space at the end belongs to the text that is compared.
    EXPECT_EQ(Text(kShopOpen, std::string(kShop) + "/Stock/Viewport/Container/Cell0/Name"), "Tomato Seeds ");
}

TEST_F(TradeScenario, TheSeedsJoinTheBagAtOnceAndTheGoldIsTakenWhenTheCountDownEnds) {
    // The seeds land in slot 5, which the sale of the corn had emptied.
    EXPECT_EQ(Slot(kBuying, 5), "TomatoSeeds");
    EXPECT_EQ(Gold(kBuying), 12200);
    EXPECT_TRUE(ScenarioRun::Active(dumps[kBuying], std::string(kShop) + "/Detail/Buying"));
    // The five presses of Plus make an order of five: 5 * 15 = 75, leaving 12125.
    EXPECT_EQ(Gold(kBought), 12200 - 5 * 15);
    EXPECT_EQ(Text(kBought, std::string(kShop) + "/Gold/Text"), "12,125");
}

TEST_F(TradeScenario, TheBlueBagGivesTwentySlotsAndEmptiesTheTable) {
    EXPECT_TRUE(ScenarioRun::Active(dumps[kPrompt], "TradeScreen/BagPrompt"));
    EXPECT_EQ(Text(kPrompt, "TradeScreen/BagPrompt/Panel/Question"),
              "Buy Blue Bag (20 Slots) for 10,000 Gold ?");
    EXPECT_EQ(Player(kBag)["inventorySize"], 20);
    // The list itself has to grow with the number, since slots are looked up in it by index.
    EXPECT_EQ(Player(kBag)["inventoryList"].size(), 20u);
    EXPECT_EQ(Slot(kBag, 5), "TomatoSeeds") << "the stacks keep their places";
    EXPECT_EQ(Gold(kBag), 12125 - 10000);
    EXPECT_FALSE(ScenarioRun::Active(dumps[kBag], "Markers/BagTable/Offer"));
    EXPECT_FALSE(ScenarioRun::Active(dumps[kBag], "TradeScreen/BagPrompt"));
    EXPECT_FALSE(Paused(kBag));
}

}  // namespace
}  // namespace furrow
