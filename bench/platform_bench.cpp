// A heavy frame of the board at 1280 x 720: 500 small circles, 300 anti-aliased
// polyline segments, 70 outlined texts and 200 sprites. Timed three ways: the
// canvas's own tessellation and batching, SDL's software renderer, and a real
// window's OpenGL renderer (run under xvfb-run; skipped without a display).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas_impl.h"
#include "platform/offscreen.h"

namespace platform {
namespace {

constexpr int W = 1280, H = 720;

struct HeavyFrame {
    Picture sprite;
    Font font = game_font(700);
    std::vector<std::string> labels;

    HeavyFrame() {
        Image disc(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const double d = std::hypot(x - 31.5, y - 31.5);
                disc.set_pixel(x, y, with_alpha(hex("#4a97f0"), std::clamp((30 - d) / 2, 0.0, 1.0)));
            }
        sprite = Picture(disc);
        for (int i = 0; i < 70; ++i)
            labels.push_back("+" + std::to_string(17 * i + 3) + "." + std::to_string(i % 10) + "K");
    }

    void draw(Canvas& c, int frame) const {
        const double t = frame / 60.0;
        for (int i = 0; i < 200; ++i)  // pegs
            c.picture(sprite, {40.0 + (i % 20) * 60, 80.0 + (i / 20) * 60 + std::sin(t + i) * 2, 26, 26});
        for (int i = 0; i < 500; ++i)  // particles and balls
            c.fill_circle({std::fmod(i * 97.3 + t * 50, W), std::fmod(i * 53.9 + t * 30, H)}, 2 + i % 6,
                          with_alpha(hex("#ffd54a"), 0.5 + (i % 5) * 0.1));
        std::vector<Vec2> trail(11);
        std::vector<Color> shades(11);
        for (int k = 0; k < 30; ++k) {  // 30 trails of 10 segments
            for (int j = 0; j <= 10; ++j) {
                trail[j] = {100.0 + k * 38 + std::sin(t + j * 0.4) * 12, 60.0 + j * 14 + k * 8};
                shades[j] = with_alpha(WHITE, j / 10.0);
            }
            c.polyline(trail, shades, 2.5);
        }
        for (int i = 0; i < 70; ++i)  // floating payouts
            c.text(font, 18, labels[i], {30.0 + (i % 10) * 120, 120.0 + (i / 10) * 80 - std::fmod(t * 20, 30)},
                   hex("#ffd54a"), {rgb255(40, 20, 0), 2});
    }
};

// Draws the frame over and over on `c`; `finish` runs after each one.
template <class Finish>
void time_frames(benchmark::State& state, Canvas& c, Finish finish) {
    HeavyFrame scene;
    int frame = 0;
    for (auto _ : state) {
        c.begin_frame(BLACK);
        scene.draw(c, frame++);
        c.end_frame();
        finish();
    }
    state.counters["draw_calls"] = c.draw_calls();
}

void BM_TessellateAndBatch(benchmark::State& state) {
    OffscreenCanvas surface(W, H);
    surface.canvas().impl().submit = false;
    time_frames(state, surface.canvas(), [] {});
}
BENCHMARK(BM_TessellateAndBatch)->Unit(benchmark::kMillisecond);

void BM_SoftwareRendererFrame(benchmark::State& state) {
    OffscreenCanvas surface(W, H);
    time_frames(state, surface.canvas(), [] {});
}
BENCHMARK(BM_SoftwareRendererFrame)->Unit(benchmark::kMillisecond);

// Whole frames through a real window's renderer (SDL_RENDER_DRIVER picks it, e.g.
// opengl), without vsync, each finished by reading a pixel back.
void BM_WindowRendererFrame(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || std::string(SDL_GetCurrentVideoDriver()) == "dummy") {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, W, H, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        state.SkipWithError("no accelerated renderer");
        if (window) SDL_DestroyWindow(window);
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(std::string(info.name) + " on " + SDL_GetCurrentVideoDriver());
    {
        Canvas c(renderer);
        time_frames(state, c, [renderer] {
            Uint32 pixel = 0;
            SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
            SDL_RenderPresent(renderer);
        });
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_WindowRendererFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace platform
