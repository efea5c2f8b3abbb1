// Fingers turned into touches with phases, as the game reads them frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "frontend/InputReader.hpp"

namespace furrow {
namespace {

// Feeds finger events to an InputReader by hand and checks the touches it leaves in an InputState.
// A frame goes in this order: BeginEvents, the frame's finger events, the checks, then NextFrame,
// which turns a touch that began or moved into a stationary one and drops one that has ended. A
// release in the same frame as its press is held back until the next frame, so the game can see
// both phases.
TEST(InputReaderTest, TouchBeginsMovesAndEnds) {
    InputReader reader(true);
    InputState input;
    reader.BeginEvents(input);
    reader.FingerDown(77, {10, 20}, input);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches[0].fingerId, 0);
    input.NextFrame();
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Stationary);
    reader.BeginEvents(input);
    reader.FingerMoved(77, {15, 25}, input);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches[0].position, (Vector2{15, 25}));
    input.NextFrame();
    reader.BeginEvents(input);
    reader.FingerUp(77, {16, 26}, input);
    // An ended touch still counts for the rest of this frame; only NextFrame below takes it away.
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
    input.NextFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputReaderTest, QuickTapShowsBothPhases) {
    InputReader reader(true);
    InputState input;
    reader.FingerDown(5, {1, 1}, input);
    reader.FingerMoved(5, {2, 2}, input);  // moving in the frame it began keeps it beginning
    reader.FingerUp(5, {3, 3}, input);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Began) << "the release waits a frame";
    // The move is applied at once though the phase stays Began; the release keeps its own
    // position, (3, 3), for the frame in which it is shown.
    EXPECT_EQ(input.touches[0].position, (Vector2{2, 2}));
    input.NextFrame();
    reader.BeginEvents(input);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches[0].position, (Vector2{3, 3}));
}

// The game's ids are small numbers of the reader's own, not the 100 or 200 the system gives its
// fingers.
TEST(InputReaderTest, TwoFingersGetTheirOwnIdsAndIdsStartAgainWhenNoFingerIsDown) {
    InputReader reader(true);
    InputState input;
    reader.FingerDown(100, {0, 0}, input);
    reader.FingerDown(200, {5, 5}, input);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches[0].fingerId, 0);
    EXPECT_EQ(input.touches[1].fingerId, 1);
    input.NextFrame();
    reader.FingerUp(100, {0, 0}, input);
    input.NextFrame();
    reader.FingerDown(300, {9, 9}, input);
    ASSERT_EQ(input.touchCount(), 2);
    // Finger 200 has moved up to index 0 but keeps id 1. An id taken from the number of touches, 1
    // at this point, would clash with it.
    EXPECT_NE(input.touches[1].fingerId, input.touches[0].fingerId) << "a new finger beside a held one";
    input.NextFrame();
    reader.FingerUp(200, {5, 5}, input);
    reader.FingerUp(300, {9, 9}, input);
    input.NextFrame();
    reader.FingerDown(400, {1, 1}, input);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches[0].fingerId, 0) << "the first finger of a new gesture is 0 again";
}

TEST(InputReaderTest, ThousandsOfFingersInOneFrameEachGetAnIdOfTheirOwn) {
    InputReader reader(true);
    InputState input;
    constexpr int kFingers = 3000;
    reader.BeginEvents(input);
    for (int f = 0; f < kFingers; ++f) {
        reader.FingerDown(f, {float(f), 0}, input);
        reader.FingerUp(f, {float(f), 1}, input);  // a quick tap: its id stays taken until it has ended
    }
    ASSERT_EQ(input.touchCount(), kFingers);
    std::set<int> ids;
    for (const Touch& t : input.touches) ids.insert(t.fingerId);
    // A set keeps equal ids once, so its size reaches 3000 only if no two touches share one.
    EXPECT_EQ(ids.size(), size_t(kFingers));
    input.NextFrame();
    reader.BeginEvents(input);
    EXPECT_TRUE(std::all_of(input.touches.begin(), input.touches.end(), [](const Touch& t) {
        return t.phase == TouchPhase::Ended;
    })) << "every tap ends on the next frame";
    EXPECT_EQ(input.touchCount(), kFingers);
    // The last finger is 2999, and y = 1 comes from its release, not from its press at y = 0: the
    // held releases bring their own positions, and the touches keep their order.
    EXPECT_EQ(input.touches.back().position, (Vector2{float(kFingers - 1), 1}));
    input.NextFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

// Only a press makes a touch: a move or a release of a finger that was never pressed adds nothing.
TEST(InputReaderTest, UnknownFingerIsIgnored) {
    InputReader reader(true);
    InputState input;
    reader.FingerMoved(9, {1, 1}, input);
    reader.FingerUp(9, {1, 1}, input);
    EXPECT_EQ(input.touchCount(), 0);
}

// Two touches with the same system number exist at once here: the tap, whose release is waiting,
// and the new press. The waiting release must end the first and leave the second alone.
TEST(InputReaderTest, FingerPressedAgainInTheFrameOfItsQuickTapIsANewTouch) {
    InputReader reader(true);
    InputState input;
    reader.FingerDown(5, {1, 1}, input);
    reader.FingerUp(5, {1, 1}, input);
    reader.FingerDown(5, {8, 8}, input);  // SDL hands the same finger number to the second press
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_NE(input.touches[0].fingerId, input.touches[1].fingerId);
    input.NextFrame();
    reader.BeginEvents(input);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended) << "the tap ends";
    EXPECT_EQ(input.touches[1].phase, TouchPhase::Stationary) << "the second press is still down";
    input.NextFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches[0].position, (Vector2{8, 8}));
    // By now the number 5 must stand for the second press. Had the reader still tied it to the
    // finished tap, this release would be lost and the touch would stay down for good.
    reader.FingerUp(5, {9, 9}, input);
    input.NextFrame();
    EXPECT_EQ(input.touchCount(), 0) << "no touch is left behind";
}

TEST(InputReaderTest, FingerDownWithoutItsReleaseEndsTheOldTouch) {
    InputReader reader(true);
    InputState input;
    reader.FingerDown(5, {1, 1}, input);
    input.NextFrame();
    reader.BeginEvents(input);
    reader.FingerDown(5, {4, 4}, input);  // the release was lost
    // The old touch began in an earlier frame, so the game has already seen it begin and it can
    // end at once, beside the new one. Its end need not wait a frame as a quick tap's does.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches[1].phase, TouchPhase::Began);
    EXPECT_NE(input.touches[0].fingerId, input.touches[1].fingerId);
    input.NextFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches[0].position, (Vector2{4, 4}));
}

}  // namespace
}  // namespace furrow
