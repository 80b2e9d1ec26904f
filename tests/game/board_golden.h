// The recorded boards of tests/fixtures/boards_golden.json: a hash of every
// board's peg positions, shared by the board tests and the board benchmark.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/entities.h"

namespace BoardGolden {

struct Entry {
    std::int64_t index = 0;
    std::int64_t seed = 0;
    double target = 100;
    std::size_t count = 0;
    std::string hash;
};

// FNV-1a over the bytes of x and then y of every peg, low byte first, as 16 hex
// digits: any change of a single bit of a position changes it.
inline std::string hash_of(const std::vector<Peg>& pegs) {
    std::uint64_t h = 14695981039346656037ull;
    auto mix = [&h](double v) {
        std::uint64_t bits = 0;  // std::bit_cast, which the WebAssembly build lacks
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i) {
            h ^= (bits >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    };
    for (const Peg& p : pegs) {
        mix(p.x);
        mix(p.y);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// The whole fixture, or a discarded value when it cannot be read.
inline nlohmann::json read_fixture(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

inline std::vector<Entry> hashed_boards(const nlohmann::json& fixture) {
    std::vector<Entry> out;
    if (!fixture.is_object() || !fixture.contains("boards")) return out;
    for (const auto& b : fixture["boards"]) {
        out.push_back({b.value("index", std::int64_t{0}), b.value("seed", std::int64_t{0}),
                       b.value("target", 100.0), b.value("count", std::size_t{0}),
                       b.value("hash", std::string())});
    }
    return out;
}

}  // namespace BoardGolden
