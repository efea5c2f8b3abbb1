// The names the shop and the selling crate show for an item's key.
#include "trade/DisplayName.hpp"

#include <gtest/gtest.h>

#include <string>

namespace furrow {
namespace {

TEST(DisplayName, EachCapitalStartsAWordAndEveryWordIsFollowedByASpace) {
    const struct {
        std::string key, shown;
    } kCases[] = {
        {"StoneAxe", "Stone Axe "},
        {"WormBait", "Worm Bait "},
        {"Corn", "Corn "},
        {"CopperOre", "Copper Ore "},
        {"", ""},
    };
    for (const auto& c : kCases) EXPECT_EQ(DisplayName::Of(c.key), c.shown) << c.key;
}

TEST(DisplayName, TheStartingHoeAndCanAreSpelledWoodenThoughTheirKeysAreNot) {
    EXPECT_EQ(DisplayName::Of("WoddenHoe"), "Wooden Hoe ");
    EXPECT_EQ(DisplayName::Of("WoddenCan"), "Wooden Can ");
}

}  // namespace
}  // namespace furrow
