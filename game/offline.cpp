#include <algorithm>

#include "game/save.h"

namespace Save {

OfflineEarnings compute_offline(const GameState& state, double now, const Stats& stats) {
    const double elapsed = (now - state.last_seen) / 1000;
    // A clock that went backwards lands here, and so does any NaN.
    if (!(elapsed > OFFLINE_MIN_SECONDS)) return {};
    const double seconds = std::min(elapsed, stats.offline_cap_seconds);
    const double coins = seconds * state.cps * stats.offline_rate;
    return {seconds, coins > 0 ? coins : 0};
}

}  // namespace Save
