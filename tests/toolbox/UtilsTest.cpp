/*
 * Checks the small maths helpers of the toolbox and the distance estimates used by the route
 * search. Sign and the distances run from tables of cases, while the direction tables are pinned
 * by position because the order of neighbours, and with it the choice between ties, follows from
 * them. The random helper is checked for its range and its mean.
 */
#include "toolbox/Utils.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Random.hpp"
#include "toolbox/Heuristic.hpp"

namespace furrow::Toolbox {
namespace {

struct SignCase {
    float value, sign;
};

class UtilsSign : public testing::TestWithParam<SignCase> {};

// Both functions must draw the line at the same place: IsZero holds exactly where Sign gives 0.
TEST_P(UtilsSign, IsZeroWithinEpsilonElseTheSide) {
    EXPECT_EQ(Utils::Sign(GetParam().value), GetParam().sign) << GetParam().value;
    EXPECT_EQ(Utils::IsZero(GetParam().value), GetParam().sign == 0) << GetParam().value;
}

// The zero band excludes its limits: half of Epsilon is zero, but Epsilon itself already has a
// sign.
INSTANTIATE_TEST_SUITE_P(UtilsTest, UtilsSign,
                         testing::Values(SignCase{Utils::Epsilon / 2, 0}, SignCase{-Utils::Epsilon / 2, 0},
                                         SignCase{0, 0}, SignCase{-0.5f, -1}, SignCase{0.5f, 1},
                                         SignCase{Utils::Epsilon, 1}, SignCase{-Utils::Epsilon, -1}));

TEST(UtilsTest, DirectionTablesInTheirFixedOrder) {
    EXPECT_EQ(Utils::FourDirections[1], (Cell{0, -1, 0}));
    EXPECT_EQ(Utils::FourDirections[3], (Cell{0, 1, 0}));
    EXPECT_EQ(Utils::DiagonalDirections[0], (Cell{1, -1, 0}));
    EXPECT_EQ(Utils::DiagonalDirections[2], (Cell{-1, 1, 0}));
    // Clockwise from +x with y up: every step turns the same way.
    for (size_t i = 0; i < 8; ++i) {
        // The remainder pairs the last direction with the first, so the full circle is covered. A
        // negative cross product is a clockwise turn: from (1,0) to (1,-1) it is 1 * -1 - 0 * 1 =
        // -1.
        const Cell a = Utils::EightDirections[i], b = Utils::EightDirections[(i + 1) % 8];
        EXPECT_LT(a.x * b.y - a.y * b.x, 0) << i;
    }
}

TEST(UtilsTest, AnglesAndVectorsRoundTrip) {
    EXPECT_FLOAT_EQ(Utils::VectorToAngle({0, 2}), float(M_PI / 2));
    EXPECT_FLOAT_EQ(Utils::VectorToAngle({-1, 0}), float(M_PI));
    // The length is lost on the way: (3,-4) has length 5 and comes back as the unit vector (0.6,
    // -0.8).
    const Vector2 v = Utils::AngleToVector(Utils::VectorToAngle({3, -4}));
    EXPECT_NEAR(v.x, 0.6f, 1e-6f);
    EXPECT_NEAR(v.y, -0.8f, 1e-6f);
}

TEST(UtilsTest, RandomBinomialStaysInRangeAndCentres) {
    // The fixed seed gives the same draws on every run, so the bound on the mean cannot fail by
    // chance.
    Random random(3);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float r = Utils::RandomBinomial(random);
        ASSERT_GE(r, -1.0f);
        ASSERT_LE(r, 1.0f);
        sum += r;
    }
    EXPECT_NEAR(sum / 10000, 0.0, 0.02);
}

struct DistanceCase {
    Cell a, b;
    float manhattan, diagonal, euclidean;
};

class HeuristicDistance : public testing::TestWithParam<DistanceCase> {};

TEST_P(HeuristicDistance, GivesTheTableValue) {
    const DistanceCase& c = GetParam();
    EXPECT_FLOAT_EQ(Heuristic::ManhattanDist(c.a, c.b), c.manhattan);
    EXPECT_FLOAT_EQ(Heuristic::DiagonalDist(c.a, c.b), c.diagonal);
    EXPECT_FLOAT_EQ(Heuristic::EuclideanDist(c.a, c.b), c.euclidean);
}

// For (3,-4) the sides add up to 7. The diagonal distance takes 3 diagonal steps and 1 straight
// one, about 5.24, and the straight line is 5.
INSTANTIATE_TEST_SUITE_P(HeuristicTest, HeuristicDistance,
                         testing::Values(DistanceCase{{0, 0, 0}, {0, 0, 0}, 0, 0, 0},
                                         DistanceCase{{0, 0, 0}, {3, 0, 0}, 3, 3, 3},
                                         DistanceCase{{1, 1, 0}, {0, 0, 0}, 2, 1.4142135f, 1.4142135f},
                                         DistanceCase{{0, 0, 0}, {3, -4, 0}, 7, 1 + 3 * 1.4142135f, 5},
                                         // z counts only for the straight-line distance.
                                         DistanceCase{{0, 0, 0}, {0, 0, 2}, 0, 0, 2}));

TEST(HeuristicTest, DiagonalConstantIsTheFloatSquareRootOfTwo) {
    // Compared exactly, since even the last bit of the constant has to match.
    EXPECT_EQ(Heuristic::D2, std::sqrt(2.0f));
    EXPECT_EQ(Heuristic::D, 1.0f);
}

}  // namespace
}  // namespace furrow::Toolbox
