// The late game's flood, built straight on a simulation: a full board with every
// special peg, the split power on its green peg, revive, twelve minions dropping
// four balls at a time, fever throughout, and the launcher topping the board up to
// 1,500 live balls whenever it holds fewer. One frame is four sixtieths of a second
// of simulated time, as at game speed 4.
#pragma once

#include <cmath>

#include "game/sim.h"
#include "game/stats.h"

struct FloodSim {
    static constexpr std::size_t BALLS = 1500;
    static constexpr double FRAME = 4.0 / 60;

    static Stats flood_stats() {
        const Levels upgrades = {{"purple", 1},     {"green", 1},        {"powerSplit", 1},   {"bomb", 1},
                                 {"bombCount", 4},  {"bolt", 1},         {"boltCount", 4},    {"boltChain", 5},
                                 {"magnet", 1},     {"magnetCount", 4},  {"bumper", 1},       {"bumperCount", 4},
                                 {"portal", 1},     {"orangeCount", 10}, {"splitCount", 6},   {"sturdy", 1},
                                 {"minion", 12},    {"minionMulti", 3},  {"minionSpeed", 40}, {"minionAim", 2},
                                 {"multishot", 24}, {"mirror", 1},       {"refire", 3},       {"reboundNet", 10},
                                 {"densePegs", 13}, {"revive", 10},      {"afterglow", 5},    {"vanish", 2}};
        Stats s = Economy::compute_stats(upgrades, {}, PowerId::Split);
        s.max_concurrent_balls = 1'000'000;  // the top-up below decides when to fire
        return s;
    }

    Sim sim{flood_stats(), 5, 4242};
    int frames = 0;

    // Half a minute of play fills the board.
    explicit FloodSim(int warm_frames = 450) {
        for (int i = 0; i < warm_frames; ++i) frame();
    }

    void frame() {
        sim.fever_until = sim.time + 10.0;
        if (sim.balls.size() < BALLS) sim.fire(std::sin(frames * 0.37) * 1.6);
        sim.step(FRAME);
        ++frames;
    }
};
