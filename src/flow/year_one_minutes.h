#pragma once

#include <chrono>

namespace tt {

// A wall-clock reading of the player's time zone, without the zone.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

inline constexpr LocalDateTime kYearOne{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

// The current date and time in the local time zone (the TZ variable, else the system's zone).
LocalDateTime LocalNow();

// Minutes from 0001-01-01 00:00 to `moment`, the unit the save file keeps times in.
double MinutesSinceYearOne(LocalDateTime moment);

// True for minutes that land within the years 1 to 9999.
bool IsCalendarMinutes(double minutes);
// 0001-01-01 00:00 plus `minutes`, to the nearest microsecond. Throws std::out_of_range
// unless IsCalendarMinutes(minutes).
LocalDateTime YearOnePlusMinutes(double minutes);

}  // namespace tt
