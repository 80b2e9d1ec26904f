// The short forms every amount, effect and time is shown in: "12.3K", "2.30",
// "5m 07s". Plain functions without state.
#pragma once

#include <string>

namespace Numbers {

// Three significant digits and a magnitude suffix ("", K, M, B, T, then "aa" … "dt"
// for each further power of 1000). NaN prints "0", infinities "∞" and "-∞".
std::string format_number(double n);

// v rounded half up to `digits` (≥ 0) decimal places, judged on the exact value of
// the stored double, always with exactly that many places; "-" only when the
// rounded value is not zero.
std::string to_fixed(double v, int digits);

// One or two units: "59s", "1m 00s", "1h 01m", "1d 1h". NaN, infinities and
// negative values count as 0.
std::string format_duration(double seconds);

}  // namespace Numbers
