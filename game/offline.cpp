#include <algorithm>
#include <cmath>

#include "game/save.h"

namespace Save {

namespace {

double number_or_nan(const GameState& state, const char* key) {
    if (!state.is_object()) return NAN;
    const auto it = state.find(key);
    return it != state.end() && it->is_number() ? it->get<double>() : NAN;
}

}  // namespace

OfflineEarnings compute_offline(const GameState& state, double now, const Stats& stats) {
    const double elapsed = (now - number_or_nan(state, "lastSeen")) / 1000;
    // A clock that went backwards and a "lastSeen" that is not a number both land here.
    if (!(elapsed > OFFLINE_MIN_SECONDS)) return {};
    const double seconds = std::min(elapsed, stats.offline_cap_seconds);
    const double coins = seconds * number_or_nan(state, "cps") * stats.offline_rate;
    return {seconds, coins > 0 ? coins : 0};
}

}  // namespace Save
