// The physics wrappers of the toolbox: what lies at a point, under the pointer, and along a cast.
#include <gtest/gtest.h>

#include "platform/Collider2D.hpp"
#include "platform/MemorySettingsStore.hpp"
#include "toolbox/TilemapExtensions.hpp"
#include "toolbox/Utils.hpp"

namespace furrow::Toolbox {
namespace {

// Sets up a scene without a camera or any colliders; a test adds the boxes and the main camera it
// needs.
class UtilsPhysicsTest : public testing::Test {
protected:
    // A 1 x 1 box at `position`, child of an object holding a tile map (the component the queries look for).
    GameObject& Box(const char* name, Vector3 position) {
        std::string ownerName = name;
        ownerName += "Owner";
        GameObject& owner = scene.CreateObject(ownerName);
        // The map sits on the owner and the collider on the child, so a query finds it only by
        // going from the collider up to its parent.
        owner.AddComponent<Tilemap>();
        GameObject& box = scene.CreateObject(name, &owner);
        box.SetPosition(position);
        box.AddComponent<BoxCollider2D>();
        return box;
    }
    void MainCameraAt(Vector3 position) {
        GameObject& camera = scene.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.SetPosition(position);
        camera.AddComponent<Camera>();
    }

    // The order of these members matters: the engine is built from the store and the assets, and
    // the scene from the engine. They are destroyed in reverse, so the scene goes first.
    MemorySettingsStore store;
    Assets assets;
    Engine engine{store, assets};
    Scene scene{engine, "Test"};
};

TEST_F(UtilsPhysicsTest, ComponentAtPositionComesFromTheColliderOrItsParent) {
    GameObject& box = Box("Rock", {3, 3, 0});
    // The box covers 2.5 to 3.5 on both axes, so the point is inside but off its centre.
    EXPECT_EQ(Utils::GetComponentAtPosition2D<Tilemap>(scene, {3.2f, 2.9f, 0}),
              box.parent()->GetComponent<Tilemap>());
    EXPECT_EQ(Utils::GetComponentAtPosition2D<Tilemap>(scene, {5, 5, 0}), nullptr);
    // A collider is hit here, but neither it nor its parent has a Camera.
    EXPECT_EQ(Utils::GetComponentAtPosition2D<Camera>(scene, {3, 3, 0}), nullptr);
}

TEST_F(UtilsPhysicsTest, PointerQueriesGoThroughTheMainCamera) {
    Tilemap map;
    map.SetBounds({{0, 0, 0}, {10, 10, 1}});
    // Without a main camera the pointer has no world position, so both queries come back empty.
    EXPECT_FALSE(TilemapExtensions::MousePositionToCell(map, scene));
    EXPECT_EQ(Utils::GetComponentAtMouse2D<Tilemap>(scene), nullptr);
    GameObject& box = Box("Rock", {3, 3, 0});
    MainCameraAt({3, 3, 0});
    // The middle of the screen shows the point the camera stands at, (3,3), whatever the screen
    // size.
    engine.input.pointerPosition = {float(engine.screen.width) / 2, float(engine.screen.height) / 2};
    EXPECT_EQ(TilemapExtensions::MousePositionToCell(map, scene), (Cell{3, 3, 0}));
    EXPECT_EQ(Utils::GetComponentAtMouse2D<Tilemap>(scene), box.parent()->GetComponent<Tilemap>());
    // The centre of cell (2,2) is (2.5, 2.5), exactly a corner of the box.
    EXPECT_EQ(TilemapExtensions::GetComponentAtCell<Tilemap>(map, scene, {2, 2, 0}),
              box.parent()->GetComponent<Tilemap>());
    EXPECT_EQ(TilemapExtensions::GetComponentAtCell<Tilemap>(map, scene, {6, 2, 0}), nullptr);
}

TEST_F(UtilsPhysicsTest, CastsIgnoreTheColliderTheyStartIn) {
    GameObject& inside = Box("Start", {0, 0, 0});
    GameObject& ahead = Box("Ahead", {4, 0, 0});
    const RaycastHit2D ray = Utils::Raycast2D(scene, {0, 0}, {1, 0}, 10);
    ASSERT_TRUE(ray);
    EXPECT_EQ(&ray.collider->gameObject(), &ahead);
    // The near side of the box at x = 4 is at 3.5.
    EXPECT_NEAR(ray.distance, 3.5f, 0.05f);
    // This ray ends at x = 3, half a unit short of the box ahead.
    EXPECT_FALSE(Utils::Raycast2D(scene, Vector2{0, 0}, Vector2{3, 0}));
    EXPECT_FALSE(Utils::Raycast2D(scene, {0, 0}, {-1, 0}, 10));

    const RaycastHit2D circle = Utils::CircleCast(scene, Vector2{0, 0}, Vector2{10, 0}, 1.0f);
    ASSERT_TRUE(circle);
    EXPECT_EQ(&circle.collider->gameObject(), &ahead);
    // The circle's centre stops one radius before the side at 3.5, hence 2.5.
    EXPECT_NEAR(circle.distance, 2.5f, 0.05f);
    EXPECT_NE(&inside, &ahead);
}

}  // namespace
}  // namespace furrow::Toolbox
