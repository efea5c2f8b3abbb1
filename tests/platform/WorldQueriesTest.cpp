/*
 * Checks point, circle and ray queries against colliders in a live scene, then a tile map's cell
 * arithmetic and bounds, then the ranges of a seeded random generator. A query test loads a scene
 * through the fixture, creates objects with colliders and asks where they are. Several tests ask,
 * change something and ask again, so an answer remembered from before the change would fail them.
 * Tests that assign `build` do so before Load, while the others add their objects to the loaded
 * scene. The tile map and random tests work on local values and need no scene.
 */
#include <cmath>
#include <limits>

#include "EngineFixture.hpp"
#include "platform/Collider2D.hpp"
#include "platform/FieldAssignment.hpp"
#include "platform/Physics2D.hpp"
#include "platform/Random.hpp"
#include "platform/Tilemap.hpp"

namespace furrow {
namespace {

using testing::EngineFixture;

class WorldQueriesTest : public EngineFixture {};

TEST_F(WorldQueriesTest, PointQueriesReturnEveryColliderInCreationOrder) {
    Scene& s = Load();
    GameObject& box = s.CreateObject("Box");
    // The box spans -1 to 1 on both axes and the circle spans x -0.5 to 1.5. Both therefore
    // contain (0.2, 0.2), while x 1.4 is reached by the circle alone.
    box.AddComponent<BoxCollider2D>().size = {2, 2};
    GameObject& circle = s.CreateObject("Circle");
    circle.SetLocalPosition({0.5f, 0, 0});
    circle.AddComponent<CircleCollider2D>().radius = 1;
    GameObject& off = s.CreateObject("Disabled");
    // This box and the hidden one also cover the queried point, so a query that ignored the
    // collider's flag or the object's active state would count more than two.
    off.AddComponent<BoxCollider2D>().enabled = false;
    GameObject& hidden = s.CreateObject("Hidden");
    hidden.AddComponent<BoxCollider2D>();
    hidden.SetActive(false);

    const auto all = Physics2D::OverlapPointAll(s, {0.2f, 0.2f});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->gameObject().name, "Box");
    EXPECT_EQ(all[1]->gameObject().name, "Circle");
    EXPECT_EQ(Physics2D::OverlapPoint(s, {1.4f, 0})->gameObject().name, "Circle");
    EXPECT_EQ(Physics2D::OverlapPoint(s, {5, 5}), nullptr);
}

TEST_F(WorldQueriesTest, PointQueriesFollowMovesOfTheObjectAndOfItsParents) {
    Scene& s = Load();
    GameObject& cart = s.CreateObject("Cart");
    GameObject& crate = s.CreateObject("Crate", &cart);
    crate.SetLocalPosition({1, 0, 0});
    crate.AddComponent<BoxCollider2D>();
    // Asks the scene anew on each call, so every check below sees the hierarchy as it stands at
    // that moment.
    auto at = [&](Vector2 p) { return Physics2D::OverlapPoint(s, p) != nullptr; };
    ASSERT_TRUE(at({1, 0}));

    cart.SetLocalPosition({20, 0, 0});
    EXPECT_FALSE(at({1, 0})) << "the parent moved the crate away";
    EXPECT_TRUE(at({21, 0}));
    // The crate's local x of 1 becomes 3, which puts it at 20 + 3 = 23. Its half height grows from
    // 0.5 to 1.5, so y 1.4 is still inside.
    cart.SetLocalScale({3, 3, 1});
    EXPECT_TRUE(at({23, 1.4f})) << "the parent's scale moves and grows the crate";
    // A quarter turn takes the crate's offset from (3, 0) to (0, 3), so it ends at (20, 3).
    cart.SetLocalRotation(90);
    EXPECT_TRUE(at({20, 3})) << "the parent's turn swings the crate round";
    GameObject& shed = s.CreateObject("Shed");
    shed.SetLocalPosition({-50, 0, 0});
    // The crate keeps its local position under the new parent: -50 + 1 = -49. The cart's scale and
    // turn no longer apply to it.
    crate.SetParent(&shed);
    EXPECT_TRUE(at({-49, 0})) << "a new parent carries it along";
    EXPECT_FALSE(at({20, 3}));
    shed.SetActive(false);
    EXPECT_FALSE(at({-49, 0})) << "hidden";
    // Shown again first, so that the miss that follows can come only from the collider's own flag.
    shed.SetActive(true);
    crate.GetComponent<BoxCollider2D>()->enabled = false;
    EXPECT_FALSE(at({-49, 0})) << "disabled";
}

TEST_F(WorldQueriesTest, RegionSizedAndSmallShapesComeOutInCreationOrder) {
    Scene& s = Load();
    GameObject& well = s.CreateObject("Well");
    well.AddComponent<CircleCollider2D>().radius = 1;
    GameObject& farm = s.CreateObject("FarmArea");
    // A square 80 units wide next to shapes of 3 units or less: the order of results must not
    // depend on how large a collider is.
    farm.AddComponent<PolygonCollider2D>().points = {{-40, -40, 0}, {40, -40, 0}, {40, 40, 0}, {-40, 40, 0}};
    GameObject& sign = s.CreateObject("Sign");
    sign.AddComponent<BoxCollider2D>();
    well.AddComponent<BoxCollider2D>().size = {3, 3};  // added last, still listed with its object

    std::vector<std::string> found;
    // The class name tells the well's two colliders apart, since they share one object name.
    for (const Collider2D* c : Physics2D::OverlapPointAll(s, {0.2f, 0.2f}))
        found.push_back(c->gameObject().name + "." + std::string(c->ClassName()));
    EXPECT_EQ(found, (std::vector<std::string>{"Well.CircleCollider2D", "Well.BoxCollider2D",
                                               "FarmArea.PolygonCollider2D", "Sign.BoxCollider2D"}));
    // The other shapes reach at most 1.5 from the origin, so the farm area alone covers this
    // point.
    EXPECT_EQ(Physics2D::OverlapPoint(s, {30, 30})->gameObject().name, "FarmArea");
}

TEST_F(WorldQueriesTest, ShapeEditsAreSeenBeforeTheFirstQueryAndAfterShapeChanged) {
    Scene& s = Load();
    GameObject& rock = s.CreateObject("Rock");
    auto& circle = rock.AddComponent<CircleCollider2D>();
    circle.radius = 3;  // as a builder sets it, before anything asked
    EXPECT_EQ(Physics2D::OverlapPoint(s, {2.5f, 0}), &circle);
    // The circle has been queried by now, so this direct write to the field is followed by
    // ShapeChanged. x 5.5 lies outside the old radius of 3 and inside the new one of 6.
    circle.radius = 6;
    circle.ShapeChanged();
    EXPECT_EQ(Physics2D::OverlapPoint(s, {5.5f, 0}), &circle);
    // With radius 6 the circle now spans x 14 to 26, so it has left the origin and covers 25.
    circle.offset = {20, 0};
    circle.ShapeChanged();
    EXPECT_EQ(Physics2D::OverlapPoint(s, {0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint(s, {25, 0}), &circle);
}

TEST_F(WorldQueriesTest, AShapeOrPlaceSetFromOutsideIsSeen) {
    build = [](Scene& s) { s.CreateObject("Rock").AddComponent<CircleCollider2D>().radius = 1; };
    Scene& s = Load();
    // An ASSERT inside the lambda leaves only the lambda. A failed parse or assignment is
    // reported, and the test then goes on to the checks after it.
    auto set = [&](const char* text) {
        FieldAssignment assignment;
        std::string error;
        ASSERT_TRUE(FieldAssignment::Parse(text, assignment, error)) << error;
        ASSERT_TRUE(assignment.Apply(s, assets, error)) << error;
    };
    // Asking before the edit matters: the assignment has to reach a collider that has already been
    // queried, and the test makes no ShapeChanged call itself.
    ASSERT_EQ(Physics2D::OverlapPoint(s, {3, 0}), nullptr);
    set("Rock:CircleCollider2D.radius=4");
    EXPECT_NE(Physics2D::OverlapPoint(s, {3, 0}), nullptr) << "grown";
    set("Rock:position=[10, 0]");
    // Radius 4 around x 10 spans 6 to 14, so 3 is outside and 13 inside.
    EXPECT_EQ(Physics2D::OverlapPoint(s, {3, 0}), nullptr) << "moved away";
    EXPECT_NE(Physics2D::OverlapPoint(s, {13, 0}), nullptr) << "at its new place";
}

TEST_F(WorldQueriesTest, ADestroyedColliderIsFoundUntilTheFrameEndsAndTemplatesNever) {
    build = [](Scene& s) { s.CreateTemplate("Stone").AddComponent<BoxCollider2D>(); };
    Scene& s = Load();
    // The copy is placed away from the origin, where the template's own box would be, so the two
    // checks below cannot be confused.
    GameObject& copy = s.Instantiate(*s.FindTemplate("Stone"), {5, 5, 0});
    EXPECT_EQ(Physics2D::OverlapPointAll(s, {0, 0}).size(), 0u) << "the template itself is never found";
    ASSERT_EQ(Physics2D::OverlapPointAll(s, {5, 5}).size(), 1u);
    s.Destroy(&copy);
    EXPECT_EQ(Physics2D::OverlapPointAll(s, {5, 5}).size(), 1u) << "still there until the frame ends";
    Frames(1);
    EXPECT_EQ(Physics2D::OverlapPointAll(s, {5, 5}).size(), 0u);
}

TEST_F(WorldQueriesTest, BoxesFollowOffsetAndScale) {
    Scene& s = Load();
    GameObject& o = s.CreateObject("Tree");
    o.SetLocalPosition({10, 10, 0});
    o.SetLocalScale({2, 2, 1});
    auto& box = o.AddComponent<BoxCollider2D>();
    box.size = {1, 1};
    // The offset is scaled with the object: the centre is at (10, 10 + 2 * 1) = (10, 12) and the
    // half size is 1. The box covers x 9 to 11 and y 11 to 13, which leaves y 10.5 below it.
    box.offset = {0, 1};
    EXPECT_TRUE(box.OverlapPoint({10.9f, 12.9f}));
    EXPECT_FALSE(box.OverlapPoint({10, 10.5f}));
}

TEST_F(WorldQueriesTest, PolygonContainsAndFindsTheClosestPoint) {
    Scene& s = Load();
    GameObject& area = s.CreateObject("Area");
    auto& poly = area.AddComponent<PolygonCollider2D>();
    // An L shape: concave corner at (2, 2).
    poly.points = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0}};
    EXPECT_TRUE(poly.OverlapPoint({1, 3}));
    // This point is in the notch of the L: inside the bounding square, outside the polygon.
    EXPECT_FALSE(poly.OverlapPoint({3, 3}));
    EXPECT_TRUE(poly.OverlapPoint({4, 1})) << "edges count as inside";
    EXPECT_EQ(poly.ClosestPoint({1, 1}), (Vector2{1, 1})) << "a point inside is its own closest point";
    // The edge at y 2 is 1 away and the edge at x 2 is 1.5 away, so the nearest point lies
    // straight below, at (3.5, 2).
    const Vector2 c = poly.ClosestPoint({3.5f, 3});
    EXPECT_NEAR(c.x, 3.5f, 1e-5);
    EXPECT_NEAR(c.y, 2, 1e-5);
}

TEST_F(WorldQueriesTest, RaycastHitsTheFirstColliderAlongTheRay) {
    Scene& s = Load();
    GameObject& near = s.CreateObject("Near");
    near.SetLocalPosition({3, 0, 0});
    near.AddComponent<BoxCollider2D>();
    GameObject& far = s.CreateObject("Far");
    far.SetLocalPosition({6, 0, 0});
    far.AddComponent<BoxCollider2D>();
    const RaycastHit2D hit = Physics2D::Raycast(s, {0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "Near");
    // The default box is one unit wide, so its near face is at 3 - 0.5 = 2.5.
    EXPECT_NEAR(hit.distance, 2.5f, 0.05f);
    EXPECT_FALSE(Physics2D::Raycast(s, {0, 0}, {0, 1}, 10));

    // From inside "Near": it is hit at once, unless casts pass through what they start in.
    EXPECT_EQ(Physics2D::Raycast(s, {3, 0}, {1, 0}, 10).collider->gameObject().name, "Near");
    // The last argument turns off hits on colliders that contain the start, so the ray leaves
    // "Near" and goes on to "Far".
    const RaycastHit2D through = Physics2D::Raycast(s, {3, 0}, {1, 0}, INFINITY, false);
    ASSERT_TRUE(through);
    EXPECT_EQ(through.collider->gameObject().name, "Far");
    EXPECT_FALSE(Physics2D::Raycast(s, {3, 0}, {-1, 0}, INFINITY, false)) << "an endless miss ends";
}

TEST_F(WorldQueriesTest, CastsWithoutALimitEndPastTheFarthestCollider) {
    Scene& s = Load();
    GameObject& rock = s.CreateObject("Rock");
    rock.SetLocalPosition({40, 0, 0});
    rock.AddComponent<CircleCollider2D>();
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    const RaycastHit2D hit = Physics2D::Raycast(s, {0, 0}, {1, 0}, kEndless);
    ASSERT_TRUE(hit);
    // The default radius is 0.5, so the ray meets the rock at 40 - 0.5.
    EXPECT_NEAR(hit.distance, 39.5f, 0.05f);
    EXPECT_FALSE(Physics2D::Raycast(s, {0, 0}, {0, 1}, kEndless)) << "a ray past everything ends";
    // A finite but huge limit, cast away from the rock, has to end as well.
    EXPECT_FALSE(Physics2D::CircleCast(s, {0, 0}, 0.5f, {-1, 0}, 1e9f));
    EXPECT_FALSE(Physics2D::Raycast(s, {0, 0}, {0, 1}, std::nanf(""))) << "no distance is a point query";
}

TEST(TilemapTest, ConvertsBetweenWorldAndCells) {
    Tilemap map;
    map.origin = {-10, -5, 0};
    map.cellSize = {2, 2, 1};
    EXPECT_EQ(map.WorldToCell({-10, -5, 0}), (Cell{0, 0, 0}));
    // (-10.1 + 10) / 2 is -0.05. Truncation would give cell 0 and merge the strip left of the
    // origin with the first column.
    EXPECT_EQ(map.WorldToCell({-10.1f, -5, 0}), (Cell{-1, 0, 0})) << "cells floor, not truncate";
    // x: 3.5 / 2 = 1.75 gives 1; y: 4 / 2 gives 2. The centre of that cell is -10 + 1.5 * 2 = -7
    // and -5 + 2.5 * 2 = 0, while z is not shifted by half a cell.
    EXPECT_EQ(map.WorldToCell({-6.5f, -1, 0}), (Cell{1, 2, 0}));
    EXPECT_EQ(map.GetCellCenterWorld({1, 2, 0}), (Vector3{-7, 0, 0}));
}

TEST(TilemapTest, PointsFarBeyondAnyMapPinToAFarCellWithNeighbours) {
    // 2^30 is half the range of int32_t, so adding or subtracting a few cells from a pinned cell
    // cannot overflow.
    constexpr int32_t kFar = 1 << 30;
    Tilemap map;
    EXPECT_EQ(map.WorldToCell({1e30f, -1e30f, 0}), (Cell{kFar, -kFar, 0}));
    // 3e9 is above the int32_t maximum of 2147483647, where a plain conversion from float is
    // undefined.
    EXPECT_EQ(map.WorldToCell({3e9f, -3e9f, 0}), (Cell{kFar, -kFar, 0}));
    map.cellSize = {0, 0, 1};  // broken scene data
    EXPECT_EQ(map.WorldToCell({0, 0, 0}), (Cell{0, 0, 0}));
    EXPECT_EQ(map.WorldToCell({1, -1, 0}), (Cell{kFar, -kFar, 0}));
}

TEST(TilemapTest, SetsClearsAndGrowsItsBounds) {
    Tile rock{"rock", nullptr, {}};
    Tilemap map;
    // Bounds are a corner and a size, so x runs 0 to 3 and y 0 to 2. (3, 2) is the last cell
    // inside.
    map.SetBounds({{0, 0, 0}, {4, 3, 1}});
    EXPECT_TRUE(map.IsFree({3, 2, 0}));
    EXPECT_FALSE(map.IsFree({4, 2, 0})) << "outside the bounds is never free";
    const uint64_t before = map.revision();
    map.SetTile({1, 1, 0}, &rock);
    EXPECT_GT(map.revision(), before);
    EXPECT_EQ(map.GetTile({1, 1, 0}), &rock);
    map.SetTile({-2, 5, 0}, &rock);
    // Column -2 moves the corner left and widens x from 4 to 6; row 5 raises the height from 3 to
    // 6. The sides that already reached far enough stay put.
    EXPECT_EQ(map.cellBounds(), (BoundsInt{{-2, 0, 0}, {6, 6, 1}}));
    EXPECT_EQ(map.GetTile({1, 1, 0}), &rock) << "growing keeps the tiles";
    EXPECT_EQ(map.TileCount(), 2u);
    map.SetTile({1, 1, 0}, nullptr);
    EXPECT_TRUE(map.IsFree({1, 1, 0}));
    map.ClearAllTiles();
    EXPECT_EQ(map.TileCount(), 0u);
}

TEST(RandomTest, RangesKeepTheirBoundsAndReplayFromASeed) {
    // Two generators with one seed, drawn in step: `b` has to repeat what `a` gives.
    Random a(42), b(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        const int n = a.Range(3, 7);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 7) << "the upper bound of an integer range is excluded";
        // The two flags show that both end values, 3 and 6, really occur, which the bounds checks
        // alone would not.
        sawLow |= n == 3;
        sawHigh |= n == 6;
        EXPECT_EQ(n, b.Range(3, 7));
        const float f = a.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        // The result is not needed, but the draw is: without it `b` would fall behind `a` and the
        // integers would stop matching.
        b.Range(-1.0f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(a.Range(5, 5), 5);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(a.Range(5, 2), 5);
    EXPECT_EQ(a.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace furrow
