// The steps generate_board is assembled from: the filtered layout of a pattern,
// thinning, densifying and the scale factors of the denser retries.
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/entities.h"
#include "game/rng.h"

namespace Board {

// A pattern's candidates rounded to one decimal and filtered, with the generator
// that made them; the later steps of the board go on drawing from it.
struct Layout {
    std::vector<Point> points;
    Rng rng;
};

// Candidates of `pattern` at scale k, from a fresh generator seeded with rng_seed,
// rounded to one decimal, kept when inside the field and MIN_PEG_DIST from every
// point kept before them.
Layout _layout(std::int64_t pattern, std::int64_t rng_seed, double k);

bool _in_bounds(Point p);
bool _fits(Point p, const std::vector<Point>& pts);

// Fisher–Yates from the end: for i from size - 1 down to 1, swap entry i with
// entry floor(next * (i + 1)); size - 1 draws.
template <typename T>
void _shuffle(std::vector<T>& items, Rng& rng) {
    for (std::size_t i = items.size(); i-- > 1;) {
        const auto j = static_cast<std::size_t>(std::floor(rng.next() * static_cast<double>(i + 1)));
        std::swap(items[i], items[j]);
    }
}

// The first n points of a Fisher–Yates shuffle of pts (all of them if fewer).
std::vector<Point> _thin(const std::vector<Point>& pts, std::int64_t n, Rng& rng);

// Exactly `want` points by thinning, or as close as the field allows by topping up.
// With `beat` at 0 or more, a top-up that can no longer end with more than `beat`
// points gives up early: the result then holds no more than `beat` points, and the
// generator's state tells nothing.
std::vector<Point> _densify(const std::vector<Point>& base, std::int64_t want, Rng& rng, std::int64_t beat = -1);

// poisson_fill, but giving up as `_densify` does when `beat` is 0 or more.
std::vector<Point> _poisson_fill_to_beat(const std::vector<Point>& pts, double spacing, std::int64_t max_count,
                                         Rng& rng, std::int64_t max_misses, std::int64_t beat);

// The scale factors of the denser retries, made by repeatedly subtracting 0.05
// from 0.95 while the value stays at 0.7 or more: the floating rounding of that
// subtraction decides that there are five.
std::vector<double> _retry_scales();

// The layout seed of a board: the seed's low 32 bits mixed with the board index.
std::int64_t layout_seed(std::int64_t board_index, std::int64_t seed_value);

// The remainder of n by m that is never negative (m > 0).
std::int64_t posmod(std::int64_t n, std::int64_t m);

}  // namespace Board
