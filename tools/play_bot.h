// The balance bot: plays a whole game through the real controller, headless, and
// records its pacing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/play_shop.h"

namespace Play {

// Stepping away: after `play_minutes` of play the bot is gone for `away_hours`.
struct OfflinePlan {
    double play_minutes = 60;
    double away_hours = 8;
};

struct PlayOptions {
    double hours = 24;  // the longest game, time away included
    std::int64_t seed = 1;
    Strategy strategy = Strategy::Greedy;
    std::optional<OfflinePlan> offline;
    ReshapeRule reshape;
};

// One row of the time series.
struct Sample {
    double t = 0;  // seconds since the game began, time away included
    double coins = 0;
    double run_coins = 0;
    double cps = 0;  // coins per second as the HUD shows it
    std::int64_t purchases = 0;
    std::int64_t reshapes = 0;
};

// One run between reshapes.
struct RunRecord {
    double start = 0;
    double end = 0;
    double gems = 0;                      // gems its reshape gave; 0 for the run still going
    std::map<std::string, double> spent;  // coins by upgrade id
    double longest_gap = 0;               // seconds between two purchases
};

// Seconds since the game began when each milestone was reached.
struct Milestones {
    std::optional<double> first_purchase, minions_tab, pegs_tab, first_reshape_ready, vault;
};

struct PlayResult {
    Milestones at;
    double seconds = 0;         // bot time, away included
    double active_seconds = 0;  // time at the board
    double sim_seconds = 0;     // simulated seconds, game speed included
    std::int64_t shots = 0;
    std::int64_t purchases = 0;
    std::int64_t gem_purchases = 0;
    std::int64_t reshapes = 0;
    std::vector<RunRecord> runs;
    std::vector<double> reshape_times;
    std::vector<Sample> series;
    // Upgrades never bought before the game ended (at the vault if it opened).
    std::vector<std::string> never_bought;
    std::vector<std::string> gems_never_bought;
};

inline constexpr double FRAME_SECONDS = 1.0 / 20;  // the controller's largest frame
inline constexpr double SHOP_SECONDS = 1.0;        // how often the bot looks at the shop
inline constexpr double SAMPLE_SECONDS = 10;       // how often it writes a row

PlayResult play(const PlayOptions& options);

}  // namespace Play
