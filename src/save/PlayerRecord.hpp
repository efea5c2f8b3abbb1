#pragma once
// The player's single stored values: "PlayerTotalGold", the sleep penalty flag "PlacePlayerPenalty"
// (1 when the day that ended last was spent outside the house) and "TotalItemsSold", the journal names
// of every kind sold so far joined by ";", carried from day to day unchanged.
#include <string>
#include <string_view>

#include "platform/SettingsStore.hpp"

namespace furrow {

class PlayerRecord {
public:
    static constexpr std::string_view kGoldKey = "PlayerTotalGold";
    static constexpr std::string_view kPenaltyKey = "PlacePlayerPenalty";
    static constexpr std::string_view kSoldItemsKey = "TotalItemsSold";

    // The stored gold, or the scene's when none (or text) is stored.
    static int ReadGold(const SettingsStore& store, int sceneGold);
    static void WriteGold(SettingsStore& store, int gold);
    // True only for a stored integer above 0.
    static bool ReadPenalty(const SettingsStore& store);
    static void WritePenalty(SettingsStore& store, bool sleptOutside);
    // The stored journal, or the scene's when none (or a number) is stored.
    static std::string ReadSoldItems(const SettingsStore& store, const std::string& sceneSoldItems);
    static void WriteSoldItems(SettingsStore& store, const std::string& soldItems);
};

}  // namespace furrow
