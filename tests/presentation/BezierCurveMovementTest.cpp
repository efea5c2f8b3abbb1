/*
 * Checks an item's flight along a three-point curve, first as a plain function of t and then frame
 * by frame in a running scene. LoadFlight builds a scene with one item whose flight is set but
 * idle; a test switches on startMovement, runs frames and reads the position and t. A tick places
 * the item at the t it had before the tick and then adds speed times frame time, so the position
 * lags t by one step. That lag explains the tick numbers expected below.
 */
#include <string>

#include "EffectsFixture.hpp"
#include "presentation/BezierCurveMovement.hpp"

namespace furrow {
namespace {

using testing::EffectsFixture;

// With these points the curve is x = 4t and y = 18t(1 - t), so expected positions can be worked
// out by hand: t = 0.25 gives (1, 3.375).
const Vector2 kStart{0, 0};
const Vector2 kTop{2, 9};
const Vector2 kEnd{4, 0};

class BezierCurveMovementTest : public EffectsFixture {
protected:
    // A dropped item at a height it must leave (flights run at z = 0), its flight set but not started.
    BezierCurveMovement& LoadFlight(float speed) {
        build = [this, speed](Scene& s) {
            GameObject& item = s.CreateObject("Item");
            // The curve stays between x = 0 and x = 4, so x = 7 tells an item that was not moved
            // from one the flight has placed.
            item.SetLocalPosition({7, 7, 3});
            flight = &item.AddComponent<BezierCurveMovement>();
            flight->a = kStart;
            flight->b = kTop;
            flight->c = kEnd;
            flight->speed = speed;
        };
        // The lambda above runs inside Load, so flight points at the component only once Load has
        // returned.
        Load();
        return *flight;
    }
    Vector3 Position() const { return flight->gameObject().Position(); }

    BezierCurveMovement* flight = nullptr;
};

TEST_F(BezierCurveMovementTest, TheCurveRunsFromItsStartToItsEndAndStaysThereOutsideZeroToOne) {
    struct Row {
        float t;
        Vector2 point;
    };
    for (const Row& row : {Row{0, kStart}, Row{1, kEnd}, Row{-0.5f, kStart}, Row{1.5f, kEnd}}) {
        SCOPED_TRACE("t = " + std::to_string(row.t));
        EXPECT_EQ(BezierCurveMovement::Bezier(row.t, kStart, kTop, kEnd), row.point);
    }
}

TEST_F(BezierCurveMovementTest, TheArcPeaksAtItsMidpointHalfAsHighAsTheControlPoint) {
    const Vector2 mid = BezierCurveMovement::Bezier(0.5f, kStart, kTop, kEnd);
    EXPECT_FLOAT_EQ(mid.x, 2);
    // At t = 0.5 the control point weighs 2 * 0.5 * 0.5 = 0.5 and both ends lie at y = 0, which
    // leaves 9 * 0.5 = 4.5.
    EXPECT_FLOAT_EQ(mid.y, 4.5f);
    for (float t : {0.1f, 0.25f, 0.4f, 0.6f, 0.75f, 0.9f}) {
        SCOPED_TRACE("t = " + std::to_string(t));
        EXPECT_LT(BezierCurveMovement::Bezier(t, kStart, kTop, kEnd).y, mid.y);
        EXPECT_NEAR(BezierCurveMovement::Bezier(t, kStart, kTop, kEnd).y,
                    BezierCurveMovement::Bezier(1 - t, kStart, kTop, kEnd).y, 1e-5f);  // symmetric
    }
}

TEST_F(BezierCurveMovementTest, AnUnstartedFlightLeavesTheItemWhereItIs) {
    LoadFlight(5);
    Frames(5, 0.01f);
    EXPECT_EQ(Position(), (Vector3{7, 7, 3}));
    EXPECT_EQ(flight->t, 0);
}

TEST_F(BezierCurveMovementTest, TheFirstTickPutsTheItemOnTheStartPointAtGroundLevel) {
    LoadFlight(5).startMovement = true;
    Frames(1, 0.01f);
    EXPECT_EQ(Position(), (Vector3{kStart.x, kStart.y, 0}));
    // The item was placed at t = 0; the step of 5 * 0.01 = 0.05 shows in the position only on the
    // next tick.
    EXPECT_FLOAT_EQ(flight->t, 0.05f);
}

TEST_F(BezierCurveMovementTest, HalfwayThroughTheFlightTheItemIsAtTheTopOfTheArc) {
    LoadFlight(5).startMovement = true;
    Frames(11, 0.01f);  // the eleventh tick moves to t = 0.5
    EXPECT_NEAR(Position().x, 2, 1e-5f);
    EXPECT_NEAR(Position().y, 4.5f, 1e-5f);
}

TEST_F(BezierCurveMovementTest, ACreatedCopyStartsItsFlightFromTheBeginning) {
    LoadFlight(5).startMovement = true;
    Frames(8, 0.01f);
    // Eight ticks have brought the original to about t = 0.4. The copy takes over the running
    // switch but not that progress.
    GameObject& copy = engine.activeScene()->Instantiate(flight->gameObject(), {0, 0, 0});
    EXPECT_EQ(copy.GetComponent<BezierCurveMovement>()->t, 0);
    EXPECT_TRUE(copy.GetComponent<BezierCurveMovement>()->startMovement);
}

struct FlightCase {
    const char* name;
    float speed;
    float frameTime;
    int ticks;        // the tick on which the flight ends
    bool landsOnEnd;  // false: the last step stops short of the end point
};
void PrintTo(const FlightCase& c, std::ostream* os) {
    *os << c.name;
}

class FlightCases : public BezierCurveMovementTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlightCases, EndOnTheirTickWhereTheLastStepPutTheItem) {
    const FlightCase& c = GetParam();
    LoadFlight(c.speed).startMovement = true;
    int ticks = 0;
    float lastT = 0;
    // The limit keeps a flight that does not end from hanging the test; the tick count then fails
    // instead.
    while (flight->startMovement && ticks < 1000) {
        // Read before the frame, because the tick places the item with this value and changes t
        // afterwards.
        lastT = flight->t;
        Frames(1, c.frameTime);
        ++ticks;
    }
    EXPECT_EQ(ticks, c.ticks);
    // Exactly 1 in each case, whether the steps overshot to 1.5 or stopped at 0.995.
    EXPECT_EQ(flight->t, 1);
    const Vector2 last = BezierCurveMovement::Bezier(lastT, kStart, kTop, kEnd);
    EXPECT_EQ(Position(), (Vector3{last.x, last.y, 0}));
    if (c.landsOnEnd) {
        EXPECT_NEAR(Position().x, kEnd.x, 1e-5f);
        EXPECT_NEAR(Position().y, kEnd.y, 1e-5f);
    } else {
        // At t = 0.995 the item lies near (3.98, 0.09), about 0.09 from the end point and well
        // over the threshold.
        EXPECT_GT(Vector2::Distance(Position().XY(), kEnd), 1e-3f);
    }
    Frames(3, c.frameTime);
    EXPECT_EQ(Position(), (Vector3{last.x, last.y, 0}));  // landed: it stays
}

INSTANTIATE_TEST_SUITE_P(Flight, FlightCases,
                         ::testing::Values(
                             // t grows by 0.05 a tick: the 21st tick reaches t = 1.
                             FlightCase{"DefaultSpeedHundredthSecond", 5, 0.01f, 21, true},
                             // The runner's frame time: t grows by 1/12.
                             FlightCase{"DefaultSpeedRunnerFrame", 5, 1.0f / 60.0f, 13, true},
                             // t runs 0, 0.199, ..., 0.995: past 0.99 but short of 1.
                             FlightCase{"LastProgressShortOfOne", 19.9f, 0.01f, 6, false},
                             // One step overshoots 1: the curve holds the item on its end point.
                             FlightCase{"OneLongStep", 150, 0.01f, 2, true}),
                         [](const ::testing::TestParamInfo<FlightCase>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
}  // namespace furrow
