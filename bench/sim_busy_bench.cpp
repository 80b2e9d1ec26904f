#include <cmath>

#include <benchmark/benchmark.h>

#include "game/sim.h"
#include "game/stats.h"
#include "tests/game/sim_flood.h"

namespace {

// Everything on the board at once: every special peg kind, the given power,
// eight minions dropping three balls each as often as they can, and full shots
// with mirror, multishot and refires.
Stats busiest(const char* power) {
    const Levels upgrades = {{"purple", 1},       {"green", 1},       {"powerSplit", 1},   {"powerFire", 1},
                             {"bomb", 1},         {"bombCount", 4},   {"bolt", 1},         {"boltCount", 4},
                             {"boltChain", 5},    {"magnet", 1},      {"magnetCount", 4},  {"bumper", 1},
                             {"bumperCount", 4},  {"portal", 1},      {"orangeCount", 10}, {"splitCount", 3},
                             {"fireTime", 8},     {"spookyCount", 3}, {"minion", 8},       {"minionMulti", 2},
                             {"minionSpeed", 40}, {"minionAim", 2},   {"ballCap", 5},      {"multishot", 2},
                             {"mirror", 1},       {"refire", 3},      {"reboundNet", 10},  {"densePegs", 10},
                             {"revive", 10},      {"afterglow", 5},   {"vanish", 2}};
    return Economy::compute_stats(upgrades, {}, power_from_name(power));
}

// One displayed frame at game speed 4 (four sixtieths of simulated time), firing
// whenever the launcher allows, after half a minute of play to fill the board.
void BM_BusiestFrameAtSpeed4(benchmark::State& state, const char* power) {
    constexpr double FRAME = 4.0 / 60;
    Sim sim(busiest(power), 3, 777);
    int frame = 0;
    const auto play_frame = [&] {
        sim.fire(std::sin(frame * 0.37) * 1.6);
        sim.step(FRAME);
        ++frame;
    };
    for (int i = 0; i < 450; ++i) play_frame();
    double balls = 0;
    for (auto _ : state) {
        play_frame();
        balls += static_cast<double>(sim.balls.size());
    }
    state.counters["balls"] = benchmark::Counter(balls, benchmark::Counter::kAvgIterations);
    state.SetLabel("target < 1.67 ms (10% of a 60 Hz frame)");
}

}  // namespace

BENCHMARK_CAPTURE(BM_BusiestFrameAtSpeed4, split, "split")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BusiestFrameAtSpeed4, fireball, "fireball")->Unit(benchmark::kMicrosecond);

namespace {

// The late-game flood (tests/game/sim_flood.h): 1,500 live balls, 165 pegs, twelve
// minions, fever, one frame at game speed 4.
void BM_FloodSimFrame(benchmark::State& state) {
    FloodSim flood;
    double balls = 0;
    for (auto _ : state) {
        flood.frame();
        balls += static_cast<double>(flood.sim.balls.size());
    }
    state.counters["balls"] = benchmark::Counter(balls, benchmark::Counter::kAvgIterations);
    state.counters["pegs"] = static_cast<double>(flood.sim.pegs.size());
    state.counters["minions"] = static_cast<double>(flood.sim.minions.size());
}
BENCHMARK(BM_FloodSimFrame)->Unit(benchmark::kMillisecond);

}  // namespace
