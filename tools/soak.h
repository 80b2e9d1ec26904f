// The soak: the real controller plays for many hours of clock time, headless,
// buying whatever it can afford and reshaping every half hour, while its memory,
// its numbers and its saves are watched.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Soak {

struct Options {
    double hours = 100;
    std::int64_t seed = 1;
    std::string dir;  // where the saves go
};

// The watch at the end of one clock hour.
struct HourReport {
    int hour = 0;
    double rss_mb = 0;
    double sim_hours = 0;  // simulated time, game speed included
    double lifetime_coins = 0;
    std::int64_t prestiges = 0;
    std::int64_t purchases = 0;
    std::int64_t saves = 0;
};

struct Result {
    double rss_after_first_hour_mb = 0;  // 0 for a soak shorter than an hour
    double peak_rss_mb = 0;
    double sim_hours = 0;
    std::int64_t purchases = 0;
    std::int64_t saves = 0;
    std::int64_t save_mismatches = 0;
    std::optional<std::string> first_mismatch;
    // Where a number in the state, the stats or the simulation was NaN or infinite.
    std::optional<std::string> first_non_finite;
    double real_seconds = 0;
};

Result run(const Options& options, const std::function<void(const HourReport&)>& on_hour);

}  // namespace Soak
