// One displayed frame of the headless controller on a busy run: minions dropping
// balls, the player firing whenever a shot is allowed, every event booked and its
// feedback handed to views that do nothing, the aim preview computed each frame.
#include <benchmark/benchmark.h>

#include "game/save.h"
#include "main/core/main.h"

namespace {

struct QuietView : Ports::BoardViewPort {
    void set_sim(const Sim*) override {}
    void set_reduced_motion(bool) override {}
    void set_peg_symbols(bool) override {}
    void place(Point, double) override {}
    void show_aim(std::optional<double>, bool, const std::vector<Point>& path) override {
        benchmark::DoNotOptimize(path.data());
    }
    void nudge_launcher() override {}
    void relight_wave() override {}
};

struct QuietFeedback : Ports::FeedbackPort {
    void react(const Reaction& r) override { benchmark::DoNotOptimize(r.text.data()); }
    void set_muted(bool) override {}
    void clear() override {}
};

struct MemoryStorage : Ports::StoragePort {
    GameState saved;
    Save::LoadedSave load_save() override { return {saved, false, {}}; }
    bool write_save(const GameState& state) override {
        saved = state;
        return true;
    }
    bool keep_before_import(const GameState&) override { return true; }
    bool vault_seen() override { return true; }
    void mark_vault_seen() override {}
    void forget_vault_seen() override {}
};

void BM_MainFrame(benchmark::State& state) {
    QuietView view;
    QuietFeedback feedback;
    MemoryStorage storage;
    storage.saved = Save::default_state(0, 12345);
    storage.saved.prestiges = 10;
    storage.saved.upgrades = {{"minion", static_cast<double>(state.range(0))},
                              {"minionMulti", 3},
                              {"bomb", 1},
                              {"bombCount", 2},
                              {"bolt", 1},
                              {"boltCount", 2}};
    Main main({.board_view = &view, .feedback = &feedback, .storage = &storage});
    main.start();
    double angle = -1.2;
    for (int i = 0; i < 600; ++i) main.update(1.0 / 60);  // let the minions fill the board
    for (auto _ : state) {
        main.fire(angle);
        angle = angle > 1.2 ? -1.2 : angle + 0.05;
        main.update(1.0 / 60);
    }
    state.counters["balls"] = static_cast<double>(main.get_sim().balls.size());
}
BENCHMARK(BM_MainFrame)->Arg(0)->Arg(10)->Arg(25)->Unit(benchmark::kMicrosecond);

}  // namespace
