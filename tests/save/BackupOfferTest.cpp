// The way back to the day before, as the player meets it: the save could not be read at start, the
// menu says so and offers the backup, and taking it continues the game from the backup's day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameContent.hpp"
#include "level/LevelManagerScript.hpp"
#include "platform/Engine.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Scene.hpp"
#include "player/PlayerScript.hpp"
#include "presentation/MenuManager.hpp"

namespace furrow {
namespace {

class BackupOfferTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        assets_ = new Assets;
        std::vector<std::string> artProblems;
        GameContent::LoadAssets(*assets_, artProblems);  // the art's own tests judge its problems
    }
    static void TearDownTestSuite() {
        delete assets_;
        assets_ = nullptr;
    }

    BackupOfferTest() : engine(store, *assets_) { GameContent::RegisterScenes(engine); }

    MenuManager& StartInTheMenu() {
        engine.LoadNow("Menu");
        engine.Frame(kDt);
        return *engine.activeScene()->FindObjectsOfType<MenuManager>().front();
    }
    bool FramesUntilTheLevel(int most) {
        for (int i = 0; i < most; ++i) {
            if (engine.activeScene()->name() == LevelManagerScript::kLevelSceneName) return true;
            engine.Frame(kDt);
        }
        return false;
    }

    static constexpr float kDt = 1.0f / 60.0f;
    static Assets* assets_;
    MemorySettingsStore store;  // the new save that took the unreadable one's place
    Engine engine;
};

Assets* BackupOfferTest::assets_ = nullptr;

TEST_F(BackupOfferTest, TheMenuSaysTheSaveCannotBeReadAndTakingTheBackupContinuesItsDay) {
    engine.recovery.Offer("it is damaged", {{"CurrentDay", true, "", 4},
                                            {"PlayerTotalGold", true, "", 777},
                                            {"TotalDayCount", true, "", 4},
                                            {"WeatherIndex", false, "Summer", 0}});
    MenuManager& menu = StartInTheMenu();
    EXPECT_TRUE(menu.backupOffer->activeSelf());
    EXPECT_FALSE(menu.continueButton->activeSelf()) << "the new save holds no game";

    menu.ContinueFromBackup();
    ASSERT_TRUE(FramesUntilTheLevel(600));
    Scene& level = *engine.activeScene();
    EXPECT_EQ(level.FindWithTag("LevelManager")->GetComponent<LevelManagerScript>()->totalDayCount, 5);
    EXPECT_EQ(level.FindWithTag("Player")->GetComponent<PlayerScript>()->playerTotalGold, 777);
    EXPECT_EQ(store.GetInt("CurrentDay"), 4);
    EXPECT_FALSE(engine.recovery.Offered());
}

// Starting a new game instead of taking the backup ends the offer for good: back in the menu later,
// the old farm is not offered again.
TEST_F(BackupOfferTest, ANewGameInsteadOfTheBackupEndsTheOfferForGood) {
    engine.recovery.Offer("it is damaged", {{"CurrentDay", true, "", 4}, {"PlayerTotalGold", true, "", 777}});
    MenuManager& menu = StartInTheMenu();
    menu.NewGame();
    EXPECT_TRUE(menu.newGameConfirmation->activeSelf()) << "the backup is a farm the new game would lose";
    menu.YesNewGameConfirmation();
    EXPECT_FALSE(engine.recovery.Offered());
    ASSERT_TRUE(FramesUntilTheLevel(600));
    EXPECT_EQ(engine.activeScene()->FindWithTag("Player")->GetComponent<PlayerScript>()->playerTotalGold,
              500);
    EXPECT_FALSE(StartInTheMenu().backupOffer->activeSelf());
}

TEST_F(BackupOfferTest, ASaveThatCouldBeReadOffersNothing) {
    MenuManager& menu = StartInTheMenu();
    EXPECT_FALSE(menu.backupOffer->activeSelf());
}

}  // namespace
}  // namespace furrow
