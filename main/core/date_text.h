// Wall-clock times as the player reads them.
#pragma once

#include <ctime>
#include <string>

// Whole seconds since the Unix epoch, held to the years 1970 to 9999: a save may
// hold any number as a time.
std::time_t epoch_seconds(double epoch_ms);
// The same time on the clock of Greenwich (for players the tests and tools make up).
std::tm utc_time(double epoch_ms);

// "14 Nov 2023 at 22:13": the day, the month's short name, the year and the time on
// a 24-hour clock.
std::string date_time_text(const std::tm& time);
