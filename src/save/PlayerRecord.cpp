/*
 * Passes three separate player values to and from the settings store it is given, each under its
 * own key, keeping no state between calls.
 */
#include "save/PlayerRecord.hpp"

namespace furrow {

int PlayerRecord::ReadGold(const SettingsStore& store, int sceneGold) {
    return store.GetInt(std::string(kGoldKey), sceneGold);
}

void PlayerRecord::WriteGold(SettingsStore& store, int gold) {
    store.SetInt(std::string(kGoldKey), gold);
}

bool PlayerRecord::ReadPenalty(const SettingsStore& store) {
    // The default of 0 makes a missing flag mean no penalty. The 1 that WritePenalty stores reads
    // as true, and so would 2, while -1 does not.
    return store.GetInt(std::string(kPenaltyKey), 0) > 0;
}

void PlayerRecord::WritePenalty(SettingsStore& store, bool sleptOutside) {
    store.SetInt(std::string(kPenaltyKey), sleptOutside ? 1 : 0);
}

std::string PlayerRecord::ReadSoldItems(const SettingsStore& store, const std::string& sceneSoldItems) {
    return store.GetString(std::string(kSoldItemsKey), sceneSoldItems);
}

void PlayerRecord::WriteSoldItems(SettingsStore& store, const std::string& soldItems) {
    store.SetString(std::string(kSoldItemsKey), soldItems);
}

}  // namespace furrow
