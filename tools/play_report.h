// What the balance bot writes: the summary object it prints and the time series.
#pragma once

#include <ostream>

#include <nlohmann/json.hpp>

#include "tools/play_bot.h"

namespace Play {

// Milestones in seconds (null when never reached), counts, the runs with the
// upgrade that took the largest share of each run's spending, and the upgrades
// never bought.
nlohmann::ordered_json summary(const PlayOptions& options, const PlayResult& result);

// The largest share of one run's coins spent on a single upgrade, over all runs
// that bought anything.
double largest_share(const PlayResult& result);

// "time,coins,run_coins,cps,purchases,reshapes" and one line per sample.
void write_csv(std::ostream& out, const PlayResult& result);

}  // namespace Play
