// One frame of the board view on a busy board: 165 pegs of every kind (some lit,
// some with hit points left, some flashing), 60 balls with full trails (a few of
// them fireballs, some dropped by minions) and 8 minions, during fever and a
// relight wave, drawn through the offscreen canvas. The "with sim" variant also
// steps the simulation one display frame, as the game does. Target < 3 ms.
//
// The offscreen canvas rasterises with SDL's software renderer, which a real frame
// leaves to the graphics card; argument 0 counts only the view's own work and the
// canvas's geometry and batching (the batches are not sent), argument 1 sends them
// to the software renderer as well.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/sim.h"
#include "platform/canvas_impl.h"
#include "platform/offscreen.h"
#include "render/board_view.h"
#include "tests/game/sim_flood.h"

namespace {

constexpr std::size_t BALLS = 60;

Stats busy_stats() {
    Stats s;
    s.peg_target = 165;
    s.peg_hp = 2;
    s.orange_count = 20;
    s.purple_unlocked = true;
    s.green_unlocked = true;
    s.bomb_count = 6;
    s.bolt_count = 6;
    s.magnet_count = 3;
    s.bumper_count = 6;
    s.portal_unlocked = true;
    s.max_concurrent_balls = static_cast<std::int64_t>(BALLS);
    s.minion_count = 8;
    return s;
}

// Fires until the board holds its 60 balls, marking a few as fireballs.
void fill_balls(Sim& sim) {
    for (int i = 0; sim.balls.size() < BALLS && i < 200; ++i) {
        sim.fire(-1.2 + 0.04 * static_cast<double>(i % 60));
    }
    for (std::size_t i = 0; i < sim.balls.size(); i += 10) sim.balls[i]->fireball_until = sim.time + 100;
}

struct BusyBoard {
    Sim sim{busy_stats(), 0, 1};
    std::unique_ptr<BoardView> view = make_board_view();
    bool rasterise;
    platform::OffscreenCanvas off;

    explicit BusyBoard(bool rasterise_) : rasterise(rasterise_), off(900, 720) {
        off.canvas().impl().submit = rasterise;
        for (std::size_t i = 0; i < sim.pegs.size(); ++i) {
            Peg& p = sim.pegs[i];
            if (i % 7 == 0) p.lit = true;
            if (i % 5 == 0) p.hit_flash = 0.6;
        }
        fill_balls(sim);
        for (int i = 0; i < 20; ++i) sim.step(1.0 / 60);  // trails fill up
        fill_balls(sim);
        sim.fever_until = sim.time + 1e9;
        view->sim = &sim;
        view->aim_angle = 0.3;
        view->preview_path = sim.preview_path(0.3);
        view->place({0, 0}, 1);
    }

    void frame() {
        view->relight_wave();
        view->update(1.0 / 60);
        auto& canvas = off.canvas();
        canvas.begin_frame(platform::BLACK);
        view->draw(canvas);
        canvas.end_frame();
    }
};

void BM_BoardViewFrame(benchmark::State& state) {
    BusyBoard board(state.range(0) != 0);
    for (auto _ : state) board.frame();
    state.counters["pegs"] = static_cast<double>(board.sim.pegs.size());
    state.counters["balls"] = static_cast<double>(board.sim.balls.size());
    state.counters["minions"] = static_cast<double>(board.sim.minions.size());
    state.counters["draw_calls"] = board.off.canvas().draw_calls();
    state.SetLabel("target < 3 ms");
}
BENCHMARK(BM_BoardViewFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BoardViewFrameWithSim(benchmark::State& state) {
    BusyBoard board(state.range(0) != 0);
    for (auto _ : state) {
        board.sim.step(1.0 / 60);
        if (board.sim.balls.size() < BALLS) {
            state.PauseTiming();
            fill_balls(board.sim);
            state.ResumeTiming();
        }
        board.frame();
    }
    state.counters["balls"] = static_cast<double>(board.sim.balls.size());
    state.SetLabel("target < 3 ms");
}
BENCHMARK(BM_BoardViewFrameWithSim)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The late-game flood (tests/game/sim_flood.h): one frame at game speed 4 with
// 1,500 live balls, then the board view drawing them, no rasterising.
void BM_FloodBoardViewFrame(benchmark::State& state) {
    FloodSim flood;
    std::unique_ptr<BoardView> view = make_board_view();
    platform::OffscreenCanvas off(900, 720);
    off.canvas().impl().submit = false;
    view->sim = &flood.sim;
    view->place({0, 0}, 1);
    double balls = 0;
    for (auto _ : state) {
        flood.frame();
        view->update(1.0 / 60);
        auto& canvas = off.canvas();
        canvas.begin_frame(platform::BLACK);
        view->draw(canvas);
        canvas.end_frame();
        balls += static_cast<double>(flood.sim.balls.size());
    }
    state.counters["balls"] = benchmark::Counter(balls, benchmark::Counter::kAvgIterations);
    state.counters["draw_calls"] = off.canvas().draw_calls();
}
BENCHMARK(BM_FloodBoardViewFrame)->Unit(benchmark::kMillisecond);

}  // namespace
