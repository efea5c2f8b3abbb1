// Torches: they glow after dark, brighter as the night deepens, and the pick takes them up again.
#include "objects/TorchScript.hpp"

#include "PlacedFixture.hpp"
#include "platform/Light2D.hpp"
#include "platform/Scene.hpp"

namespace furrow {
namespace {

class TorchTest : public testing::PlacedFixture {
protected:
    // Only describes the level: the lambda runs when Place loads the scene, and torch is null
    // until then.
    TorchTest() {
        Farm([this](Scene& s) {
            GameObject& t = s.CreateTemplate("Torch");
            t.tag = TorchScript::kTag;
            t.AddComponent<InteractScript>().interactableItemsList = {kPick};
            auto& script = t.AddComponent<TorchScript>();
            GameObject& light = s.CreateTemplate("Light", &t);
            // Starts at 1, a value no glow case expects, so an intensity the torch never set would
            // fail the test.
            light.AddComponent<Light2D>().intensity = 1;
            script.torchLight = &light;
            script.torchInventoryItem = &Item(s, "TorchItem");
            torch = &t;
        });
    }
    TorchScript& Place() {
        Scene& s = Load();
        return *s.Instantiate(*torch, kCell).GetComponent<TorchScript>();
    }

    GameObject* torch = nullptr;
};

struct GlowCase {
    int lightIndex;
    bool lit;
    float intensity;
};
void PrintTo(const GlowCase& c, std::ostream* os) {
    *os << "light index " << c.lightIndex;
}

class GlowCases : public TorchTest, public ::testing::WithParamInterface<GlowCase> {};

TEST_P(GlowCases, FollowTheLevelsDarkness) {
    const GlowCase& c = GetParam();
    TorchScript& t = Place();
    // Set after loading and before the tick, so the torch's update sees this index.
    lms->currentLightIndex = c.lightIndex;
    Frames(1);
    EXPECT_EQ(t.torchLight->activeSelf(), c.lit);
    // Intensity is compared only for a lit torch; the 0 in the unlit cases is a filler.
    if (c.lit) {
        EXPECT_FLOAT_EQ(t.torchLight->GetComponent<Light2D>()->intensity, c.intensity);
    }
}

// Each step of the index adds a tenth, so 3 gives 0.3; both 0 and -1 leave the light off.
INSTANTIATE_TEST_SUITE_P(Night, GlowCases,
                         ::testing::Values(GlowCase{-1, false, 0}, GlowCase{0, false, 0},
                                           GlowCase{1, true, 0.1f}, GlowCase{3, true, 0.3f},
                                           GlowCase{7, true, 0.7f}));

TEST_F(TorchTest, ATorchLitAtNightGoesOutWhenTheDarknessIsGone) {
    TorchScript& t = Place();
    lms->currentLightIndex = 4;
    Frames(1);
    EXPECT_TRUE(t.torchLight->activeSelf());
    lms->currentLightIndex = 0;
    Frames(1);
    EXPECT_FALSE(t.torchLight->activeSelf());
}

TEST_F(TorchTest, APlacedTorchTakesItsCellAndThePickTakesItUpAndFreesIt) {
    TorchScript& t = Place();
    EXPECT_EQ(TileOn("Walkable"), block);
    EXPECT_EQ(TileOn("NPCWalkable"), block);
    EXPECT_EQ(t.lms.Get(), lms);
    StrikeWithPick(t.gameObject());
    Frames(2);
    // CopiesOf skips templates but counts every other object still in the scene's list, so the
    // torch must have left that list, not merely been hidden.
    EXPECT_EQ(CopiesOf("Torch"), 0);
    EXPECT_EQ(CopiesOf("TorchItem"), 1);
    // Relies on the dropped item being the last object in the list; the ASSERT on its name stops
    // the test if something else is.
    const GameObject& item = *engine.activeScene()->objects().back();
    ASSERT_EQ(item.name, "TorchItem");
    EXPECT_EQ(item.GetComponent<InventoryItemDescription>()->itemCount, 1);
    EXPECT_EQ(TileOn("Walkable"), nullptr);
    EXPECT_EQ(TileOn("NPCWalkable"), nullptr);
}

TEST_F(TorchTest, AToolTheTorchDoesNotTakeLeavesItStanding) {
    TorchScript& t = Place();
    auto* interact = t.gameObject().GetComponent<InteractScript>();
    // Arm refuses the axe, so no Strike follows, and after two ticks the torch still stands and
    // blocks its cell.
    EXPECT_FALSE(interact->Arm("StoneAxe"));
    Frames(2);
    EXPECT_EQ(CopiesOf("Torch"), 1);
    EXPECT_EQ(TileOn("Walkable"), block);
}

}  // namespace
}  // namespace furrow
