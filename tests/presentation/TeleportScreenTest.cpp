// The teleport: the fade to black with the place name, the move at full black, the fade back in,
// and the teleport points that start it when the player steps on them.
#include "TeleportFixture.hpp"

namespace furrow {
namespace {

using testing::TeleportFixture;

// These tests start the fade by calling StartFade on the screen directly, with no teleport point
// in the scene, so what they see comes from the screen and its fade alone.
class TeleportScreenTest : public TeleportFixture {};

TEST_F(TeleportScreenTest, TheLevelStartsWithTheFadeScreenHidden) {
    LoadWithTeleports();
    // The fixture creates the fade object active and plays no frame after building it, so it must
    // already be hidden when building ends.
    EXPECT_FALSE(FadeShown());
    EXPECT_FALSE(screen->IsFading());
}

TEST_F(TeleportScreenTest, TheCharacterMovesOnlyWhenTheScreenIsFullyBlack) {
    LoadWithTeleports();
    const Vector3 before = PlayerPosition();
    // StartFade receives just the place name, so the destination has to be in telepos before the
    // screen turns black.
    screen->telepos = destination;
    screen->StartFade("House");
    EXPECT_EQ(placeLabel->text, "House");
    EXPECT_TRUE(FadeShown());
    EXPECT_EQ(PlayerPosition(), before) << "StartFade only begins the fade";
    EXPECT_TRUE(screen->anim->GetBool("Fade"));

    int frames = 0;
    float lastAlpha = 0;
    // The position changing is what ends the loop. Alpha is read before each frame, so on exit
    // lastAlpha belongs to the frame before the move, while FadeAlpha() gives that of the move
    // itself. The cap of 200 keeps a move that does not come from hanging the test; the position
    // check below then fails.
    while (PlayerPosition() == before && frames < 200) {
        lastAlpha = FadeAlpha();
        EXPECT_LT(lastAlpha, 1.0f) << "still in place at full black, frame " << frames;
        Frames(1);
        ++frames;
    }
    EXPECT_GT(lastAlpha, 0.8f) << "the screen was nearly black the frame before";
    EXPECT_EQ(FadeAlpha(), 1.0f) << "moved on the frame the screen turned black";
    EXPECT_EQ(PlayerPosition(), kDestination);
    EXPECT_EQ(placeLabel->text, "House") << "the name stays on the black screen";
}

TEST_F(TeleportScreenTest, TheFadeBackInEndsWithTheScreenHiddenAndTheLevelUnpausedWhateverPausedIt) {
    for (const bool pausedBefore : {false, true}) {
        SCOPED_TRACE(pausedBefore ? "paused before the teleport" : "running before the teleport");
        LoadWithTeleports();
        // The end of the fade clears the pause instead of putting back the earlier value, so both
        // runs expect false.
        lms->isPaused = pausedBefore;
        screen->telepos = destination;
        screen->StartFade("Market");
        // The helper answers -1 when the fade outlasts its limit, so a positive count means it did
        // end.
        ASSERT_GT(FramesUntilTheFadeEnds(), 0);
        EXPECT_FALSE(lms->isPaused);
        EXPECT_FALSE(screen->anim->GetBool("Fade"));
        EXPECT_EQ(FadeAlpha(), 0.0f) << "faded all the way back in";
        EXPECT_EQ(PlayerPosition(), kDestination);
    }
}

TEST_F(TeleportScreenTest, ASecondTeleportPlaysTheWholeFadeAgain) {
    LoadWithTeleports();
    screen->telepos = destination;
    screen->StartFade("House");
    const int first = FramesUntilTheFadeEnds();
    ASSERT_GT(first, 0);

    GameObject& back = scene->CreateObject("Back");
    back.SetPosition({2.5f, 2.5f, 0});
    // The first teleport left the player at kDestination, so the way back to the starting cell
    // makes the second move visible.
    screen->telepos = &back;
    screen->StartFade("Farm");
    Frames(2);
    EXPECT_LT(FadeAlpha(), 0.5f) << "the second fade starts from the beginning";
    EXPECT_EQ(PlayerPosition(), kDestination) << "not moved before black";
    // Two frames of this fade have been played already: if the first took 100, 98 must remain. A
    // fade resumed partway would need fewer.
    EXPECT_EQ(FramesUntilTheFadeEnds(), first - 2);
    EXPECT_EQ(PlayerPosition(), (Vector3{2.5f, 2.5f, 0}));
}

// The walk of the place left behind would otherwise carry on from the arrival toward the old target.
TEST_F(TeleportScreenTest, TheTeleportEndsTheWalkAndHidesTheMoveTarget) {
    LoadWithTeleports();
    ClickWorld({2.5f, 7.5f, 0});
    // Without a walk under way and its target shown, the false values after the fade would prove
    // nothing.
    ASSERT_TRUE(player->wayPoints);
    ASSERT_TRUE(player->endPosObject->activeSelf());
    screen->telepos = destination;
    screen->StartFade("House");
    ASSERT_GT(FramesUntilTheFadeEnds(), 0);
    EXPECT_FALSE(player->wayPoints);
    EXPECT_FALSE(player->endPosObject->activeSelf());
    // A walk that was still alive would use these frames to carry the player off the destination.
    Frames(60);
    EXPECT_EQ(PlayerPosition(), kDestination) << "the character stays where it arrived";
    EXPECT_TRUE(player->anim->GetBool("Idle"));
}

TEST_F(TeleportScreenTest, TheFadeScreensEventsReachItsTeleportScreen) {
    LoadWithTeleports();
    screen->telepos = destination;
    screen->StartFade("House");
    auto* events = fade->GetComponent<FadeScreen>();
    // Called by hand with no frame played, so the move comes from this call and not from the fade
    // reaching black.
    events->CallingTeleportPlayer();
    EXPECT_EQ(PlayerPosition(), kDestination);
    lms->isPaused = true;
    events->CallingEndFunction();
    EXPECT_FALSE(FadeShown());
    EXPECT_FALSE(lms->isPaused);
}

class TeleportPointTest : public TeleportFixture {};

TEST_F(TeleportPointTest, WalkingOntoAPointStartsOneTeleportToItsDestinationAndPausesTheLevelMeanwhile) {
    LoadWithTeleports();
    AddTeleportPoint({5.5f, 2.5f, 0}, "House");
    ClickWorld({5.5f, 2.5f, 0});
    // Both loops share this count: the first may run it up to 200, and the second goes on from
    // there to 400.
    int frames = 0;
    while (!FadeShown() && frames++ < 200) Frames(1);
    ASSERT_TRUE(FadeShown()) << "stepping onto the point starts the fade";
    EXPECT_EQ(placeLabel->text, "House");
    EXPECT_TRUE(lms->isPaused) << "no tap starts another walk during the fade";
    EXPECT_EQ(screen->telepos.Object(), destination);

    // The player stands on the point for every frame until black: the fade runs on, never restarting.
    float alpha = FadeAlpha();
    // Stopping at the move matters: the fade back in lowers alpha, which the check inside would
    // take for a restart.
    while (PlayerPosition() != kDestination && frames++ < 400) {
        Frames(1);
        EXPECT_GE(FadeAlpha(), alpha) << "the fade began again";
        alpha = FadeAlpha();
    }
    ASSERT_EQ(PlayerPosition(), kDestination);
    ASSERT_GT(FramesUntilTheFadeEnds(), 0);
    EXPECT_FALSE(lms->isPaused);
    Frames(120);
    EXPECT_FALSE(FadeShown()) << "arriving starts no teleport back";
    EXPECT_EQ(PlayerPosition(), kDestination);
}

TEST_F(TeleportPointTest, OnlyThePlayerStartsATeleport) {
    LoadWithTeleports();
    AddTeleportPoint({5.5f, 2.5f, 0}, "House");
    GameObject& walker = scene->CreateObject("Walker");
    walker.tag = "Untagged";
    // The walker gets the same body and box size as the fixture gives the player, so touching the
    // point is not enough to start a fade.
    walker.AddComponent<Rigidbody2D>();
    walker.AddComponent<BoxCollider2D>().size = {0.6f, 0.6f};
    walker.SetPosition({5.5f, 2.5f, 0});
    Frames(30);
    EXPECT_FALSE(FadeShown());
    EXPECT_FALSE(lms->isPaused);
}

TEST_F(TeleportPointTest, APointReachedDuringAnotherTeleportIsIgnored) {
    LoadWithTeleports();
    AddTeleportPoint({5.5f, 2.5f, 0}, "House");
    GameObject& elsewhere = scene->CreateObject("Elsewhere");
    elsewhere.SetPosition({1.5f, 6.5f, 0});
    screen->telepos = &elsewhere;
    screen->StartFade("Forest");
    // Set down on the point instead of walking there, so the contact comes while the fade to
    // Forest is still far from black.
    player->gameObject().SetPosition({5.5f, 2.5f, 0});
    Frames(2);
    EXPECT_EQ(placeLabel->text, "Forest");
    EXPECT_EQ(screen->telepos.Object(), &elsewhere) << "the teleport under way keeps its destination";
}

}  // namespace
}  // namespace furrow
