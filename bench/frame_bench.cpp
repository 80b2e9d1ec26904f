// One whole displayed frame of the game as the window runs it, on the busiest board:
// the controller steps the simulation at game speed 4 and books and shows every
// event, then the interface tree draws the board view with its effects, the HUD and
// whatever else the window holds. The player taps the board every frame, firing whenever the launcher allows.
// Target: well inside a 60 Hz frame (16.7 ms).
//
// Argument 0 draws into a tiny canvas while the game believes its window is
// 1280 x 720, so only the game's own work, the canvas's geometry and its submission
// count; argument 1 draws the whole window and includes SDL's software rasterising,
// which a real frame leaves to the graphics card.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "main/app/game_app.h"
#include "platform/offscreen.h"

namespace {

namespace fs = std::filesystem;

// A save with every special peg, power, eight minions dropping three balls each, the
// widest shots and game speed 4.
const char* const BUSY_SAVE = R"({"version":1,"coins":1e12,"gems":100,
  "upgrades":{"purple":1,"green":1,"powerSplit":1,"powerFire":1,"bomb":1,"bombCount":4,"bolt":1,
    "boltCount":4,"boltChain":5,"magnet":1,"magnetCount":4,"bumper":1,"bumperCount":4,"portal":1,
    "orangeCount":10,"splitCount":3,"fireTime":8,"minion":8,"minionMulti":2,"minionSpeed":30,
    "minionAim":2,"ballCap":5,"multishot":2,"mirror":1,"refire":3,"reboundNet":10,"densePegs":10,
    "revive":10,"afterglow":5,"vanish":2},
  "prestigeUpgrades":{"gSpeed":2},"equippedPower":"split",
  "stats":{"shots":1},"settings":{"sound":false,"speed":4},"lastSeen":0})";

// The window the game believes it has.
class BenchWindow final : public platform::Window {
public:
    std::string_view platform_kind() const override { return "desktop"; }
    platform::Vec2 size() const override { return {1280, 720}; }
    platform::Vec2 pixel_size() const override { return size(); }
    double pixel_ratio() const override { return 1; }
    double display_scale() const override { return 1; }
    bool fullscreen() const override { return false; }
    void set_fullscreen(bool) override {}
    void request_close() override {}
};

struct BusyGame {
    fs::path data = fs::temp_directory_path() / ("pegfall-frame-bench-" + std::to_string(::getpid()));
    BenchWindow window;
    platform::OffscreenCanvas off;
    std::unique_ptr<GameApp> app;

    explicit BusyGame(bool whole_window) : off(whole_window ? 1280 : 16, whole_window ? 720 : 16) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        fs::create_directories(data);
        std::ofstream(data / "save.json") << BUSY_SAVE;
        ::setenv("PEGFALL_DATA_DIR", data.c_str(), 1);
        app = std::make_unique<GameApp>();
        app->start(window);
        app->resized(window.size());
        for (int i = 0; i < 450; ++i) frame();  // half a minute of play fills the board
    }
    ~BusyGame() {
        app.reset();
        std::error_code error;
        fs::remove_all(data, error);
    }

    // A tap on the board fires toward it; the taps sweep from side to side.
    void frame() {
        const platform::Vec2 at{450 + 400 * std::sin(_frames++ * 0.37), 500};
        app->pointer({platform::PointerKind::press, at});
        app->pointer({platform::PointerKind::release, at});
        platform::Canvas& canvas = off.canvas();
        canvas.begin_frame(platform::BLACK);
        app->frame(1.0 / 60, canvas);
        canvas.end_frame();
    }

private:
    int _frames = 0;
};

void BM_GameFrameAtSpeed4(benchmark::State& state) {
    BusyGame game(state.range(0) != 0);
    for (auto _ : state) game.frame();
    state.counters["draw_calls"] = game.off.canvas().draw_calls();
    state.SetLabel("target < 16.7 ms");
}
BENCHMARK(BM_GameFrameAtSpeed4)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
