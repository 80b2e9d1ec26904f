// Seeded board layouts and peg kinds: the board index picks a pattern, the seed
// shapes it, and the simulation's generator scatters the special pegs.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/entities.h"
#include "game/rng.h"
#include "game/stats.h"

namespace Board {

inline constexpr double MIN_PEG_DIST = 42;
inline constexpr std::int64_t MIN_PEGS = 85;
inline constexpr std::int64_t MAX_PEGS = 115;
inline constexpr std::int64_t PEG_TARGET_MIN = 85;
inline constexpr std::int64_t PEG_TARGET_MAX = 165;
inline constexpr std::int64_t BASE_PEG_TARGET = 100;
inline constexpr double FILL_SPACING = 48;
inline constexpr double PORTAL_MIN_DIST = 250;

// Blue pegs sorted by y then x, ids 0 … n-1 in that order; depends on the three
// arguments alone.
std::vector<Peg> generate_board(std::int64_t board_index, std::int64_t seed_value,
                                std::int64_t peg_target = BASE_PEG_TARGET);

// Restores every peg (radius, hit points, not lit, not removed) and chooses the
// kinds, drawing from the caller's generator.
void assign_peg_types(std::vector<Peg>& pegs, const Stats& stats, Rng& rng);

std::string_view pattern_name(std::int64_t board_index);

}  // namespace Board
