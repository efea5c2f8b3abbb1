/*
 * Drives the player over a small tile map and checks the path, the target marker, the facing and
 * the animation. Most tests call Load, tap through ClickWorld, inspect wayPoints while the walk is
 * pending, and then run frames until the player stops. The optional wayPoints is empty both when
 * no route exists and when no walk is under way, so the marker's colour is what tells a failed
 * search apart. Other tests set markers, waypoints or animations by hand to reach one step
 * directly.
 */
#include "WalkFixture.hpp"
#include "platform/Collider2D.hpp"
#include "toolbox/AStar.hpp"

namespace furrow {
namespace {

using testing::WalkFixture;

class PlayerMovementTest : public WalkFixture {
protected:
    // The animator's integer reads 0 for south, 1 for east, 2 for north and 3 for west.
    int Facing() const { return player->anim->GetInteger("FacingDirection"); }
    // The marker's meaning must read at a glance: green for a way found, red for none.
    static bool ReadsGreen(Color c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f && c.a == 1; }
    // Red must lead by a wide margin and be fully opaque. Yellow (1, 1, 0) passes neither this
    // test nor the green one.
    static bool ReadsRed(Color c) { return c.r > c.g + 0.4f && c.r > c.b + 0.4f && c.a == 1; }
    Vector3 Position() const { return player->gameObject().Position(); }
};

TEST_F(PlayerMovementTest, FacesTheWayOfTheNextWaypoint) {
    Load({5.5f, 5.5f, 0});
    // Horizontal movement wins on a diagonal: from (5.5, 5.5) to (6.5, 6.5) both differences are 1
    // and the answer is east.
    const struct {
        Vector3 waypoint;
        int facing;
    } cases[] = {
        {{5.5f, 7.5f, 0}, 2},                        // straight above: north
        {{5.5f, 1.5f, 0}, 0},                        // straight below: south
        {{8.5f, 5.5f, 0}, 1},                        // east
        {{2.5f, 5.5f, 0}, 3},                        // west
        {{6.5f, 6.5f, 0}, 1},                        // a diagonal faces east or west
        {{4.5f, 4.5f, 0}, 3}, {{5.5f, 5.5f, 0}, 1},  // on the player's own position: east
    };
    for (const auto& c : cases) {
        player->SetFacingDirection(c.waypoint);
        EXPECT_EQ(Facing(), c.facing) << c.waypoint.x << ", " << c.waypoint.y;
    }
}

TEST_F(PlayerMovementTest, AWaypointReachedAHairShortIsStoodOnAndTheNextRunFacesItsWay) {
    // One frame's step (speed 4 at 1/64 s) from the turn point and a few float steps more, as a
    // re-tap from between cell centres leaves it: the step ends a hair east of the turn point.
    const float step = 4 * kDt;
    // One step covers 4 / 64 = 0.0625, while the turn point is 0.0625 plus about 0.000002 away.
    // The frame therefore cannot quite cover the distance, and reaching the point needs a small
    // tolerance.
    Load({5.5f + step + 2e-6f, 5.5f, 0});
    player->wayPoints = std::vector<Vector3>{{5.5f, 5.5f, 0}, {5.5f, 7.5f, 0}};
    player->endPosObject->SetActive(true);
    Frames(1);
    ASSERT_EQ(player->wayPoints->size(), 1u) << "the turn point is reached";
    // The exact position matters for the next run. A remainder of 0.000002 to the east would make
    // the way north a slight diagonal, which could turn the player west.
    EXPECT_EQ(Position(), (Vector3{5.5f, 5.5f, 0})) << "standing exactly on it";
    Frames(1);
    EXPECT_EQ(Facing(), 2) << "the run north faces north";
    EXPECT_FLOAT_EQ(Position().x, 5.5f);
}

TEST_F(PlayerMovementTest, AClickWalksToTheCellCentreAndArrives) {
    Load();
    // The tap at (9.2, 5.9) falls in cell (9, 5), whose centre is (9.5, 5.5).
    ClickWorld({9.2f, 5.9f, 0});
    ASSERT_TRUE(player->wayPoints);
    EXPECT_TRUE(player->endPosObject->activeSelf());
    EXPECT_EQ(player->endPos->Position(), (Vector3{9.5f, 5.5f, 0}))
        << "the target is the tapped cell's centre";
    EXPECT_TRUE(ReadsGreen(player->movementCursor->color));
    EXPECT_TRUE(ReadsGreen(player->movementArrow->color));
    EXPECT_TRUE(player->anim->GetBool("Running"));
    WalkUntilStill();
    EXPECT_EQ(Position(), (Vector3{9.5f, 5.5f, 0}));
    EXPECT_FALSE(player->endPosObject->activeSelf());
    // The animation is checked one frame after arrival, since Idle need not be set in the frame
    // that ends the walk.
    Frames(1);
    EXPECT_TRUE(player->anim->GetBool("Idle"));
    EXPECT_FALSE(player->anim->GetBool("Running"));
}

TEST_F(PlayerMovementTest, APlayerOffACellCentreFirstWalksToItsOwnCentre) {
    Load({2.2f, 2.9f, 0});
    // The search starts from the startPos marker, so the marker has to be on the player before the
    // tap.
    player->startPos->SetPosition(Position());
    ClickWorld({2.5f, 6.5f, 0});
    ASSERT_TRUE(player->wayPoints);
    // The first waypoint (the start cell's centre) was taken in the tap's frame or is the next one.
    const Vector3 first = player->wayPoints->front();
    EXPECT_TRUE(first == (Vector3{2.5f, 2.5f, 0}) || first == (Vector3{2.5f, 6.5f, 0}));
    Frames(1);
    EXPECT_NEAR(Position().x, 2.5f, 0.3f) << "heading for its own cell's centre first";
    WalkUntilStill();
    EXPECT_EQ(Position(), (Vector3{2.5f, 6.5f, 0}));
}

TEST_F(PlayerMovementTest, ATapDuringAWalkReplacesThePathFromTheStartMarkersCell) {
    Load();
    ClickWorld({10.5f, 2.5f, 0});
    // Twenty frames at 0.0625 units each cover 1.25 units, which leaves the player in the middle
    // of its walk.
    Frames(20);
    const Vector3 between = Position();
    ASSERT_GT(between.x, 3.0f);
    // startPos rides along with the player, so the new path starts at the cell the player is in.
    const auto expected =
        Toolbox::AStar::FindPathClosest(*walkable, player->startPos->Position(), {2.5f, 6.5f, 0});
    ASSERT_TRUE(expected);
    ClickWorld({2.5f, 6.5f, 0});
    ASSERT_TRUE(player->wayPoints);
    // The frame that handles the tap may already use up the first waypoint, so the path without
    // its front is accepted too.
    std::vector<Vector3> rest(expected->begin() + 1, expected->end());
    EXPECT_TRUE(*player->wayPoints == *expected || *player->wayPoints == rest);
    WalkUntilStill();
    EXPECT_EQ(Position(), (Vector3{2.5f, 6.5f, 0}));
}

TEST_F(PlayerMovementTest, NoRouteTurnsTheMarkerRedAndNothingMoves) {
    Load();
    // Column 6 is closed in rows 0 to 7, and the tap at x = 9.5 lies beyond it.
    for (int y = 0; y < 8; ++y) walkable->SetTile({6, y, 0}, block);  // a wall across the map
    ClickWorld({9.5f, 2.5f, 0});
    EXPECT_FALSE(player->wayPoints);
    EXPECT_TRUE(ReadsRed(player->movementArrow->color));
    EXPECT_TRUE(ReadsRed(player->movementCursor->color));
    EXPECT_TRUE(player->endPosObject->activeSelf());
    Frames(30);
    EXPECT_EQ(Position(), start);
}

TEST_F(PlayerMovementTest, ATapFarBeyondTheMapFindsNoRoute) {
    Load();
    // A scripted tap may name any screen point; the cell under it lies far outside every map.
    for (const Vector2 screen : {Vector2{1e30f, 1e30f}, Vector2{-1e30f, 3e9f}, Vector2{4e9f, -4e9f}}) {
        // The pointer is set directly because these are screen points, not world positions. Values
        // such as 1e30 do not fit an int, and a plain float-to-int conversion of such a value is
        // undefined in C++.
        engine.input.pointerPosition = screen;
        engine.input.primaryDown = engine.input.primaryHeld = true;
        Frames(1);
        // Releasing the button makes the next round a new tap instead of a continued hold.
        engine.input.primaryHeld = false;
        EXPECT_FALSE(player->wayPoints) << screen.x << ", " << screen.y;
        EXPECT_TRUE(ReadsRed(player->movementCursor->color));
    }
    EXPECT_EQ(Position(), start);
}

TEST_F(PlayerMovementTest, AWalkToABlockedCellStopsBesideIt) {
    Load();
    walkable->SetTile({8, 2, 0}, block);
    ClickWorld({8.5f, 2.5f, 0});
    ASSERT_TRUE(player->wayPoints);
    EXPECT_EQ(player->wayPoints->back(), (Vector3{7.5f, 2.5f, 0}));
    // The second half skips the tap and calls the approach itself. It places a tile on the target
    // cell so that the search ends beside it; the argument says whether that tile is removed
    // afterwards.
    player->endPos->SetPosition({4.5f, 5.5f, 0});
    player->SetEndPosWithOffsetOfOneTile(true);
    ASSERT_TRUE(player->wayPoints);
    EXPECT_NE(player->wayPoints->back(), (Vector3{4.5f, 5.5f, 0}));
    EXPECT_FALSE(walkable->HasTile({4, 5, 0})) << "the tile goes again after the search";
    player->SetEndPosWithOffsetOfOneTile(false);
    EXPECT_TRUE(walkable->HasTile({4, 5, 0})) << "trees keep the tile: their cell is theirs";
}

TEST_F(PlayerMovementTest, ApproachingACellOffTheMapLeavesTheMapAsItWas) {
    Load();
    // The approach puts a tile on its target, and a tile set outside the map could widen these
    // bounds. Cell 12 is such a target, as the last column is 11.
    const BoundsInt before = walkable->cellBounds();
    player->endPos->SetPosition({12.5f, 2.5f, 0});  // one cell beyond the east edge
    player->SetEndPosWithOffsetOfOneTile(false);
    EXPECT_EQ(walkable->cellBounds(), before) << "no cells beyond the map become walkable";
    ASSERT_TRUE(player->wayPoints);
    EXPECT_EQ(player->wayPoints->back(), (Vector3{11.5f, 2.5f, 0})) << "the walk ends at the map's edge";
}

TEST_F(PlayerMovementTest, WhenTheDayEndsThePlayerLiesDownOnceTheActionIsOver) {
    Load();
    player->SetAnimations("Sow");
    // A selection is made so that the test can see when it is dropped: not while the action plays,
    // but together with the change to Sleep.
    player->currentEquipedItem = 3;
    lms->hasEndedDay = true;
    Frames(3);
    EXPECT_TRUE(player->anim->GetBool("Sow")) << "an action animation finishes first";
    EXPECT_EQ(player->currentEquipedItem, 3);
    player->SetAnimations("Idle");
    Frames(1);
    EXPECT_TRUE(player->anim->GetBool("Sleep"));
    EXPECT_FALSE(player->anim->GetBool("Idle"));
    EXPECT_EQ(player->currentEquipedItem, PlayerScript::kNothingEquipped);
    EXPECT_FALSE(player->endPosObject->activeSelf());
    ClickWorld({9.5f, 2.5f, 0});
    EXPECT_FALSE(player->wayPoints) << "no taps once the day is over";
}

TEST_F(PlayerMovementTest, PointQueriesSeeTaggedObjectsAndIgnoreTheIgnorable) {
    Load();
    GameObject& well = scene->CreateObject("Well");
    well.tag = "Well";
    well.SetLocalPosition({4.5f, 4.5f, 0});
    well.AddComponent<BoxCollider2D>();
    GameObject& area = scene->CreateObject("Area");
    area.SetLocalPosition({4.5f, 4.5f, 0});
    // Centred on 4.5 with a size of 6, the area spans 1.5 to 7.5 on both axes. It covers the well
    // and also (6.5, 4.5), where it is the only thing present.
    area.AddComponent<BoxCollider2D>().size = {6, 6};
    player->gameObject().AddComponent<BoxCollider2D>();
    const std::vector<std::string> usual = {"Player", "Untagged"};
    // The query answers true when something occupies the point, so true means the space is not
    // empty. Tags in the list are passed over.
    EXPECT_TRUE(player->CheckForEmptySpace({4.5f, 4.5f, 0}, usual)) << "the well takes the spot";
    EXPECT_FALSE(player->CheckForEmptySpace({6.5f, 4.5f, 0}, usual)) << "an untagged area does not";
    EXPECT_FALSE(player->CheckForEmptySpace(start, usual)) << "nor does the player";
    // With "Player" left out of the ignored tags, the player's own collider counts and the same
    // point is now occupied.
    EXPECT_TRUE(player->CheckForEmptySpace(start, {"Untagged"}));
    EXPECT_TRUE(player->CheckForSpecificObject({4.5f, 4.5f, 0}, "Well"));
    EXPECT_FALSE(player->CheckForSpecificObject({4.5f, 4.5f, 0}, "Tree"));
    // The point is off the well's centre but inside its collider. When no object with the tag is
    // hit, the answer is a null pointer, which callers must check.
    EXPECT_EQ(player->CheckAndGetInteractableObject({4.6f, 4.4f, 0}, "Well"), &well);
    EXPECT_EQ(player->CheckAndGetInteractableObject({8.5f, 4.5f, 0}, "Well"), nullptr);
}

}  // namespace
}  // namespace furrow
