// Board assembly: a pattern's candidates are rounded and filtered into a layout,
// then thinned or topped up to the wanted peg count, with denser retries when the
// player has bought more pegs than the pattern holds.
#include "game/board.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/board_layout.h"
#include "game/board_patterns.h"

namespace Board {

namespace {

constexpr std::int64_t TOP_UP_COUNT = 90;
constexpr std::int64_t FIELD_FULL_MISSES = 20000;
constexpr std::int64_t PATTERN_INDEX_RANGE = std::int64_t{1} << 30;
constexpr std::int64_t INDEX_MIX = 2654435761;

double round_to_tenth(double v) { return _js_round(v * 10) / 10; }

// The wanted count, clamped first so that any target converts safely.
std::int64_t clamp_want(double want) {
    return static_cast<std::int64_t>(
        std::clamp(want, static_cast<double>(PEG_TARGET_MIN), static_cast<double>(PEG_TARGET_MAX)));
}

std::vector<Peg> to_pegs(std::vector<Point> points) {
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    std::vector<Peg> pegs;
    pegs.reserve(points.size());
    for (const Point& p : points) {
        pegs.emplace_back(static_cast<std::int64_t>(pegs.size()), p.x, p.y);
    }
    return pegs;
}

std::int64_t count(const std::vector<Point>& pts) { return static_cast<std::int64_t>(pts.size()); }

}  // namespace

std::int64_t posmod(std::int64_t n, std::int64_t m) { return ((n % m) + m) % m; }

std::int64_t layout_seed(std::int64_t board_index, std::int64_t seed_value) {
    const std::int64_t mixed = Rng::imul(posmod(board_index, PATTERN_INDEX_RANGE) + 1, INDEX_MIX);
    return (seed_value ^ mixed) & Rng::MASK;
}

bool _in_bounds(Point p) { return p.x >= PEG_X_MIN && p.x <= PEG_X_MAX && p.y >= PEG_Y_MIN && p.y <= PEG_Y_MAX; }

bool _fits(Point p, const std::vector<Point>& pts) {
    constexpr double MIN_DIST_SQ = MIN_PEG_DIST * MIN_PEG_DIST;
    return std::none_of(pts.begin(), pts.end(), [p](Point q) {
        const double dx = q.x - p.x;
        const double dy = q.y - p.y;
        return dx * dx + dy * dy < MIN_DIST_SQ;
    });
}

Layout _layout(std::int64_t pattern, std::int64_t rng_seed, double k) {
    Layout layout{{}, Rng(rng_seed)};
    for (const Point& c : _run_pattern(pattern, layout.rng, k)) {
        const Point p{round_to_tenth(c.x), round_to_tenth(c.y)};
        if (_in_bounds(p) && _fits(p, layout.points)) layout.points.push_back(p);
    }
    return layout;
}

std::vector<Point> _thin(const std::vector<Point>& pts, std::int64_t n, Rng& rng) {
    std::vector<Point> out = pts;
    _shuffle(out, rng);
    if (n < count(out)) out.resize(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
    return out;
}

std::vector<Point> _densify(const std::vector<Point>& base, std::int64_t want, Rng& rng, std::int64_t beat) {
    if (count(base) >= want) return _thin(base, want, rng);
    std::vector<Point> out = poisson_fill(base, FILL_SPACING, want, rng);
    // Only the last top-up may give up: the closer one after it adds points the
    // wider one has no room for.
    if (count(out) < want) out = _poisson_fill_to_beat(out, MIN_PEG_DIST, want, rng, FIELD_FULL_MISSES, beat);
    return out;
}

std::vector<double> _retry_scales() {
    std::vector<double> scales;
    for (double k = 0.95; k >= 0.7; k -= 0.05) scales.push_back(k);
    return scales;
}

std::vector<Peg> generate_board(std::int64_t board_index, std::int64_t seed_value, double peg_target) {
    const std::int64_t seed = layout_seed(board_index, seed_value);
    const std::int64_t pattern = posmod(board_index, std::ssize(PATTERNS));

    Layout first = _layout(pattern, seed, 1.0);
    Rng& rng = first.rng;
    std::vector<Point> board = std::move(first.points);
    if (count(board) > MAX_PEGS) board = _thin(board, MAX_PEGS, rng);
    if (count(board) < MIN_PEGS) board = poisson_fill(board, FILL_SPACING, TOP_UP_COUNT, rng);

    const double target = std::isfinite(peg_target) ? peg_target : double(BASE_PEG_TARGET);
    const double extra = _js_round(target - static_cast<double>(BASE_PEG_TARGET));
    if (extra > 0) {
        const std::int64_t want =
            clamp_want(std::max(static_cast<double>(count(board)) + extra, _js_round(target) - 10));
        board = _densify(board, want, rng);
        for (const double k : _retry_scales()) {
            if (count(board) >= want) break;
            // A denser layout only counts if it ends with more points than the board,
            // and its generator serves it alone, so its top-up may give up early.
            Layout denser = _layout(pattern, seed, k);
            std::vector<Point> candidate = _densify(denser.points, want, denser.rng, count(board));
            if (count(candidate) > count(board)) board = std::move(candidate);
            if (!is_k_scaled(pattern)) break;
        }
    } else if (extra < 0) {
        const std::int64_t want = clamp_want(_js_round(target));
        if (count(board) > want) board = _thin(board, want, rng);
    }
    return to_pegs(std::move(board));
}

std::string_view pattern_name(std::int64_t board_index) {
    return PATTERNS[static_cast<std::size_t>(posmod(board_index, std::ssize(PATTERNS)))];
}

}  // namespace Board
