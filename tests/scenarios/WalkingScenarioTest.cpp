// Walking on the real level, headless: taps through the script, dumps out.
#include <gtest/gtest.h>

#include <cmath>

#include "ScenarioRun.hpp"
#include "platform/Camera.hpp"
#include "platform/Scene.hpp"
#include "platform/Tilemap.hpp"
#include "player/PlayerScript.hpp"

namespace furrow {
namespace {

using nlohmann::json;
using testing::ScenarioRun;

// One script line for an absolute frame. Start uses up frames 0 and 1, so the tests' own lines
// begin at 2.
std::string At(int frame, const std::string& command) {
    return std::to_string(frame) + " " + command + "\n";
}

// Gives the position of the first object with this exact path. If there is none, the failure is
// recorded and a zero vector returned, so the test runs on but is marked as failed.
Vector3 PositionIn(const json& dump, const std::string& path) {
    for (const json& o : dump["objects"])
        if (o["path"] == path) return {o["position"][0], o["position"][1], o["position"][2]};
    ADD_FAILURE() << "no " << path << " in the dump";
    return {};
}

// Each test has its own run and level, because the cells to tap are looked up on the live map
// before the script can be written, and one test also changes that map.
class WalkingScenario : public ::testing::Test {
protected:
    // Loads the level without playing, to find cells for the taps. The day begins in the house; these
    // walks are on the farm's lane in front of it, two cells south of where its door lets out, and
    // start once the camera has followed the farmer there.
    void Start() {
        ASSERT_TRUE(run.Play("MainLevel", "", 1));
        scene = run.engine()->activeScene();
        walkable = scene->Find("Grid/Walkable")->GetComponent<Tilemap>();
        player = scene->FindWithTag("Player");
        player->SetPosition(scene->Find("Teleports/FarmFromHouse")->Position() + Vector3{0, -2, 0});
        ASSERT_TRUE(run.Continue(Script{}, 1));
        // Read after the extra frame, so it is where the farmer really stands when the script
        // begins. The tests measure movement against it.
        start = player->Position();
    }
    // A free cell in the same room as the player, `dx` cells to the right and `dy` up, or the nearest.
    Vector3 FreeCellNear(int dx, int dy) const {
        const Cell from = walkable->WorldToCell(start);
        // The search starts at the asked cell and widens its square by one cell each round, up to
        // five. From cell (10, 10) with dx 5 and dy 2 it tries (15, 12) first, then the square
        // from (14, 11) to (16, 13). It asks whether a cell is free, not whether a path leads
        // there.
        for (int r = 0; r < 6; ++r)
            for (int x = -r; x <= r; ++x)
                for (int y = -r; y <= r; ++y) {
                    const Cell c{from.x + dx + x, from.y + dy + y, 0};
                    if (walkable->IsFree(c)) return walkable->GetCellCenterWorld(c);
                }
        ADD_FAILURE() << "no free cell";
        return start;
    }

    ScenarioRun run;
    Scene* scene = nullptr;
    Tilemap* walkable = nullptr;
    GameObject* player = nullptr;
    Vector3 start{};
};

TEST_F(WalkingScenario, ATapOnAFarFreeCellWalksThePathAndStopsOnTheCellCentre) {
    Start();
    const Vector3 goal = FreeCellNear(5, 2);
    // The dump at frame 3 catches the path just after the tap, the one at 40 the walk under way
    // and the one at 400 the standstill. Playing 400 frames from frame 2 reaches 401, so the last
    // dump is included.
    const std::string script = At(2, "tap-world " + std::to_string(goal.x) + " " + std::to_string(goal.y)) +
                               At(3, "dump " + run.File("tap.json")) +
                               At(40, "dump " + run.File("mid.json")) +
                               At(400, "dump " + run.File("end.json"));
    ASSERT_TRUE(run.Continue(
        [&] {
            Script s;
            std::string error;
            Script::Parse(script, "walk", s, error);
            return s;
        }(),
        400));

    const json tap = ScenarioRun::ReadDump(run.File("tap.json"));
    const json& onTap = ScenarioRun::Fields(tap, "Player", "PlayerScript");
    // Fatal, because the path is null when no way was found and the lines below read its last
    // point.
    ASSERT_TRUE(onTap["wayPoints"].is_array()) << "no path to " << goal.x << ", " << goal.y;
    const json& last = onTap["wayPoints"].back();
    EXPECT_FLOAT_EQ(last[0].get<float>(), goal.x);
    EXPECT_FLOAT_EQ(last[1].get<float>(), goal.y);
    EXPECT_TRUE(ScenarioRun::Active(tap, "MoveTarget"));
    const json& found = ScenarioRun::Fields(tap, "MoveTarget/Cursor", "SpriteRenderer")["color"];
    // The channels are compared with each other instead of with one exact colour, so the tint may
    // be adjusted as long as green clearly leads red.
    EXPECT_GT(found[1].get<float>(), found[0].get<float>() + 0.2f) << "green: a way is found";
    EXPECT_EQ(ScenarioRun::Fields(tap, "Player", "Animator")["bools"]["Running"], true);

    const json mid = ScenarioRun::ReadDump(run.File("mid.json"));
    const Vector3 midPos = PositionIn(mid, "Player");
    EXPECT_NE(midPos, start) << "the character is on its way";
    // Points are dropped from the path as they are reached, so a shorter list shows progress along
    // it.
    EXPECT_LT(ScenarioRun::Fields(mid, "Player", "PlayerScript")["wayPoints"].size(),
              onTap["wayPoints"].size());
    EXPECT_EQ(ScenarioRun::Fields(mid, "Player", "Animator")["ints"]["FacingDirection"], 1) << "walking east";

    const json end = ScenarioRun::ReadDump(run.File("end.json"));
    EXPECT_EQ(PositionIn(end, "Player"), goal);
    // A finished walk leaves the path null, not an empty list.
    EXPECT_TRUE(ScenarioRun::Fields(end, "Player", "PlayerScript")["wayPoints"].is_null());
    EXPECT_FALSE(ScenarioRun::Active(end, "MoveTarget"));
    EXPECT_EQ(ScenarioRun::Fields(end, "Player", "Animator")["bools"]["Idle"], true);
}

TEST_F(WalkingScenario, ATapOnACellWithNoRouteTurnsTheMarkerRedAndNothingMoves) {
    Start();
    // A free cell walled in on every side: the path search finds no way to it.
    const Vector3 elsewhere = FreeCellNear(4, 0);
    const Cell walled = walkable->WorldToCell(elsewhere);
    const Tile* block = run.engine()->assets().tiles.Find("block");
    ASSERT_NE(block, nullptr);
    // Blocks the eight cells around the goal and leaves the goal itself open. For cell (14, 10)
    // these are 13 to 15 by 9 to 11 without the middle. The corners are closed as well, so a
    // diagonal step can't get in either.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) walkable->SetTile(walled + Cell{dx, dy, 0}, block);
    // The goal must still be free, otherwise the tap would test a blocked cell instead of one that
    // can't be reached.
    const bool found = walkable->IsFree(walled);
    ASSERT_TRUE(found);
    // The dump comes 28 frames after the tap, long enough for a walk begun by mistake to show in
    // the farmer's position.
    const std::string script =
        At(2, "tap-world " + std::to_string(elsewhere.x) + " " + std::to_string(elsewhere.y)) +
        At(30, "dump " + run.File("red.json"));
    Script s;
    std::string error;
    ASSERT_TRUE(Script::Parse(script, "red", s, error));
    ASSERT_TRUE(run.Continue(std::move(s), 31));
    const json red = ScenarioRun::ReadDump(run.File("red.json"));
    EXPECT_TRUE(ScenarioRun::Fields(red, "Player", "PlayerScript")["wayPoints"].is_null());
    // The marker has two sprites and both must turn. Red has to lead green by more than 0.4, which
    // a white or yellow tint would not do.
    for (const char* part : {"MoveTarget/Cursor", "MoveTarget/Arrow"}) {
        const json& none = ScenarioRun::Fields(red, part, "SpriteRenderer")["color"];
        EXPECT_GT(none[0].get<float>(), none[1].get<float>() + 0.4f) << part << " is red: no way";
    }
    EXPECT_TRUE(ScenarioRun::Active(red, "MoveTarget")) << "the red marker stays until the next tap";
    EXPECT_EQ(PositionIn(red, "Player"), start);
}

TEST_F(WalkingScenario, TwoFingersStopTheWalkWhereItIsAndPinchTheZoomWithinItsBounds) {
    // Set before Start, which already plays the first frames.
    run.touch = true;
    Start();
    const Vector3 goal = FreeCellNear(5, 2);
    const Camera* camera = Camera::main(*scene);
    // This tap is given in screen pixels, so the goal is converted after Start, once the camera
    // has followed the farmer to the lane.
    const Vector2 screen = camera->WorldToScreenPoint(goal);
    // The fingers land 80 pixels apart at frame 30 and are 1100 apart at 31, more than thirteen
    // times as far. They then close to 1 pixel, open again and end on the same point at 34, a gap
    // of zero. Within a frame the dump is listed after the touches, so that it shows their effect.
    // Both fingers are lifted at 35.
    const std::string script = At(2, "tap " + std::to_string(screen.x) + " " + std::to_string(screen.y)) +
                               At(30, "touch-begin 0 600 360") + At(30, "touch-begin 1 680 360") +
                               At(30, "dump " + run.File("stop.json")) +
                               // Spreading the fingers zooms in, far past the bound.
                               At(31, "touch-move 0 100 360") + At(31, "touch-move 1 1200 360") +
                               At(31, "dump " + run.File("in.json")) +
                               // Pinching them together zooms out, far past the other bound.
                               At(32, "touch-move 0 640 360") + At(32, "touch-move 1 641 360") +
                               At(33, "touch-move 0 100 360") + At(33, "touch-move 1 1200 360") +
                               At(34, "touch-move 0 640 360") + At(34, "touch-move 1 640 360") +
                               At(34, "dump " + run.File("out.json")) + At(35, "touch-end 0 640 360") +
                               At(35, "touch-end 1 640 360") + At(90, "dump " + run.File("after.json"));
    Script s;
    std::string error;
    ASSERT_TRUE(Script::Parse(script, "pinch", s, error)) << error;
    ASSERT_TRUE(run.Continue(std::move(s), 91));

    const json stop = ScenarioRun::ReadDump(run.File("stop.json"));
    const Vector3 stoppedAt = PositionIn(stop, "Player");
    EXPECT_NE(stoppedAt, start) << "the walk had begun";
    // The dump is from the very frame the second finger came down, so the path and its marker have
    // to go at once, not at the next cell.
    EXPECT_TRUE(ScenarioRun::Fields(stop, "Player", "PlayerScript")["wayPoints"].is_null());
    EXPECT_FALSE(ScenarioRun::Active(stop, "MoveTarget"));

    const float zoomedIn = ScenarioRun::Fields(ScenarioRun::ReadDump(run.File("in.json")), "CameraRig",
                                               "VirtualCamera")["orthographicSize"];
    const float zoomedOut = ScenarioRun::Fields(ScenarioRun::ReadDump(run.File("out.json")), "CameraRig",
                                                "VirtualCamera")["orthographicSize"];
    // A smaller orthographic size shows less of the world, so 7 is the closest view and 15 the
    // widest. Both gestures go far beyond what is needed, which makes the result the bound itself
    // and not a value that depends on the finger distance.
    EXPECT_FLOAT_EQ(zoomedIn, 7);
    EXPECT_FLOAT_EQ(zoomedOut, 15);
    // Taken 55 frames after the fingers were lifted, so a walk that resumed on release would be
    // noticed.
    EXPECT_EQ(PositionIn(ScenarioRun::ReadDump(run.File("after.json")), "Player"), stoppedAt)
        << "the character stays where the fingers stopped it";
}

}  // namespace
}  // namespace furrow
