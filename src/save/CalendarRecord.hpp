#pragma once
// The calendar of the day that ended last, as four stored values: "CurrentDay", "TotalDayCount" and
// "CurrentYear" as integers and "WeatherIndex" as the season's name (a name, despite the key). The time
// of day is never kept: every day starts at the scene's clock.
#include <string>
#include <string_view>

#include "platform/SettingsStore.hpp"

namespace furrow {

class CalendarRecord {
public:
    static constexpr std::string_view kCurrentDayKey = "CurrentDay";
    static constexpr std::string_view kTotalDayCountKey = "TotalDayCount";
    static constexpr std::string_view kCurrentYearKey = "CurrentYear";
    static constexpr std::string_view kWeatherIndexKey = "WeatherIndex";

    struct Calendar {
        int currentDay = 0;
        int totalDayCount = 0;
        int currentYear = 0;
        std::string weatherLMS;  // the season's name
        friend bool operator==(const Calendar&, const Calendar&) = default;
    };

    // Each value the store holds replaces the scene's; a missing key, or one holding the other kind of
    // value, keeps the scene's.
    static Calendar Read(const SettingsStore& store, Calendar scene);
    static void Write(SettingsStore& store, const Calendar& calendar);
};

}  // namespace furrow
