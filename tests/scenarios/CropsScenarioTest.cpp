// Crops on the real level, headless: the level's own templates of tilled ground, the watering splash
// and the crops, placed as tilling, watering, sowing and the save would place them.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.hpp"
#include "items/InventoryItemDescription.hpp"
#include "items/LMSItems.hpp"
#include "level/LevelManagerScript.hpp"
#include "objects/CropScript.hpp"
#include "objects/TilledGroundScript.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {
namespace {

using testing::ScenarioRun;

// The level is built once for every case; each case works on its own row of cells below the player.
class CropsScenario : public ::testing::Test {
protected:
    // Play builds the level and must come first, since the pointers below are taken from its
    // active scene. Every case goes on in that same scene, so whatever one case places is still
    // there for the next.
    static void SetUpTestSuite() {
        run = new ScenarioRun;
        ASSERT_TRUE(run->Play("MainLevel", "", 1));
        scene = run->engine()->activeScene();
        player = scene->FindWithTag("Player")->GetComponent<PlayerScript>();
        GameObject* manager = scene->FindWithTag("LevelManager");
        lms = manager->GetComponent<LevelManagerScript>();
        items = manager->GetComponent<LMSItems>();
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    // Snaps the player's position to the grid and returns a cell's centre, dx cells to the right
    // and row cells further down. With the player at (19.2, 49.7), Cell(1, 2) is (19 + 0.5 + 1, 49
    // - 1.5 - 2), that is (20.5, 45.5).
    static Vector3 Cell(float dx, float row) {
        const Vector3 at = player->gameObject().Position();
        return {std::floor(at.x) + 0.5f + dx, std::floor(at.y) - 1.5f - row, 0};
    }
    static TilledGroundScript& Till(Vector3 at) {
        return *scene->Instantiate(*player->tilledGroundTemplate, at).GetComponent<TilledGroundScript>();
    }
    // A crop of that kind as the save rebuilds it, grown that many days.
    static CropScript& Crop(const std::string& kind, Vector3 at, int growthDay) {
        auto& crop = *scene->Instantiate(*items->CropObjectGetItem(kind), at).GetComponent<CropScript>();
        crop.cropName = kind;
        crop.cropGrowthDay = growthDay;
        // Dates the last watering to the level's current day, whatever growth day was asked for.
        crop.lastDayWatered = lms->totalDayCount;
        return crop;
    }
    // Continues the running level with an empty script, so nothing is loaded again and the cached
    // pointers still hold.
    static bool Play(long frames) { return run->Continue(Script{}, frames); }
    // The object needs a SpriteRenderer; one without a sprite gives "none", which makes a failed
    // comparison readable.
    static std::string Shown(const Component& c) {
        const Sprite* s = c.gameObject().GetComponent<SpriteRenderer>()->sprite;
        return s ? s->name : "none";
    }

    static ScenarioRun* run;
    static Scene* scene;
    static PlayerScript* player;
    static LevelManagerScript* lms;
    static LMSItems* items;
};

ScenarioRun* CropsScenario::run = nullptr;
Scene* CropsScenario::scene = nullptr;
PlayerScript* CropsScenario::player = nullptr;
LevelManagerScript* CropsScenario::lms = nullptr;
LMSItems* CropsScenario::items = nullptr;

TEST_F(CropsScenario, TheSplashWetsTheTilledGroundAndRemovesItself) {
    TilledGroundScript& ground = Till(Cell(0, 0));
    Play(1);
    EXPECT_EQ(Shown(ground), "ground/tilled");
    GameObject& splash = scene->Instantiate(*player->wateringEffectTemplate, Cell(0, 0));
    // Taken while the splash is alive, because the plain reference must not be used once the
    // object is gone; the Ref then tests false.
    const Ref<GameObject> splashRef(&splash);
    Play(60);
    EXPECT_TRUE(ground.isWatered);
    EXPECT_EQ(Shown(ground), "ground/tilled_watered");
    EXPECT_FALSE(splashRef) << "the splash's animation ends by removing it";
    ground.isFertilized = true;
    Play(1);
    EXPECT_EQ(Shown(ground), "ground/tilled_watered_fertilised");
}

TEST_F(CropsScenario, CropsShowTheirStagesAndARipeOneDropsItsHarvest) {
    // Row 2 keeps clear of the ground the splash case leaves in row 0.
    for (int i = 0; i < 4; ++i) Till(Cell(float(i), 2));
    CropScript& sown = Crop("Tomato", Cell(0, 2), 0);
    CropScript& growing = Crop("Tomato", Cell(1, 2), 3);
    CropScript& ripe = Crop("Tomato", Cell(2, 2), 6);
    CropScript& outOfSeason = Crop("Cabbage", Cell(3, 2), 3);
    Play(2);
    EXPECT_EQ(Shown(sown), "crop/Tomato/0");
    EXPECT_EQ(Shown(growing), "crop/Tomato/2");
    EXPECT_EQ(Shown(ripe), "crop/Tomato/ripe");
    EXPECT_TRUE(ripe.isHarvestable);
    EXPECT_EQ(Shown(outOfSeason), "crop/Cabbage/dead");
    // Crop() sets neither reference, yet after two frames both must lead to the level's own
    // manager and player.
    EXPECT_EQ(sown.lms.Get(), lms);
    EXPECT_EQ(sown.ps.Get(), player);

    // Harvesting adds the drop at the end of the list while the ripe crop is still in it, hence
    // one more object and not the same number. The drop must be looked at before the next frame,
    // and ripe not used after it.
    const size_t objects = scene->objects().size();
    ripe.HarvestTheCrop();
    const GameObject& drop = *scene->objects().back();
    EXPECT_EQ(scene->objects().size(), objects + 1);
    EXPECT_EQ(drop.GetComponent<InventoryItemDescription>()->itemName, "Tomato");
    EXPECT_EQ(drop.GetComponent<InventoryItemDescription>()->itemCount, 1);
    Play(1);
    int tomatoes = 0;
    // Counts every crop in the scene, the cabbage too: of the four placed, sown, growing and
    // outOfSeason remain. A crop left behind by another case would upset the count.
    for (const auto& o : scene->objects()) tomatoes += o->GetComponent<CropScript>() != nullptr;
    EXPECT_EQ(tomatoes, 3) << "the harvested one-time crop is gone";
}

}  // namespace
}  // namespace furrow
