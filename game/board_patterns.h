// The eight peg patterns a board is built from. Each returns its candidate peg
// centres in a fixed order with fixed arithmetic, so a board can be rebuilt point
// for point from its seed; the assembly in board.cpp filters and trims them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/entities.h"
#include "game/rng.h"

namespace Board {

// The peg field, bounds included.
inline constexpr double PEG_X_MIN = 40;
inline constexpr double PEG_X_MAX = 860;
inline constexpr double PEG_Y_MIN = 150;
inline constexpr double PEG_Y_MAX = 620;
inline constexpr double CX = 450;
inline constexpr double CY = 385;
inline constexpr double W = 820;
inline constexpr double H = 470;
inline constexpr double SQRT2 = 1.4142135623730951;

// A pattern's index is its place here; board indices cycle through them.
inline constexpr std::array<std::string_view, 8> PATTERNS = {"Lattice",  "Rings",  "Diamond", "Waves",
                                                             "Chevrons", "Spiral", "Scatter", "Pillars"};

// The patterns whose spacing shrinks with the scale factor k (denser retries).
inline constexpr std::array<std::int64_t, 4> K_SCALED = {0, 2, 3, 5};
bool is_k_scaled(std::int64_t pattern);

// floor(v + 0.5): halves go up, toward +infinity, as JavaScript's Math.round.
double _js_round(double v);

// sqrt(a*a + b*b) written out, so that no library hypot moves the last bit.
double _hypot(double a, double b);

// The candidates of pattern `index` (any index outside 0 … 6 gives "Pillars") at
// scale k, which must lie in (0, 1]. Patterns without draws leave rng untouched.
std::vector<Point> _run_pattern(std::int64_t index, Rng& rng, double k);

}  // namespace Board
