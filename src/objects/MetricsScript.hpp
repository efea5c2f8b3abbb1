#pragma once
// The tools' strengths and what they mean for trees and rocks: how many hits a tree of each growth
// stage and a rock of each grade takes from a tool of each strength, and how much wood a felled tree
// drops. It sits on the player's object; trees and rocks find it there. The tables are the game's
// balance and never change while it runs.
#include <array>
#include <string>

#include "platform/Component.hpp"

namespace furrow {

class MetricsScript : public ComponentOf<MetricsScript> {
public:
    static constexpr std::string_view kClassName = "MetricsScript";
    static constexpr int kStrengths = 5;  // 0 for anything that is not a stone, copper, silver or gold tool
    static constexpr int kTreeStages = 6;
    static constexpr int kRockGrades = 4;
    // A number of hits above this means the tool never fells or breaks that thing.
    static constexpr int kNeverBreaks = 4999;

    using TreeTable = std::array<std::array<int, kTreeStages>, kStrengths>;
    using RockTable = std::array<std::array<int, kRockGrades>, kStrengths>;

    // Hits a tree takes, by tool strength (rows) and growth stage (columns).
    static constexpr TreeTable axeStrengthMatrix{{
        {1, 1, 2, 3, 6, 12},
        {1, 1, 2, 2, 5, 10},
        {1, 1, 2, 2, 4, 8},
        {1, 1, 1, 1, 2, 4},
        {1, 1, 1, 1, 2, 2},
    }};
    // The wood a felled tree drops by growth stage: from row 0 (included) to row 1 (excluded); equal
    // bounds drop exactly that many.
    static constexpr std::array<std::array<int, kTreeStages>, 2> woodItemPickupDrop{{
        {0, 1, 2, 4, 6, 10},
        {0, 1, 4, 6, 9, 15},
    }};
    // Hits a rock takes, by tool strength (rows) and rock grade (columns).
    static constexpr RockTable rockNormalStrengthMatrix{{
        {3, 10, 15, 20},
        {2, 8, 10, 15},
        {1, 2, 8, 10},
        {1, 1, 2, 5},
        {1, 1, 1, 2},
    }};
    static constexpr RockTable rockHardStrengthMatrix{{
        {8, 13, 18, 25},
        {5, 8, 10, 18},
        {3, 5, 8, 15},
        {3, 3, 5, 10},
        {3, 3, 3, 5},
    }};

    // 1 to 4 for the stone, copper, silver and gold tools (axe, can, pick, hoe, rod), by exact name;
    // 0 for every other name, the empty one included.
    static int GetToolStrength(const std::string& toolName);
    // The hits a tree of `stage` takes from a tool of `strength`; a value out of the tables' range
    // counts as the nearest one, so a bad stage or strength never reads past them.
    static int TreeHitsNeeded(int strength, int stage);
    static int RockHitsNeeded(bool isHardType, int strength, int grade);
};

}  // namespace furrow
