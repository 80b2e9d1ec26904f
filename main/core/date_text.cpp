/*
 * Turns millisecond times into clamped whole seconds, a UTC calendar time and a short English
 * text.
 */
#include "main/core/date_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::time_t epoch_seconds(double epoch_ms) {
    constexpr double LAST = 253402300799;  // 31 Dec 9999, 23:59:59
    const double seconds = std::floor(epoch_ms / 1000);
    // NaN is caught first because clamp would let it through and casting it to an integer is
    // undefined. Infinities go to the nearer end.
    return static_cast<std::time_t>(std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, LAST));
}

std::tm utc_time(double epoch_ms) {
    const std::time_t seconds = epoch_seconds(epoch_ms);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return utc;
}

std::string date_time_text(const std::tm& time) {
    static const char* const MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A month outside 0..11 takes the nearest name instead of reading past the array.
    const char* month = MONTHS[std::clamp(time.tm_mon, 0, 11)];
    char text[64];
    std::snprintf(text, sizeof text, "%d %s %d at %02d:%02d", time.tm_mday, month, time.tm_year + 1900, time.tm_hour,
                  time.tm_min);
    return text;
}
