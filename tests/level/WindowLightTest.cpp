// The house's windows light up as the night darkens and stay out by day.
#include "LevelFixture.hpp"
#include "level/WindowLightScript.hpp"
#include "platform/Light2D.hpp"

namespace furrow {
namespace {

class WindowLightTest : public testing::LevelFixture {};

TEST_F(WindowLightTest, AWindowGlowsMoreWithEachStepOfTheNightUpToItsBrightest) {
    Light2D* glow = nullptr;
    configure = [&glow](LevelManagerScript& m) {
        GameObject& window = m.GetScene().CreateObject("Window");
        glow = &window.AddComponent<Light2D>();
        // Lit at 1 in the scene, so the 0 read after the first frame shows that the script has
        // written to the light.
        glow->intensity = 1;
        window.AddComponent<WindowLightScript>();
    };
    LevelManagerScript& level = Load();
    Frames(1);
    EXPECT_FLOAT_EQ(glow->intensity, 0) << "out by day";
    // Each step adds 0.15, so step 4 gives 0.6. Step 7 would come to 1.05 and is held at 0.9, and
    // step -2 gives 0, not a negative light.
    for (const auto& [step, intensity] :
         std::vector<std::pair<int, float>>{{1, 0.15f}, {4, 0.6f}, {7, 0.9f}, {-2, 0}}) {
        level.currentLightIndex = step;
        Frames(1);
        EXPECT_FLOAT_EQ(glow->intensity, intensity) << "darkness step " << step;
    }
}

}  // namespace
}  // namespace furrow
