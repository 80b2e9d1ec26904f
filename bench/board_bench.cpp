// Board generation: first the recorded boards are checked against their hashes
// (a mismatch fails the run), then every pattern is built at the base target and
// at the highest one. A board is built whenever a simulation starts, the board
// changes or the peg target changes, so the slowest should stay below 2 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "game/board.h"
#include "tests/game/board_golden.h"

namespace {

void BM_BoardGoldenHashes(benchmark::State& state) {
    const auto boards = BoardGolden::hashed_boards(read_golden_fixture(PEGFALL_TEST_FIXTURES "/boards_golden.json"));
    if (boards.empty()) {
        std::fprintf(stderr, "board bench: boards_golden.json is missing or unreadable\n");
        std::exit(1);
    }
    for (auto _ : state) {
        for (const auto& b : boards) {
            const auto pegs = Board::generate_board(b.index, b.seed, b.target);
            if (BoardGolden::hash_of(pegs) != b.hash) {
                std::fprintf(stderr, "board bench: board %lld seed %lld target %g differs from its record\n",
                             static_cast<long long>(b.index), static_cast<long long>(b.seed), b.target);
                std::exit(1);
            }
        }
    }
    state.counters["boards"] = static_cast<double>(boards.size());
}
BENCHMARK(BM_BoardGoldenHashes)->Iterations(1)->Unit(benchmark::kMillisecond);

// Arguments: board index (its pattern) and peg target. The seed moves each
// iteration so that Scatter's darts and the random top-ups vary.
void BM_GenerateBoard(benchmark::State& state) {
    const std::int64_t index = state.range(0);
    const auto target = static_cast<double>(state.range(1));
    std::int64_t seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Board::generate_board(index, seed++, target));
    }
    state.SetLabel(std::string(Board::pattern_name(index)));
}
BENCHMARK(BM_GenerateBoard)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {100, 165}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
