// The values the HUD shows, as the controller hands them over every frame: one
// record for the controller and the HUD alike, kept beside the other names they
// share, so both start from the same values.
#pragma once

#include <cstdint>
#include <limits>

#include "game/numbers.h"

struct HudFrame {
    double coins = 0;
    double cps = 0;
    double gems = 0;
    double pending_gems = 0;  // gems a reshape would bring now
    bool vault = false;
    std::int64_t combo = 0;  // the highest among the balls in play
    double board_mult = 1.0;
    std::int64_t speed = 1;
    std::int64_t max_speed = 1;
    bool sound = true;
    double reset_in = std::numeric_limits<double>::infinity();  // seconds to the next timed reset
    double reset_interval = 0;                                  // 0: no timed resets
    bool aim_blocked = false;                                   // aiming while a shot would be refused
    bool save_failed = false;                                   // saving has failed again and again
    Numbers::Notation notation = Numbers::Notation::Letters;    // how the amounts are written
    std::int64_t interface_size = 100;                          // per cent: the HUD grows with it
};
