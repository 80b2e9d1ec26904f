#include <cmath>

#include <benchmark/benchmark.h>

#include "game/economy.h"
#include "game/prestige.h"
#include "game/stats.h"

namespace {

// A late game: every coin and gem upgrade of the shipped catalogues at its limit
// (ten levels where there is none) and two toggles switched off, the way the
// controller recomputes the stats after each purchase.
void BM_ComputeStats(benchmark::State& state) {
    Levels upgrades;
    for (const UpgradeDef& def : Economy::upgrades()) {
        upgrades.set(def.id, std::isfinite(def.max_level) ? def.max_level : 10.0);
    }
    Levels gems;
    for (const PrestigeUpgradeDef& def : Prestige::prestige_upgrades()) {
        gems.set(def.id, std::isfinite(def.max_level) ? def.max_level : 10.0);
    }
    const Toggles toggles = {{"multishot", false}, {"lowGravity", false}};
    const std::optional<PowerId> power = PowerId::Spooky;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Economy::compute_stats(upgrades, gems, power, toggles));
    }
}

}  // namespace

BENCHMARK(BM_ComputeStats)->Unit(benchmark::kMicrosecond);
