// The short forms every amount, effect and time is shown in: "12.3K", "2.30",
// "5m 07s". Plain functions without state.
#pragma once

#include <string>
#include <string_view>

namespace Numbers {

// How amounts from 1000 up are written: "12.3K" (the default), "1.23e4" or "12.3e3".
// Below 1000 every notation writes the plain whole number, so counts, levels and
// small prices read the same whichever the player picked.
enum class Notation { Letters, Scientific, Engineering };

// Three significant digits and a magnitude suffix ("", K, M, B, T, then "aa" … "dt"
// for each further power of 1000). NaN prints "0", infinities "∞" and "-∞".
std::string format_number(double n);
// The same amount in `notation`: Letters is format_number's short form; Scientific
// has one digit before the point ("1.23e15"), Engineering a power of 1000 as its
// exponent ("12.3e15"). Both keep three significant digits, trimmed like the letters
// ("1e6", "1.5e9"); NaN, infinities and negatives as in format_number.
std::string format_number(double n, Notation notation);

// A coin gain as a floating text shows it: below one coin up to two decimals
// ("0.4", "0.05"), so a fraction of a coin never reads as nothing; from one coin
// up, negative or not a number, format_number's short form.
std::string format_gain(double n, Notation notation = Notation::Letters);

// A count and its noun, the singular only where the count as written reads "1":
// counted("1", "gem") is "1 gem", counted("12.3K", "gem") "12.3K gems",
// counted("2", "re-entry", "re-entries") "2 re-entries". `number` is the count
// already written in whatever form its text uses.
std::string counted(const std::string& number, std::string_view one, std::string_view many = {});

// v rounded half up to `digits` (≥ 0) decimal places, judged on the exact value of
// the stored double, always with exactly that many places; "-" only when the
// rounded value is not zero.
std::string to_fixed(double v, int digits);

// One or two units: "59s", "1m 00s", "1h 01m", "1d 1h". NaN, infinities and
// negative values count as 0.
std::string format_duration(double seconds);

}  // namespace Numbers
