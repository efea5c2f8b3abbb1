/*
 * Checks the arithmetic behind a running gold counter: sums that stop at the int limits, the value
 * shown at a given progress, and the test for the end of a count.
 */
#include "trade/GoldCount.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace furrow {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(GoldCountTest, SumsStayWithinThe32BitRange) {
    const struct {
        int gold;
        // Wider than the gold, so a change beyond the int range arrives whole and is clamped only
        // in the sum.
        int64_t change;
        int sum;
    } cases[] = {
        {100, 45, 145},
        {1000, -300, 700},
        {kMax - 10, 299700, kMax},
        {kMax, kMax, kMax},
        {kMin + 5, -10, kMin},
        {0, std::numeric_limits<int64_t>::max(), kMax},
        {0, std::numeric_limits<int64_t>::min(), kMin},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoldCount::Add(c.gold, c.change), c.sum) << c.gold << " " << c.change;
}

TEST(GoldCountTest, TheShownGoldMovesFromStartToEndAndStaysThere) {
    EXPECT_EQ(GoldCount::Shown(1000, 700, 0), 1000);
    // Halfway from 1000 to 700 is 1000 - 150 = 850; progress outside 0 to 1 is held at the nearer
    // end.
    EXPECT_EQ(GoldCount::Shown(1000, 700, 0.5f), 850);
    EXPECT_EQ(GoldCount::Shown(1000, 700, 1), 700);
    EXPECT_EQ(GoldCount::Shown(1000, 700, 7), 700);
    EXPECT_EQ(GoldCount::Shown(1000, 700, -1), 1000);
    EXPECT_EQ(GoldCount::Shown(kMax - 1000, kMax, 1), kMax) << "exact where a float would not be";
}

TEST(GoldCountTest, ACountEndsAtItsEndValueOrOnceItsProgressReachesOne) {
    EXPECT_FALSE(GoldCount::IsOver(100, 145, 122, 0.5f));
    EXPECT_TRUE(GoldCount::IsOver(100, 145, 145, 0.9f));
    EXPECT_FALSE(GoldCount::IsOver(1000, 700, 850, 0.5f));
    EXPECT_TRUE(GoldCount::IsOver(1000, 700, 700, 0.9f));
    // Above 2^24 a float cannot hold every integer, so the shown value may miss the end.
    EXPECT_TRUE(GoldCount::IsOver(16777217, 16777219, 16777216, 1.0f)) << "progress 1 ends it";
    EXPECT_TRUE(GoldCount::IsOver(5, 5, 5, 0));
    // A quarter second of a two-second count adds 0.125.
    EXPECT_FLOAT_EQ(GoldCount::Advance(0.5f, 0.25f, 2), 0.625f);
    EXPECT_FLOAT_EQ(GoldCount::Advance(0, 0.25f, 0), 1) << "a count without a length is over at once";
}

}  // namespace
}  // namespace furrow
