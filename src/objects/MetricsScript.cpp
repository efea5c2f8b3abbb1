/*
 * Turns a tool's name into a strength and reads the hits needed from the header's tables; the
 * functions are static and keep no state between calls.
 */
#include "objects/MetricsScript.hpp"

#include <algorithm>
#include <string_view>

namespace furrow {

namespace {

constexpr std::array<std::string_view, 4> kTiers = {"Stone", "Copper", "Silver", "Gold"};
constexpr std::array<std::string_view, 5> kTools = {"Axe", "Can", "Pick", "Hoe", "Rod"};

size_t Clamped(int index, size_t size) {
    // Clamped as an int before the cast, so -1 becomes 0 rather than a huge index; 9 in a row of 6
    // becomes 5.
    return size_t(std::clamp(index, 0, int(size) - 1));
}

}  // namespace

int MetricsScript::GetToolStrength(const std::string& toolName) {
    for (size_t tier = 0; tier < kTiers.size(); ++tier) {
        const std::string_view name = toolName;
        if (!name.starts_with(kTiers[tier])) continue;
        // "CopperAxe" leaves "Axe" and gives 2; "Copper" alone leaves nothing and ends at 0.
        const std::string_view tool = name.substr(kTiers[tier].size());
        if (std::find(kTools.begin(), kTools.end(), tool) != kTools.end()) return int(tier) + 1;
    }
    return 0;
}

int MetricsScript::TreeHitsNeeded(int strength, int stage) {
    return axeStrengthMatrix[Clamped(strength, kStrengths)][Clamped(stage, kTreeStages)];
}

int MetricsScript::RockHitsNeeded(bool isHardType, int strength, int grade) {
    const RockTable& table = isHardType ? rockHardStrengthMatrix : rockNormalStrengthMatrix;
    return table[Clamped(strength, kStrengths)][Clamped(grade, kRockGrades)];
}

}  // namespace furrow
