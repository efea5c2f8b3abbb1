// The farm and house areas: the player's flags follow its trigger contacts with them.
#include "TeleportFixture.hpp"

namespace furrow {
namespace {

using testing::TeleportFixture;

// One area under test: how to add it, which player flag follows it, and a point on either side of
// its edge.
struct AreaCase {
    const char* name;
    GameObject& (*add)(TeleportFixture&);
    bool PlayerScript::*flag;
    Vector3 inside, outside;
};

class AreaBoundsTest : public TeleportFixture, public ::testing::WithParamInterface<AreaCase> {
public:
    // Static wrappers, because the plain function pointer in AreaCase cannot hold a member
    // function.
    static GameObject& AddFarm(TeleportFixture& f) { return f.AddFarmArea(); }
    static GameObject& AddHouse(TeleportFixture& f) { return f.AddHouseArea(); }
    // Returns a reference, so a test can also set the flag by hand.
    bool& Flag() const { return player->*GetParam().flag; }
};

// The first frame inside only begins the contact, and the second sets the flag. Leaving has no
// such delay: one frame outside clears it.
TEST_P(AreaBoundsTest, TheFlagTurnsOnTheTickAfterTouchingTheAreaAndOffTheMomentOfLeaving) {
    const AreaCase& area = GetParam();
    LoadWithTeleports(area.outside);
    area.add(*this);
    Frames(3);
    EXPECT_FALSE(Flag()) << "starts false";

    player->gameObject().SetPosition(area.inside);
    Frames(1);
    EXPECT_FALSE(Flag()) << "the contact has only begun";
    Frames(1);
    EXPECT_TRUE(Flag()) << "the next tick of contact sets it";
    Frames(5);
    EXPECT_TRUE(Flag());

    player->gameObject().SetPosition(area.outside);
    Frames(1);
    EXPECT_FALSE(Flag()) << "cleared at once on leaving";

    player->gameObject().SetPosition(area.inside);
    Frames(2);
    EXPECT_TRUE(Flag()) << "touching again sets it on the next tick";
}

TEST_P(AreaBoundsTest, OtherObjectsInTheAreaChangeNothing) {
    const AreaCase& area = GetParam();
    LoadWithTeleports(area.outside);
    area.add(*this);
    // Set by hand while the player stands outside, so a wrong reaction to the walker's leaving
    // would show as a cleared flag.
    Flag() = true;
    GameObject& walker = scene->CreateObject("Walker");
    walker.AddComponent<Rigidbody2D>();
    walker.AddComponent<BoxCollider2D>().size = {0.6f, 0.6f};
    walker.SetPosition(area.inside);
    Frames(3);
    // Three units above the outside point where the player stands, so the walker leaves the area
    // without touching the player.
    walker.SetPosition(area.outside + Vector3{0, 3, 0});
    Frames(3);
    EXPECT_TRUE(Flag()) << "only the player's own contacts move its flag";
}

// The two cases mirror each other: the inside point of one is the outside point of the other. Each
// test adds just its own area, so the other point is free ground.
INSTANTIATE_TEST_SUITE_P(FarmAndHouse, AreaBoundsTest,
                         ::testing::Values(AreaCase{"Farm",
                                                    &AreaBoundsTest::AddFarm,
                                                    &PlayerScript::playerIsOnFarm,
                                                    {3.5f, 2.5f, 0},
                                                    {9.5f, 2.5f, 0}},
                                           AreaCase{"House",
                                                    &AreaBoundsTest::AddHouse,
                                                    &PlayerScript::playerIsInHouse,
                                                    {9.5f, 2.5f, 0},
                                                    {3.5f, 2.5f, 0}}),
                         [](const auto& param) { return std::string(param.param.name); });

class AreaFlagsOfATeleport : public TeleportFixture {};

TEST_F(AreaFlagsOfATeleport, TheFarmFlagGoesAtTheMoveAndTheHouseFlagComesOnTheNextTick) {
    LoadWithTeleports({2.5f, 2.5f, 0});
    AddFarmArea();
    AddHouseArea();
    // Two frames are needed before the checks: one to begin the contact with the farm and one to
    // set its flag.
    Frames(2);
    ASSERT_TRUE(player->playerIsOnFarm);
    ASSERT_FALSE(player->playerIsInHouse);
    screen->telepos = destination;
    // The loop below goes one frame at a time to stop in the very frame of the move, where the
    // farm flag is already off but the house contact has only begun. Its second condition ends the
    // wait if the fade finishes without a move.
    screen->StartFade("House");
    while (PlayerPosition() != kDestination && FadeShown()) Frames(1);
    EXPECT_FALSE(player->playerIsOnFarm) << "left the farm in the frame of the move";
    EXPECT_FALSE(player->playerIsInHouse);
    Frames(1);
    EXPECT_TRUE(player->playerIsInHouse);
    EXPECT_FALSE(player->playerIsOnFarm);
}

}  // namespace
}  // namespace furrow
