// The interface's own costs: a frame of the HUD under an open ending screen, and
// building the theme and the three dialogs.
#include <benchmark/benchmark.h>

#include "kit/root.h"
#include "platform/canvas_impl.h"
#include "platform/offscreen.h"
#include "ui/ending.h"
#include "ui/hud.h"
#include "ui/modal.h"
#include "ui/ui_theme.h"

namespace {

const std::vector<Ending::Row> ROWS = {{"Play time", "8h 12m"}, {"Reshapes", "9"},     {"Shots", "1.2K"},
                                       {"Pegs hit", "88.1K"},   {"Best shot", "1.2M"}, {"Coins", "12.5B"}};

// What is measured is the interface's updating, layout, tessellation and batching:
// the batches are counted, not sent to SDL's software renderer, whose share of an
// offscreen frame a real one leaves to the graphics card. Argument 1 sends them too.
void BM_HudWithEnding(benchmark::State& state) {
    platform::OffscreenCanvas off(1400, 1100);
    off.canvas().impl().submit = state.range(0) != 0;
    kit::Root root(&UiTheme::build());
    root.resize({1400, 1100});
    auto& hud = root.add<Hud>();
    hud.coins = 1.23e9;
    hud.cps = 4.5e6;
    hud.gems = 120;
    hud.pending_gems = 14;
    hud.vault = true;
    hud.combo = 24;
    hud.board_mult = 1.75;
    hud.reset_interval = 30;
    hud.reset_in = 7.5;
    Ending& ending = Ending::open(root, ROWS, false);
    for (int i = 0; i < 30; ++i) root.update_and_layout(1 / 60.0);
    for (auto _ : state) {
        off.canvas().begin_frame(platform::BLACK);
        root.frame(1 / 60.0, off.canvas());
        off.canvas().end_frame();
    }
    state.SetLabel("pieces=" + std::to_string(ending.pieces().size()) +
                   (state.range(0) ? " with software rasterising" : " target < 1 ms"));
}
BENCHMARK(BM_HudWithEnding)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same screen's animation and layout alone, without drawing.
void BM_HudWithEndingLayoutOnly(benchmark::State& state) {
    kit::Root root(&UiTheme::build());
    root.resize({1400, 1100});
    root.add<Hud>();
    Ending::open(root, ROWS, false);
    for (auto _ : state) root.update_and_layout(1 / 60.0);
}
BENCHMARK(BM_HudWithEndingLayoutOnly)->Unit(benchmark::kMicrosecond);

void BM_BuildThemeAndDialogs(benchmark::State& state) {
    for (auto _ : state) {
        kit::Theme& theme = UiTheme::build();  // cached after the first run, as in the game
        kit::Root root(&theme);
        root.resize({1280, 720});
        Modal::open(root, "Reshape the board?", "[center]You will earn [b]3 gems[/b].[/center]",
                    {Modal::ButtonSpec{"Not yet", false, false, false, {}},
                     Modal::ButtonSpec{"Reshape", true, false, false, {}}});
        Modal::open(
            root, "Hard reset?", "Everything is erased.",
            {Modal::ButtonSpec{"Cancel", false, false, false, {}}, Modal::ButtonSpec{"Erase", false, true, false, {}}});
        Modal::open(root, "Welcome back!", "You were away [b]2h[/b].", {Modal::ButtonSpec{}});
        root.update_and_layout(0);
        benchmark::DoNotOptimize(root.children().size());
    }
    state.SetLabel("target < 20 ms");
}
BENCHMARK(BM_BuildThemeAndDialogs)->Unit(benchmark::kMillisecond);

}  // namespace
