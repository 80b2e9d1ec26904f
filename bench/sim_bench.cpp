// One simulation sub-step on a full 165-peg board with magnets, bombs, bolts and
// bumpers, at several counts of live balls.
#include <benchmark/benchmark.h>

#include <cmath>

#include "game/sim.h"
#include "tests/game/sim_test_support.h"

namespace {

Stats busy_board() {
    Stats s = crowded_stats();
    s.magnet_count = 4;
    s.peg_hp = 1'000'000;  // the board stays as it is: no clears, no resets
    s.reset_interval = 1e9;
    s.max_concurrent_balls = 1'000'000;
    return s;
}

void BM_SimSubstep(benchmark::State& state) {
    const auto want = static_cast<std::size_t>(state.range(0));
    Stats s = busy_board();
    Sim sim(s, 0, 12345);
    std::int64_t shots = 0;
    // Tops the board up to `want` balls with a fan at a varying angle.
    auto refill = [&] {
        s.balls_per_shot = static_cast<std::int64_t>(want - sim.balls.size());
        sim.set_stats(s);
        sim.fire(std::sin(static_cast<double>(++shots)));
    };
    refill();
    for (int i = 0; i < 240; ++i) {  // spread the balls over the board
        sim.step(Sim::SUBSTEP);
        if (sim.balls.size() < want) refill();
    }
    for (auto _ : state) {
        sim.step(Sim::SUBSTEP);
        if (sim.balls.size() < want) {
            state.PauseTiming();
            refill();
            state.ResumeTiming();
        }
    }
    state.counters["balls"] = static_cast<double>(sim.balls.size());
}
BENCHMARK(BM_SimSubstep)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_SimPreview(benchmark::State& state) {
    Sim sim(busy_board(), 0, 12345);
    std::vector<Point> points;
    double angle = -1.5;
    for (auto _ : state) {
        sim.preview_path(angle, points);
        benchmark::DoNotOptimize(points.data());
        angle = angle > 1.5 ? -1.5 : angle + 0.01;
    }
}
BENCHMARK(BM_SimPreview)->Unit(benchmark::kMicrosecond);

}  // namespace
