#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "tests/ui/shop_fixture.h"

namespace {

// The peg shop with every upgrade of the game's catalogue visible: each one owned
// once (so every requirement of level 1 holds) after enough reshapes for every
// gate, with coins for some of them, laid out in a 420-wide side area.
struct BusyPegs {
    FakeShop game;
    kit::Root root{&UiTheme::build()};
    ShopPanel* panel = nullptr;

    BusyPegs() {
        GameState& s = game.state;
        s.prestiges = 10;
        s.wallet.coins = 150000.0;
        for (const auto& def : GB::upgrades()) s.upgrades.set(def.id, std::min(5.0, def.max_level));
        s.unlocks = {true, true, true};
        game.recompute();
        root.resize({420, 1080});
        panel = &root.add<ShopPanel>();
        panel->clock_ms = [] { return std::int64_t{1} << 40; };
        panel->primary_held = [] { return false; };
        game.panel = panel;
        panel->ctx = &game;
        panel->select_tab("pegs");
        root.update_and_layout(0.016);
        panel->refresh();
        root.update_and_layout(0.016);
    }
};

}  // namespace

// A refresh of a steady page: every row and picker brought up to date in place,
// buying one level a press (0) or as many as the coins pay for (1).
static void BM_ShopRefreshBusyPage(benchmark::State& state) {
    BusyPegs busy;
    if (state.range(0) == 1) busy.game.set_buy_amount(BuyAmount::max);
    for (auto _ : state) busy.panel->refresh();
    std::vector<const kit::Widget*> widgets;
    all_widgets(busy.panel->content(), widgets);
    state.counters["rows"] = static_cast<double>(std::count_if(
        widgets.begin(), widgets.end(), [](const kit::Widget* w) { return dynamic_cast<const UpgradeRow*>(w); }));
    state.counters["widgets"] = static_cast<double>(widgets.size());
}
BENCHMARK(BM_ShopRefreshBusyPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A rebuild of the same page: the old widgets disposed, every row made anew,
// ordered and refreshed. With argument 1 the first layout of the new page counts
// too (text measuring and wrapping of every label), for comparison.
static void BM_ShopRebuildBusyPage(benchmark::State& state) {
    BusyPegs busy;
    const bool with_layout = state.range(0) == 1;
    const int before = busy.panel->rebuild_count();
    for (auto _ : state) {
        busy.panel->invalidate();
        if (with_layout) {
            busy.root.update_and_layout(0);
        } else {
            kit::flush_disposed();
        }
    }
    state.counters["rebuilds"] =
        benchmark::Counter(busy.panel->rebuild_count() - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShopRebuildBusyPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A frame's layout of the steady page, for comparison.
static void BM_ShopLayoutBusyPage(benchmark::State& state) {
    BusyPegs busy;
    for (auto _ : state) busy.root.update_and_layout(0);
}
BENCHMARK(BM_ShopLayoutBusyPage)->Unit(benchmark::kMillisecond);
