/*
 * Copies the calendar between a plain struct and four keys of the settings store, using the
 * caller's values as the defaults when reading.
 */
#include "save/CalendarRecord.hpp"

namespace furrow {

// `scene` is a copy that doubles as the fallback: if only "CurrentDay" is stored, as 5, the result
// has day 5 and the scene's own total, year and season.
CalendarRecord::Calendar CalendarRecord::Read(const SettingsStore& store, Calendar scene) {
    scene.currentDay = store.GetInt(std::string(kCurrentDayKey), scene.currentDay);
    scene.totalDayCount = store.GetInt(std::string(kTotalDayCountKey), scene.totalDayCount);
    scene.currentYear = store.GetInt(std::string(kCurrentYearKey), scene.currentYear);
    scene.weatherLMS = store.GetString(std::string(kWeatherIndexKey), scene.weatherLMS);
    return scene;
}

void CalendarRecord::Write(SettingsStore& store, const Calendar& calendar) {
    store.SetInt(std::string(kCurrentDayKey), calendar.currentDay);
    store.SetInt(std::string(kTotalDayCountKey), calendar.totalDayCount);
    store.SetInt(std::string(kCurrentYearKey), calendar.currentYear);
    store.SetString(std::string(kWeatherIndexKey), calendar.weatherLMS);
}

}  // namespace furrow
