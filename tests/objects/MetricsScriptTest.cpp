/*
 * Calls the static lookups of MetricsScript directly, without a scene: a tool name gives a
 * strength, and a hardness or stage with a strength and grade gives a number of hits. The expected
 * values are written out by hand.
 */
#include "objects/MetricsScript.hpp"

#include <gtest/gtest.h>

namespace furrow {
namespace {

TEST(MetricsScriptTest, ToolStrengthComesFromTheTierOfATierdToolByItsExactName) {
    // Names match whole and by case: "GoldAxe" gives 4, while "goldAxe", "GoldAxe " with its
    // trailing space and "Gold" give 0.
    const std::pair<const char*, int> cases[] = {
        {"StoneAxe", 1},  {"StoneCan", 1},  {"StonePick", 1},  {"StoneHoe", 1},  {"StoneRod", 1},
        {"CopperAxe", 2}, {"CopperRod", 2}, {"SilverPick", 3}, {"SilverHoe", 3}, {"GoldAxe", 4},
        {"GoldCan", 4},   {"WoddenHoe", 0}, {"WoddenCan", 0},  {"", 0},          {"goldAxe", 0},
        {"GoldAxe ", 0},  {"Gold", 0},      {"GoldSword", 0},  {"StoneAxeX", 0}, {"Wood", 0},
    };
    for (const auto& [name, strength] : cases)
        EXPECT_EQ(MetricsScript::GetToolStrength(name), strength) << name;
}

TEST(MetricsScriptTest, RockHitsByHardnessStrengthAndGrade) {
    EXPECT_EQ(MetricsScript::RockHitsNeeded(false, 0, 0), 3);
    EXPECT_EQ(MetricsScript::RockHitsNeeded(false, 1, 0), 2);
    EXPECT_EQ(MetricsScript::RockHitsNeeded(false, 2, 0), 1);
    const int hardGold[] = {25, 18, 15, 10, 5};
    for (int strength = 0; strength < 5; ++strength)
        EXPECT_EQ(MetricsScript::RockHitsNeeded(true, strength, 3), hardGold[strength]) << strength;
}

TEST(MetricsScriptTest, AStageStrengthOrGradeOutsideTheTablesReadsTheNearestEntry) {
    EXPECT_EQ(MetricsScript::TreeHitsNeeded(-3, 9), 12);
    EXPECT_EQ(MetricsScript::TreeHitsNeeded(7, -1), 1);
    // Strength 9 and grade 9 give 5, the figure for strength 4 and grade 3 in hardGold above.
    EXPECT_EQ(MetricsScript::RockHitsNeeded(true, 9, 9), 5);
}

}  // namespace
}  // namespace furrow
