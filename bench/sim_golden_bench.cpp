// The pinned hour of play (tests/game/sim_golden.h) in Release codegen: its hash
// must be the one the sanitised Debug build recorded (a mismatch fails the run).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "tests/game/sim_golden.h"

namespace {

void BM_SimGoldenHash(benchmark::State& state) {
    const auto recorded = SimGolden::Record::read(read_golden_fixture(SimGolden::FIXTURE));
    if (recorded.hash.empty()) {
        std::fprintf(stderr, "sim golden bench: %s is missing or unreadable\n", SimGolden::FIXTURE.c_str());
        std::exit(1);
    }
    for (auto _ : state) {
        SimGolden::Run run;
        for (int minute = 0; minute < SimGolden::MINUTES; ++minute) run.play_minute();
        if (run.final_hash() != recorded.hash || run.events() != recorded.events) {
            std::fprintf(stderr, "sim golden bench: the hour hashes to %s with %lld events, recorded %s with %lld\n",
                         run.final_hash().c_str(), static_cast<long long>(run.events()), recorded.hash.c_str(),
                         static_cast<long long>(recorded.events));
            std::exit(1);
        }
        state.counters["events"] = static_cast<double>(run.events());
    }
    state.counters["simulated_minutes"] = SimGolden::MINUTES;
}
BENCHMARK(BM_SimGoldenHash)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
