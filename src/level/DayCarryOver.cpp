/*
 * Copies the calendar and the player's values from the live objects to the store, and back again
 * after a reload. The calendar passes through one record, whose fields are filled in the same
 * order in both directions. Restore does not read the penalty back.
 */
#include "level/DayCarryOver.hpp"

#include "level/LevelManagerScript.hpp"
#include "player/PlayerScript.hpp"
#include "save/CalendarRecord.hpp"
#include "save/PlayerRecord.hpp"

namespace furrow {

void DayCarryOver::Keep(SettingsStore& store, const LevelManagerScript& lms, const PlayerScript* player) {
    CalendarRecord::Write(store, {lms.currentDay, lms.totalDayCount, lms.currentYear, lms.weatherLMS});
    if (!player) return;
    PlayerRecord::WriteGold(store, player->playerTotalGold);
    PlayerRecord::WritePenalty(store, player->shouldPlaceSleepPenalty);
}

void DayCarryOver::Restore(const SettingsStore& store, LevelManagerScript& lms, PlayerScript* player) {
    // The level's present values serve as fallbacks, so the assignments below need no checks.
    const CalendarRecord::Calendar calendar =
        CalendarRecord::Read(store, {lms.currentDay, lms.totalDayCount, lms.currentYear, lms.weatherLMS});
    lms.currentDay = calendar.currentDay;
    lms.totalDayCount = calendar.totalDayCount;
    lms.currentYear = calendar.currentYear;
    lms.weatherLMS = calendar.weatherLMS;
    if (player) player->playerTotalGold = PlayerRecord::ReadGold(store, player->playerTotalGold);
}

}  // namespace furrow
