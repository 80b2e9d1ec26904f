#include <cmath>

#include <benchmark/benchmark.h>

#include "game/economy.h"
#include "game/prestige.h"
#include "game/stats.h"

namespace {

using Json = nlohmann::ordered_json;

// A late game: every coin and gem upgrade of the shipped catalogues at its limit
// (ten levels where there is none) and two toggles switched off, the way the
// controller recomputes the stats after each purchase.
void BM_ComputeStats(benchmark::State& state) {
    Json upgrades = Json::object();
    for (const UpgradeDef& def : Economy::upgrades()) {
        upgrades[def.id] = std::isfinite(def.max_level) ? def.max_level : 10.0;
    }
    Json gems = Json::object();
    for (const PrestigeUpgradeDef& def : Prestige::prestige_upgrades()) {
        gems[def.id] = std::isfinite(def.max_level) ? def.max_level : 10.0;
    }
    const Json toggles = {{"multishot", false}, {"lowGravity", false}};
    const Json power = "spooky";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Economy::compute_stats(upgrades, gems, power, toggles));
    }
}

}  // namespace

BENCHMARK(BM_ComputeStats)->Unit(benchmark::kMicrosecond);
