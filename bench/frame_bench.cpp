// One whole displayed frame of the game as the window runs it, on the busiest board
// (every special peg, eight minions dropping three balls each, the widest shots,
// game speed 4): the controller steps the simulation and books and shows every
// event, then the interface tree draws the board view with its effects and the HUD.
// The player taps the board every frame, firing whenever the launcher allows.
// Target: under 3 ms of CPU.
//
// Argument 0 counts the game's own work and the canvas's tessellation and batching,
// with the batches counted but not sent; argument 1 sends them to SDL's software
// renderer as well, which rasterises what a real frame leaves to the graphics card.
// Argument 2 is argument 0 with the shop panel hidden: the board and its HUD alone.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <memory>

#include "main/app/scratch_data_dir.h"
#include "main/app/staged_game.h"
#include "platform/canvas_impl.h"
#include "platform/offscreen.h"

namespace {

constexpr int W = 1280, H = 720;

// The window the game believes it has.
class BenchWindow final : public platform::Window {
public:
    std::string_view platform_kind() const override { return "desktop"; }
    platform::Vec2 size() const override { return {W, H}; }
    platform::Vec2 pixel_size() const override { return size(); }
    double pixel_ratio() const override { return 1; }
    double display_scale() const override { return 1; }
    bool fullscreen() const override { return false; }
    void set_fullscreen(bool) override {}
    void request_close() override {}
    void set_cursor(platform::Cursor) override {}
};

struct BusyGame {
    ScratchDataDir data;
    BenchWindow window;
    platform::OffscreenCanvas off{W, H};
    StagedGame staged{StagedGame::Scene::Busy};

    BusyGame(bool submit, bool shop, const char* save = PEGFALL_TEST_FIXTURES "/saves/busy.json") : data(save) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        off.canvas().impl().submit = submit;
        staged.start(window);
        staged.game().window().shop().visible = shop;
        staged.resized(window.size());
        for (int i = 0; i < 450; ++i) frame();  // a few seconds of play fill the board
    }

    void frame(double dt = 1.0 / 60) {
        platform::Canvas& canvas = off.canvas();
        canvas.begin_frame(platform::BLACK);
        staged.frame(dt, canvas);
        canvas.end_frame();
    }
    const Sim& sim() { return staged.game().controller().get_sim(); }
};

void BM_GameFrameAtSpeed4(benchmark::State& state) {
    BusyGame game(state.range(0) == 1, state.range(0) != 2);
    double balls = 0;
    for (auto _ : state) {
        game.frame();
        balls += static_cast<double>(game.sim().balls.size());
    }
    state.counters["pegs"] = static_cast<double>(game.sim().pegs.size());
    state.counters["balls"] = balls / static_cast<double>(state.iterations());
    state.counters["minions"] = static_cast<double>(game.sim().minions.size());
    state.counters["draw_calls"] = game.off.canvas().draw_calls();
    const char* const labels[] = {"whole window", "whole window, software rasterising", "target < 3 ms"};
    state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_GameFrameAtSpeed4)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The late game as a player meets it: ten reshapes in, the split power with six
// splits, revive 10, twelve minions, full ball capacity and multishot, speed 4, the
// shop panel shown. The whole frame, the controller's booking of every event included.
// Target: under 8 ms of CPU.
void BM_LateGameFrame(benchmark::State& state) {
    BusyGame game(false, true, PEGFALL_TEST_FIXTURES "/saves/late.json");
    for (int i = 0; i < 1800; ++i) game.frame();  // half a minute more: the board fills up
    double balls = 0;
    for (auto _ : state) {
        game.frame();
        balls += static_cast<double>(game.sim().balls.size());
    }
    state.counters["balls"] = balls / static_cast<double>(state.iterations());
    state.counters["minions"] = static_cast<double>(game.sim().minions.size());
}
BENCHMARK(BM_LateGameFrame)->Unit(benchmark::kMillisecond);

// The longest gap one frame plays through (a window that woke after a minute), on
// the same busy board at speed 4: 1200 updates, every event shown, one drawing.
void BM_GameFrameCatchingUpAMinute(benchmark::State& state) {
    BusyGame game(false, true);
    for (auto _ : state) game.frame(Main::CATCH_UP_SECONDS);
}
BENCHMARK(BM_GameFrameCatchingUpAMinute)->Unit(benchmark::kMillisecond);

}  // namespace
