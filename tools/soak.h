// The soak: the real controller plays for many hours of clock time, headless,
// buying what the balance bot's greedy choice wants, firing twice a second and
// reshaping every half hour, while its memory, its numbers and its saves are watched.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Soak {

struct Options {
    double hours = 100;
    std::int64_t seed = 1;
    std::string dir;             // where the saves go
    double report_minutes = 60;  // clock minutes between two reports
};

// What the watch has seen so far; handed over at every report and
// returned at the end, so a soak cut short still says how it went.
struct Result {
    double hours = 0;      // clock hours played
    double sim_hours = 0;  // simulated time, game speed included
    double real_seconds = 0;
    double rss_mb = 0;
    double rss_after_first_hour_mb = 0;  // 0 until the first hour is over
    // The highest resident set seen at the minute checks after the first hour.
    double peak_rss_after_first_hour_mb = 0;
    double peak_rss_mb = 0;  // the process's peak, the first hour included
    double lifetime_coins = 0;
    std::int64_t prestiges = 0;
    std::size_t balls = 0;       // on the board at the last check
    std::size_t most_balls = 0;  // the most seen at a check
    std::int64_t purchases = 0;
    std::int64_t saves = 0;
    std::int64_t save_mismatches = 0;
    std::optional<std::string> first_mismatch;  // the state that did not load back equal
    // Where a number in the state, the stats or the simulation was NaN or infinite.
    std::optional<std::string> first_non_finite;
};

Result run(const Options& options, const std::function<void(const Result&)>& on_report);

}  // namespace Soak
