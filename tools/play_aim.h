// How the balance bot aims: of a few candidate angles, one whose predicted path
// meets a peg that still pays, of equals the nearest straight down. The last angle
// stays a candidate, nudged both ways, while its shots keep hitting pegs.
#pragma once

#include <vector>

#include "game/entities.h"
#include "game/rng.h"
#include "game/sim.h"

namespace Play {

class Aim {
public:
    explicit Aim(std::int64_t seed) : _rng(seed) {}

    // `last_hit`: the previous shot hit at least one peg.
    double pick(const Sim& sim, bool last_hit);

    static constexpr int RANDOM_CANDIDATES = 3;
    static constexpr double NUDGE = 3.0 * Sim::DEG;
    // Random candidates stay where a shot still falls among the pegs.
    static constexpr double SPREAD = 60.0 * Sim::DEG;

private:
    // Active pegs within reach of the predicted path (which ends at its first contact).
    int _pegs_touched(const Sim& sim, double angle);

    Rng _rng;
    double _last = 0;
    std::vector<Point> _path;  // reused for every preview
};

}  // namespace Play
