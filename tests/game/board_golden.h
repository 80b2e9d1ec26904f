// The recorded boards of tests/fixtures/boards_golden.json: a hash of every
// board's peg positions, shared by the board tests and the board benchmark.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/entities.h"
#include "tests/game/golden_fixture.h"

namespace BoardGolden {

struct Entry {
    std::int64_t index = 0;
    std::int64_t seed = 0;
    double target = 100;
    std::size_t count = 0;
    std::string hash;
};

// The hash of x and then y of every peg: any change of a single bit of a position
// changes it.
inline std::string hash_of(const std::vector<Peg>& pegs) {
    GoldenHash hash;
    for (const Peg& p : pegs) {
        hash.take(p.x);
        hash.take(p.y);
    }
    return hash.hex();
}

inline std::vector<Entry> hashed_boards(const nlohmann::json& fixture) {
    std::vector<Entry> out;
    if (!fixture.is_object() || !fixture.contains("boards")) return out;
    for (const auto& b : fixture["boards"]) {
        out.push_back({b.value("index", std::int64_t{0}), b.value("seed", std::int64_t{0}), b.value("target", 100.0),
                       b.value("count", std::size_t{0}), b.value("hash", std::string())});
    }
    return out;
}

}  // namespace BoardGolden
