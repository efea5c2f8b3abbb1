#include "EffectsFixture.hpp"
#include "platform/Animator.hpp"
#include "platform/Ref.hpp"
#include "presentation/DestroyScript.hpp"

namespace furrow {
namespace {

using testing::EffectsFixture;

class DestroyScriptTest : public EffectsFixture {
protected:
    static constexpr float kDt = 1.0f / 16.0f;

    // A dust cloud of four frames of 1/8 s (half a second) whose last event removes it; a child
    // speck goes with it.
    DestroyScriptTest() {
        clip.name = "Dust";
        clip.frames = {&frame, &frame, &frame, &frame};
        clip.loop = false;
        clip.events = {{0.5f, "DestroyGameObject", ""}};
        controller.states = {{"Dust", &clip, {}}};
        build = [this](Scene& s) {
            GameObject& dust = s.CreateObject("Dust");
            dust.AddComponent<Animator>().controller = &controller;
            dust.AddComponent<DestroyScript>();
            effect = &dust;
            speck = &s.CreateObject("Speck", &dust);
        };
    }

    Sprite frame;
    AnimationClip clip;
    AnimatorController controller;
    Ref<GameObject> effect;
    Ref<GameObject> speck;
};

TEST_F(DestroyScriptTest, AnEffectRemovesItselfWithItsChildrenAtTheEndOfItsAnimation) {
    Load();
    Frames(7, kDt);
    EXPECT_TRUE(effect);
    Frames(1, kDt);  // the eighth frame reaches 0.5 s
    EXPECT_FALSE(effect);
    EXPECT_FALSE(speck);
}

TEST_F(DestroyScriptTest, TheRemovalWaitsForTheEndOfTheFrame) {
    Scene& s = Load();
    EXPECT_TRUE(effect->SendMessage("DestroyGameObject"));
    EXPECT_TRUE(effect);
    EXPECT_EQ(s.Find("Dust"), effect.Get());
    Frames(1, kDt);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace furrow
