/*
 * Checks a cloud that rises from a point, fades on the way and removes itself at the top. The
 * constructor builds a template in a scene, Launch copies it into that scene, and Frames ticks the
 * engine so that position, opacity and lifetime can be compared after a known number of steps. The
 * helpers reach the cloud's parts by child index, so the order in which the template is built
 * matters.
 */
#include "presentation/MoveObjectScript.hpp"

#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/Label.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "platform/Ref.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"

namespace furrow {
namespace {

// A cloud template as the level has one: the rise on the root, a backdrop, the picture and the count.
class MoveObjectScriptTest : public ::testing::Test {
protected:
    static constexpr float kDt = 0.125f;  // with speed 2, a quarter of a unit per tick

    MoveObjectScriptTest() : engine(store, assets) {
        engine.scenes.Register("Clouds", 0, [](Scene&) {});
        engine.LoadNow("Clouds");
        scene = engine.activeScene();
        cloud = &scene->CreateTemplate("PickUpCloud");
        auto& rise = cloud->AddComponent<MoveObjectScript>();
        rise.distance = 1;
        rise.speed = 2;
        GameObject& backdrop = scene->CreateTemplate("Cloud", cloud);
        backdrop.AddComponent<SpriteRenderer>();
        // Icon is created before Count, which makes them children 0 and 1 of the backdrop; Picture
        // and Count rely on that order.
        scene->CreateTemplate("Icon", &backdrop).AddComponent<SpriteRenderer>();
        scene->CreateTemplate("Count", &backdrop).AddComponent<Label>().text = "+3";
    }
    // Writes the distance into the template before copying it, because the copy works out its end
    // point on creation. The value stays on the template for later launches in the same test.
    GameObject& Launch(Vector3 at, float distance = 1) {
        cloud->GetComponent<MoveObjectScript>()->distance = distance;
        return scene->Instantiate(*cloud, at);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kDt);
    }
    static SpriteRenderer& Backdrop(const GameObject& c) {
        return *c.Child(0)->GetComponent<SpriteRenderer>();
    }
    static SpriteRenderer& Picture(const GameObject& c) {
        return *c.Child(0)->Child(0)->GetComponent<SpriteRenderer>();
    }
    static Label& Count(const GameObject& c) { return *c.Child(0)->Child(1)->GetComponent<Label>(); }

    // The engine is constructed from store and assets, so both must stay declared above it:
    // members are initialised in declaration order.
    MemorySettingsStore store;
    Assets assets;
    Engine engine;
    Scene* scene = nullptr;
    GameObject* cloud = nullptr;
};

TEST_F(MoveObjectScriptTest, RisesItsDistanceStraightUpFadingAndThenRemovesItself) {
    // A Ref tests false once its object is destroyed, so the last check can ask about the cloud
    // after it has gone; a plain reference would dangle.
    Ref<GameObject> c(&Launch({2, 3, 0.5f}));
    const auto* rise = c->GetComponent<MoveObjectScript>();
    EXPECT_EQ(rise->startPos, (Vector2{2, 3})) << "set on creation from its own position";
    EXPECT_EQ(rise->endPos, (Vector2{2, 4}));
    // Opacity is one minus the share of the distance covered: 0.25 of 1 leaves 0.75. The launch
    // depth of 0.5 becomes 0 with the first step, and the count fades from black while the sprites
    // fade from white.
    const struct { float y, opacity; } ticks[] = {{3.25f, 0.75f}, {3.5f, 0.5f}, {3.75f, 0.25f}};
    for (const auto& t : ticks) {
        Frames(1);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->Position(), (Vector3{2, t.y, 0}));
        EXPECT_EQ(Picture(*c).color, (Color{1, 1, 1, t.opacity}));
        EXPECT_EQ(Backdrop(*c).color, (Color{1, 1, 1, t.opacity}));
        EXPECT_EQ(Count(*c).color, (Color{0, 0, 0, t.opacity}));
    }
    Frames(1);
    EXPECT_FALSE(c) << "arrived at the top and gone at the end of that frame";
}

TEST_F(MoveObjectScriptTest, ACloudWithNoDistanceGoesOnItsFirstTick) {
    // Start and end coincide, so the cloud has arrived before it moves at all.
    Ref<GameObject> c(&Launch({0, 0, 0}, 0));
    Frames(1);
    EXPECT_FALSE(c);
}

TEST_F(MoveObjectScriptTest, SetTransformsStartsTheRiseAtAnotherPointAndChangeImageShowsAPicture) {
    GameObject& c = Launch({0, 0, 0});
    auto* rise = c.GetComponent<MoveObjectScript>();
    rise->SetTransforms({6, -2});
    EXPECT_EQ(rise->startPos, (Vector2{6, -2}));
    // The end is worked out again from the new start: -2 plus the distance of 1 gives -1.
    EXPECT_EQ(rise->endPos, (Vector2{6, -1}));
    const Sprite carrot{"carrot"};
    rise->ChangeImage(&carrot);
    EXPECT_EQ(Picture(c).sprite, &carrot);
    EXPECT_EQ(Backdrop(c).sprite, nullptr) << "the backdrop keeps its own picture";
    EXPECT_EQ(Count(c).text, "+3");
}

TEST_F(MoveObjectScriptTest, ACloudWithoutItsChildrenStillRisesAndGoes) {
    GameObject& bare = scene->CreateTemplate("Bare");
    bare.AddComponent<MoveObjectScript>().distance = 0.5f;
    bare.GetComponent<MoveObjectScript>()->speed = 2;
    Ref<GameObject> c(&scene->Instantiate(bare, {1, 1, 0}));
    // There is no picture to change here, and the call must still leave the rise working. Half a
    // unit at 0.25 a tick takes two ticks, 1.25 and then 1.5.
    c->GetComponent<MoveObjectScript>()->ChangeImage(nullptr);
    Frames(1);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Position(), (Vector3{1, 1.25f, 0}));
    Frames(1);
    EXPECT_FALSE(c);
}

}  // namespace
}  // namespace furrow
