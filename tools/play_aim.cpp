#include "tools/play_aim.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Play {

int Aim::_pegs_touched(const Sim& sim, double angle) {
    sim.preview_path(angle, _path);
    const double ball_r = static_cast<double>(sim.stats.ball_radius);
    int count = 0;
    for (const Peg& peg : sim.pegs) {
        if (peg.lit || peg.removed) continue;
        const double reach = (peg.r + ball_r) * (peg.r + ball_r);
        for (const Point& p : _path) {
            const double dx = p.x - peg.x, dy = p.y - peg.y;
            if (dx * dx + dy * dy <= reach) {
                ++count;
                break;
            }
        }
    }
    return count;
}

double Aim::pick(const Sim& sim, bool last_hit) {
    std::vector<double> candidates;
    // An angle whose shot hit nothing threads a gap; it is dropped.
    if (last_hit) candidates = {_last, _last - NUDGE, _last + NUDGE};
    for (int i = 0; i < RANDOM_CANDIDATES; ++i) candidates.push_back((_rng.next() * 2 - 1) * SPREAD);
    double best = candidates.front();
    int best_count = -1;
    for (double angle : candidates) {
        angle = std::clamp(angle, -Sim::MAX_AIM_ANGLE, Sim::MAX_AIM_ANGLE);
        const int count = _pegs_touched(sim, angle);
        // Of equally good angles the one nearer straight down wins: it falls through the
        // middle of the board.
        if (count > best_count || (count == best_count && std::abs(angle) < std::abs(best))) {
            best = angle;
            best_count = count;
        }
    }
    _last = best;
    return best;
}

}  // namespace Play
