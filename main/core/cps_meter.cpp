/*
 * Gathers credited coins in two running sums; each sample() moves them into sliding windows and
 * stores the means, so the getters compute nothing.
 */
#include "main/core/cps_meter.h"

#include <numeric>

#include "game/capped_sum.h"

void CpsMeter::add(double coins, bool from_minion) {
    _earned_this_second = capped_sum(_earned_this_second, coins);
    if (from_minion) _idle_earned_this_second = capped_sum(_idle_earned_this_second, coins);
}

void CpsMeter::sample() {
    _total = _push_sample(_window, _earned_this_second);
    _idle = _push_sample(_idle_window, _idle_earned_this_second);
    _earned_this_second = 0;
    _idle_earned_this_second = 0;
}

void CpsMeter::reset() { *this = CpsMeter{}; }

double CpsMeter::_push_sample(std::deque<double>& window, double v) {
    window.push_back(v);
    if (window.size() > CPS_SAMPLES) window.pop_front();
    // Divides by the samples present: after 10 and 20 the mean is 15. The push above keeps the
    // size from being 0.
    return std::accumulate(window.begin(), window.end(), 0.0, capped_sum) / static_cast<double>(window.size());
}
