/*
 * Walks a player around a square area and checks when its ambient loop plays and how loud it is.
 * The constructor builds and loads the scene, StandAt moves the player and runs one frame, and the
 * tests then read the audio source. The volume falls in a straight line from the full value at the
 * edge to silence at maxDistance.
 */
#include "AudioFixture.hpp"
#include "platform/Collider2D.hpp"
#include "presentation/ClosestPtBounds.hpp"

namespace furrow {
namespace {

using testing::AudioFixture;

// A square area from (0, 0) to (4, 4) with a looping sound heard from 2 units away, at most at 0.8.
class ClosestPtBoundsTest : public AudioFixture {
protected:
    ClosestPtBoundsTest() {
        const AudioClip* water = Clip("water", 2);
        build = [this, water](Scene& s) {
            player = &s.CreateObject("Player");
            player->tag = "Player";
            GameObject& area = s.CreateObject("PierArea");
            auto& polygon = area.AddComponent<PolygonCollider2D>();
            polygon.isTrigger = true;
            polygon.points = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
            sound = &area.AddComponent<AudioSource>();
            sound->clip = water;
            sound->loop = true;
            // Only the two numbers are set here; the component has to find the player, the
            // collider and the audio source by itself.
            auto& ambience = area.AddComponent<ClosestPtBounds>();
            ambience.maxDistance = 2;
            ambience.maxVolume = 0.8f;
        };
        Load();
    }
    void StandAt(float x, float y) {
        player->SetPosition({x, y, 0});
        // The sound reacts to a move only when a frame runs.
        Frames(1);
    }

    GameObject* player = nullptr;
    AudioSource* sound = nullptr;
};

struct PlaceCase {
    const char* where;
    Vector2 at;
    bool heard;
    float volume;
};

class ClosestPtBoundsPlaceTest : public ClosestPtBoundsTest,
                                 public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ClosestPtBoundsPlaceTest, TheSoundFollowsTheDistanceToTheArea) {
    const PlaceCase& c = GetParam();
    StandAt(c.at.x, c.at.y);
    EXPECT_EQ(sound->isPlaying(), c.heard) << c.where;
    // Volume is compared only while the sound plays, so the zeros in the silent rows are not
    // checked.
    if (c.heard) {
        EXPECT_NEAR(sound->volume, c.volume, 1e-5f) << c.where;
    }
}

// One unit out of two leaves 0.8 * (1 - 1/2) = 0.4. The corner row is also one unit away, since
// its offsets 0.6 and 0.8 give sqrt(0.36 + 0.64) = 1. A distance of exactly 2 already counts as
// out of hearing.
INSTANTIATE_TEST_SUITE_P(Places, ClosestPtBoundsPlaceTest,
                         ::testing::Values(PlaceCase{"inside", {2, 2}, true, 0.8f},
                                           PlaceCase{"on the edge", {4, 1}, true, 0.8f},
                                           PlaceCase{"half way out", {5, 2}, true, 0.4f},
                                           PlaceCase{"off a corner", {4.6f, 4.8f}, true, 0.4f},
                                           PlaceCase{"at the distance", {2, 6}, false, 0},
                                           PlaceCase{"far off", {20, -9}, false, 0}));

// The stops lie 6, 1.5, 0, 0 and 3 units from the area, so hearing range is entered once and left
// once.
TEST_F(ClosestPtBoundsTest, StartsOnceWhenApproachedAndStopsOnLeaving) {
    StandAt(10, 2);
    StandAt(5.5f, 2);
    StandAt(3, 2);
    StandAt(1, 1);
    EXPECT_EQ(log.started, std::vector<std::string>{"water"}) << "the loop is not restarted while it plays";
    StandAt(7, 2);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(log.stops, 1);
}

}  // namespace
}  // namespace furrow
