// The simulation's private state that its tests set up or inspect: the reset
// countdown, the board multiplier, the minions' aim marks and the generator.
#pragma once

#include "game/sim.h"

struct SimTestAccess {
    static double& reset_timer(Sim& sim) { return sim._reset_timer; }
    static double& board_mult(Sim& sim) { return sim._board_mult; }
    static IdSet& aimed(Sim& sim) { return sim._aimed; }
    // A copy, so a test can draw what the simulation will draw next.
    static Rng rng(const Sim& sim) { return sim._rng; }
};
