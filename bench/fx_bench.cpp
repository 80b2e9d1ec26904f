#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/canvas_impl.h"
#include "platform/font.h"
#include "platform/offscreen.h"
#include "render/fx.h"

namespace {

// Every list at its capacity, with effects of every age.
Fx full_layer() {
    auto engine = std::make_shared<std::mt19937>(1);
    Fx fx(platform::game_font(600), platform::game_font(700),
          [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); });
    const platform::Color gold = platform::hex("#FFD54A");
    for (std::size_t i = 0; i < Fx::MAX_PARTICLES; i += 20) fx.burst({45.0 * (i / 20 % 20), 300}, gold, 20);
    for (std::size_t i = 0; i < Fx::MAX_FLOATS; ++i) {
        fx.float_text({12.0 * i, 200 + 4.0 * i}, "+" + std::to_string(1234 * i), gold, 1 + i % 3 * 0.25);
    }
    for (std::size_t i = 0; i < Fx::MAX_RINGS; ++i) fx.ring({30.0 * i, 400}, gold);
    for (std::size_t i = 0; i < Fx::MAX_SHOCKWAVES; ++i) fx.shockwave({55.0 * i, 500}, 90, gold);
    for (std::size_t i = 0; i < Fx::MAX_BOLTS; ++i) {
        const platform::Vec2 chain[] = {{100.0 + 40 * i, 300}, {200.0 + 30 * i, 420}, {120.0 + 20 * i, 560}};
        fx.lightning({50.0 * i, 100}, chain);
    }
    for (std::size_t i = 0; i < Fx::MAX_PORTAL_FX; ++i) fx.portal_flash({70.0 * i, 150}, {800 - 60.0 * i, 600});
    for (std::size_t i = 0; i < Fx::MAX_BANNERS; ++i) fx.banner("FULL CLEAR!");
    for (std::size_t i = 0; i < Fx::MAX_STREAKS; ++i) fx.streak({100.0 * i, 650}, {100.0 * i + 80, 80});
    fx.shake(10);
    return fx;
}

}  // namespace

// One frame of a full layer: ageing (by 0, so it stays full) and drawing into the
// canvas's batches. With argument 1 the offscreen surface's software rasterising of
// the batches counts too, for comparison; the target is for the layer's own work,
// whose batches a window's renderer hands to the graphics card.
static void BM_FxFullFrame(benchmark::State& state) {
    const bool rasterise = state.range(0) == 1;
    Fx fx = full_layer();
    platform::OffscreenCanvas off(rasterise ? 900 : 64, rasterise ? 720 : 64);
    off.canvas().impl().submit = rasterise;
    for (auto _ : state) {
        off.canvas().begin_frame(platform::BLACK);
        fx.update(0.0);
        fx.draw(off.canvas());
        off.canvas().end_frame();
    }
    if (!rasterise) state.SetLabel("target < 1.5 ms CPU");
}
BENCHMARK(BM_FxFullFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
