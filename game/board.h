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

inline constexpr double MIN_PEG_DIST = 42;  // two peg radii, two ball radii and 4: a ball passes
inline constexpr std::int64_t MIN_PEGS = 85;
inline constexpr std::int64_t MAX_PEGS = 115;
inline constexpr std::int64_t PEG_TARGET_MIN = 85;
inline constexpr std::int64_t PEG_TARGET_MAX = 165;
inline constexpr std::int64_t BASE_PEG_TARGET = 100;
inline constexpr double FILL_SPACING = 48;
inline constexpr double PORTAL_MIN_DIST = 250;

// Blue pegs sorted by y then x, ids 0 … n-1 in that order; depends on the three
// arguments alone. Any index and seed work (the index cycles through the patterns,
// the seed counts by its low 32 bits); a target that is not finite counts as 100.
std::vector<Peg> generate_board(std::int64_t board_index, std::int64_t seed_value, double peg_target = BASE_PEG_TARGET);

// Restores every peg (radius, hit points, not lit, not removed) and chooses the
// kinds, drawing n - 1 values from the caller's generator.
void assign_peg_types(std::vector<Peg>& pegs, const Stats& stats, Rng& rng);
// The same with the caller's buffer for the shuffled order, so that a board reset
// in play need not allocate.
void assign_peg_types(std::vector<Peg>& pegs, const Stats& stats, Rng& rng, std::vector<std::size_t>& order);

// The pattern the board index builds: "Lattice", "Rings", … (cycles every 8).
std::string_view pattern_name(std::int64_t board_index);

// Random darts thrown into the peg field, each kept when no point lies closer than
// `spacing` (exactly `spacing` is allowed), until `max_count` points or
// `max_misses` misses in a row. Returns `pts` followed by the added points.
std::vector<Point> poisson_fill(const std::vector<Point>& pts, double spacing, std::int64_t max_count, Rng& rng,
                                std::int64_t max_misses = 3000);

}  // namespace Board
