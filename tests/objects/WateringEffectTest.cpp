/*
 * Puts a watering splash over a cell and checks which objects it finds and changes there.
 * WaterGround looks up the tilled ground at the splash's own position and wets it; the lookup by
 * point and tag is also tested directly. The splash must be positioned before it waters.
 */
#include "CropFixture.hpp"
#include "objects/WateringEffect.hpp"

namespace furrow {
namespace {

using testing::CropFixture;

class WateringEffectTest : public CropFixture {
protected:
    WateringEffect& Splash(Vector3 at) {
        GameObject& splash = engine.activeScene()->CreateObject("WateringEffect");
        splash.SetPosition(at);
        return splash.AddComponent<WateringEffect>();
    }
};

TEST_F(WateringEffectTest, WetsTheTilledGroundUnderItAndNothingElse) {
    Morning(10);
    GameObject& splash = Splash(kCell).gameObject();
    // Goes through SendMessage, so a renamed method fails here and not only in the animation.
    EXPECT_TRUE(splash.SendMessage("WaterGround")) << "its animation calls it by name";
    EXPECT_TRUE(ground->isWatered);
    EXPECT_FALSE(ground->isFertilized);
    splash.SendMessage("WaterGround");
    EXPECT_TRUE(ground->isWatered) << "watering a wet cell changes nothing";
}

TEST_F(WateringEffectTest, OverACellWithoutTilledGroundDoesNothing) {
    Morning(10);
    Splash(kBareCell).WaterGround();
    EXPECT_FALSE(ground->isWatered);
}

TEST_F(WateringEffectTest, FindsTheFirstObjectWithTheTagAtThePoint) {
    Morning(10);
    // Crop and tilled ground now share kCell, so the tag alone decides which of them is returned.
    CropScript& sown = Sow();
    const WateringEffect& splash = Splash(kCell);
    EXPECT_EQ(splash.CheckAndGetInteractableObject(kCell, TilledGroundScript::kTag), &ground->gameObject());
    EXPECT_EQ(splash.CheckAndGetInteractableObject(kCell, CropScript::kTag), &sown.gameObject());
    EXPECT_EQ(splash.CheckAndGetInteractableObject(kCell, "Well"), nullptr);
    EXPECT_EQ(splash.CheckAndGetInteractableObject(kBareCell, TilledGroundScript::kTag), nullptr);
}

}  // namespace
}  // namespace furrow
