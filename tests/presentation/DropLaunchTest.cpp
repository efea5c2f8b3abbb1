/*
 * Checks how a thrown drop gets its flight: where it starts, where it may land and how high its
 * control point stands. A test loads a scene with two templates, throws a copy of one and reads
 * the points a, b and c from the copy's flight, or runs frames until it lands. The landing spot is
 * drawn around one point, and the control point is drawn above another and shifted sideways by the
 * landing offset. Load has to come first, because it creates the templates.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "EffectsFixture.hpp"
#include "presentation/BezierCurveMovement.hpp"
#include "presentation/DropLaunch.hpp"

namespace furrow {
namespace {

using testing::EffectsFixture;

class DropLaunchTest : public EffectsFixture {
protected:
    DropLaunchTest() {
        build = [this](Scene& s) {
            apple = &s.CreateTemplate("Apple");
            apple->AddComponent<BezierCurveMovement>();
            stone = &s.CreateTemplate("Stone");  // a template without a flight of its own
        };
    }
    // Dereferences without a check, so the drop must already have a flight component.
    static BezierCurveMovement& FlightOf(GameObject& drop) {
        return *drop.GetComponent<BezierCurveMovement>();
    }

    // Both stay null until Load has run the build function.
    GameObject* apple = nullptr;
    GameObject* stone = nullptr;
};

// A fruit tree's throw: from the tree's base, landing around it, the arc's top over the crown.
const DropLaunch::Points kFruitTree{{10, 4}, {10, 4}, {10.5f, 6}};
// A fish trap's throw: from the trap, landing around the player.
const DropLaunch::Points kFishTrap{{3, -2}, {6, 1}, {3, -2}};

TEST_F(DropLaunchTest, DrawsTheLandingSpotThenTheHeightFromTheGamesGenerator) {
    Load();
    const BezierCurveMovement& flight = FlightOf(DropLaunch::Throw(*apple, {3, -2, 0}, kFishTrap));
    // A second generator with the engine's seed repeats the draws, so the test also fixes their
    // order and that loading the scene uses up none of them.
    Random same(kSeed);
    const float cx = same.Range(5.0f, 7.0f);
    const float cy = same.Range(0.5f, 1.5f);
    const float h = same.Range(8.0f, 10.0f);
    EXPECT_EQ(flight.c, (Vector2{cx, cy}));
    // Written as 3 + (cx - 3) instead of cx because the comparison is exact and rounding could
    // make the two differ. With cx = 5.5 and h = 9 the control point is (5.5, 7).
    EXPECT_EQ(flight.b, (Vector2{3 + (cx - 3), -2 + h}));
}

struct ThrowCase {
    const char* name;
    DropLaunch::Points points;
};
void PrintTo(const ThrowCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the same range checks for throws whose three points coincide and for throws whose points
// differ.
class ThrowCases : public DropLaunchTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowCases, StartOnTheStartPointAndLandWithinTheWrittenRanges) {
    const DropLaunch::Points& p = GetParam().points;
    Load();
    std::vector<float> xs, ys, heights;
    // No frame runs inside this loop, so the drops are still on their start points when they are
    // checked.
    for (int i = 0; i < 400; ++i) {
        GameObject& drop = DropLaunch::Throw(*apple, {p.start.x, p.start.y, 0}, p);
        const BezierCurveMovement& f = FlightOf(drop);
        ASSERT_TRUE(f.startMovement);
        ASSERT_EQ(f.a, p.start);
        ASSERT_EQ(drop.Position(), (Vector3{p.start.x, p.start.y, 0}));
        // The control point keeps the landing spot's sideways offset from the start.
        ASSERT_FLOAT_EQ(f.b.x - p.peakBase.x, f.c.x - p.start.x);
        // Subtracting the base points leaves the bare draws, which makes the three cases
        // comparable with the same ranges.
        xs.push_back(f.c.x - p.landing.x);
        ys.push_back(f.c.y - p.landing.y);
        heights.push_back(f.b.y - p.peakBase.y);
    }
    // Every draw lies within its range, and the draws reach out to both of its ends.
    struct Range {
        const char* what;
        const std::vector<float>& draws;
        float low, high;
    };
    for (const Range& r : {Range{"landing x", xs, -1, 1}, Range{"landing y", ys, -0.5f, 0.5f},
                           Range{"control height", heights, 8, 10}}) {
        SCOPED_TRACE(r.what);
        // The loop above has filled the lists, since a failed assertion there leaves the test;
        // both iterators can be dereferenced.
        const auto [least, most] = std::minmax_element(r.draws.begin(), r.draws.end());
        EXPECT_GE(*least, r.low - 1e-5f);
        EXPECT_LE(*most, r.high + 1e-5f);
        // The lowest draw must fall in the bottom 5 % of the range, for the height below 8.1, and
        // the highest in the top 5 %, above 9.9. If 400 draws are spread evenly, missing an end
        // has a chance of 0.95^400, about one in a billion.
        EXPECT_LT(*least, r.low + 0.05f * (r.high - r.low));
        EXPECT_GT(*most, r.high - 0.05f * (r.high - r.low));
    }
}

INSTANTIATE_TEST_SUITE_P(Drop, ThrowCases,
                         ::testing::Values(ThrowCase{"FromTheThrowersOwnPosition", DropLaunch::From({-4, 7})},
                                           ThrowCase{"FruitTree", kFruitTree},
                                           ThrowCase{"FishTrap", kFishTrap}),
                         [](const ::testing::TestParamInfo<ThrowCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(DropLaunchTest, FromOnePointTheControlPointStandsStraightAboveTheLandingSpot) {
    Load();
    const BezierCurveMovement& f = FlightOf(DropLaunch::Throw(*apple, {1, 2, 0}, DropLaunch::From({1, 2})));
    EXPECT_FLOAT_EQ(f.b.x, f.c.x);
    // The arc rises half as high as the control point over the ground between start and landing.
    const Vector2 top = BezierCurveMovement::Bezier(0.5f, f.a, f.b, f.c);
    // Example: start y = 2, landing y = 2.4 and control y = 11 give a midpoint of (2 + 22 + 2.4) /
    // 4 = 6.6. That is 4.4 above the mean ground of 2.2, half of 11 - 2.2 = 8.8.
    EXPECT_NEAR(top.y - (f.a.y + f.c.y) / 2, (f.b.y - (f.a.y + f.c.y) / 2) / 2, 1e-4f);
}

TEST_F(DropLaunchTest, AThrownItemLandsOnItsSpotOnTheTwentyFirstTick) {
    Load();
    GameObject& drop = DropLaunch::Throw(*apple, {10, 4, 0}, kFruitTree);
    const Vector2 spot = FlightOf(drop).c;
    // Twenty steps of 0.05 bring t to about 1, but the item was last placed at about 0.95, so the
    // flight is still on.
    Frames(20, 0.01f);
    EXPECT_TRUE(FlightOf(drop).startMovement);
    Frames(1, 0.01f);
    EXPECT_FALSE(FlightOf(drop).startMovement);
    EXPECT_NEAR(drop.Position().x, spot.x, 1e-5f);
    EXPECT_NEAR(drop.Position().y, spot.y, 1e-5f);
}

TEST_F(DropLaunchTest, ADropWithoutAFlightOfItsOwnGetsOneAndStillLands) {
    Load();
    // The stone template has no flight, so Throw has to add one, and the flight's default speed
    // must bring it down in the same 21 ticks.
    GameObject& drop = DropLaunch::Throw(*stone, {0, 0, 0}, DropLaunch::From({0, 0}));
    ASSERT_NE(drop.GetComponent<BezierCurveMovement>(), nullptr);
    EXPECT_FLOAT_EQ(FlightOf(drop).speed, 5);
    const Vector2 spot = FlightOf(drop).c;
    Frames(21, 0.01f);
    EXPECT_FALSE(FlightOf(drop).startMovement);
    EXPECT_NEAR(drop.Position().x, spot.x, 1e-5f);
    EXPECT_NEAR(drop.Position().y, spot.y, 1e-5f);
}

}  // namespace
}  // namespace furrow
