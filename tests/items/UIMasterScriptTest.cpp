/*
 * Checks that opening the inventory shows its panel and cancels the player's walk while the level
 * keeps running, and that closing hides the panel again.
 */
#include "InventoryViewsFixture.hpp"
#include "items/UIMasterScript.hpp"

namespace furrow {
namespace {

using testing::InventoryViewsFixture;

class UIMasterScriptTest : public InventoryViewsFixture {
protected:
    UIMasterScriptTest() {
        panel = &scene->CreateObject("Panel");
        // Starts hidden, so the active panel in the test is the effect of the opening.
        panel->SetActive(false);
        master = &scene->CreateObject("UIMaster").AddComponent<UIMasterScript>();
        master->inventoryObj = panel;
    }
    GameObject* panel = nullptr;
    UIMasterScript* master = nullptr;
};

TEST_F(UIMasterScriptTest, EnablingShowsThePanelAndStopsTheWalkWithoutPausing) {
    EXPECT_EQ(master->pScript.Get(), player) << "found on creation";
    // A walk under way with its marker shown, so there is something for the opening to clear.
    player->wayPoints = std::vector<Vector3>{{1, 1, 0}};
    moveTarget->SetActive(true);
    master->EnableInventory();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(master->inventoryOpened);
    EXPECT_FALSE(player->wayPoints.has_value());
    EXPECT_FALSE(moveTarget->activeSelf());
    EXPECT_FALSE(lms->isPaused);

    master->DisableInventory();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(master->inventoryOpened);
}

}  // namespace
}  // namespace furrow
