// Random top-up of a layout: darts thrown into the peg field, kept where they
// leave room. A grid with cells as wide as the spacing lets each dart be tested
// against the points of the 3 x 3 cells around it only.
#include <algorithm>
#include <cmath>

#include "game/board.h"
#include "game/board_patterns.h"

namespace Board {

namespace {

constexpr double MIN_CELL = 0.000001;
// Buckets per axis at most: a tiny spacing makes billions of cells, so several
// neighbouring cells then share a bucket and each point remembers its own cell.
constexpr std::int64_t MAX_BUCKETS_PER_AXIS = 64;

struct CellRange {
    std::int64_t first = 0;  // the lowest cell a dart's neighbourhood can reach
    std::int64_t per_bucket = 1;
    std::int64_t buckets = 1;

    // Darts land in [lo, hi), so only the cells from floor(lo / cell) - 1 to
    // floor(hi / cell) + 1 are ever looked at.
    CellRange(double lo, double hi, double cell) {
        first = static_cast<std::int64_t>(std::floor(lo / cell)) - 1;
        const std::int64_t count = static_cast<std::int64_t>(std::floor(hi / cell)) + 2 - first;
        per_bucket = (count + MAX_BUCKETS_PER_AXIS - 1) / MAX_BUCKETS_PER_AXIS;
        buckets = (count + per_bucket - 1) / per_bucket;
    }
    std::int64_t last() const { return first + per_bucket * buckets - 1; }
    std::int64_t bucket_of(std::int64_t cell) const { return (cell - first) / per_bucket; }
};

struct Entry {
    Point p;
    std::int64_t cx, cy;
    std::int32_t next;  // the next entry of the same bucket, or -1
};

struct FillGrid {
    double cell;
    double spacing_sq;
    CellRange xs, ys;
    std::vector<std::int32_t> heads;  // first entry of each bucket, or -1
    std::vector<Entry> entries;

    explicit FillGrid(double spacing)
        : cell(spacing >= MIN_CELL ? spacing : MIN_CELL),
          spacing_sq(spacing * spacing),
          xs(PEG_X_MIN, PEG_X_MAX, cell),
          ys(PEG_Y_MIN, PEG_Y_MAX, cell),
          heads(static_cast<std::size_t>(xs.buckets * ys.buckets), -1) {}
};

// The cell of a coordinate, or false where no dart's neighbourhood reaches it
// (including NaN): such points can never crowd a dart and are left out.
bool cell_of(double v, const CellRange& range, double cell, std::int64_t& out) {
    const double c = std::floor(v / cell);
    if (!(c >= static_cast<double>(range.first) && c <= static_cast<double>(range.last()))) {
        return false;
    }
    out = static_cast<std::int64_t>(c);
    return true;
}

// Returns whether p was entered: a point that no dart's neighbourhood reaches is not.
bool _grid_add(FillGrid& grid, Point p) {
    Entry e{p, 0, 0, -1};
    if (!cell_of(p.x, grid.xs, grid.cell, e.cx) || !cell_of(p.y, grid.ys, grid.cell, e.cy)) {
        return false;
    }
    const auto bucket =
        static_cast<std::size_t>(grid.ys.bucket_of(e.cy) * grid.xs.buckets + grid.xs.bucket_of(e.cx));
    e.next = grid.heads[bucket];
    grid.heads[bucket] = static_cast<std::int32_t>(grid.entries.size());
    grid.entries.push_back(e);
    return true;
}

// Whether a point of the 3 x 3 cells around p's cell lies closer than the spacing.
bool crowded(const FillGrid& grid, Point p) {
    std::int64_t cx = 0, cy = 0;
    if (!cell_of(p.x, grid.xs, grid.cell, cx) || !cell_of(p.y, grid.ys, grid.cell, cy)) return false;
    const std::int64_t bx0 = grid.xs.bucket_of(std::max(cx - 1, grid.xs.first));
    const std::int64_t bx1 = grid.xs.bucket_of(std::min(cx + 1, grid.xs.last()));
    const std::int64_t by0 = grid.ys.bucket_of(std::max(cy - 1, grid.ys.first));
    const std::int64_t by1 = grid.ys.bucket_of(std::min(cy + 1, grid.ys.last()));
    for (std::int64_t by = by0; by <= by1; ++by) {
        for (std::int64_t bx = bx0; bx <= bx1; ++bx) {
            for (std::int32_t i = grid.heads[static_cast<std::size_t>(by * grid.xs.buckets + bx)];
                 i >= 0;) {
                const Entry& e = grid.entries[static_cast<std::size_t>(i)];
                i = e.next;
                if (std::abs(e.cx - cx) > 1 || std::abs(e.cy - cy) > 1) continue;
                const double dx = e.p.x - p.x;
                const double dy = e.p.y - p.y;
                if (dx * dx + dy * dy < grid.spacing_sq) return true;
            }
        }
    }
    return false;
}

// A fine raster of the peg field marking the squares that lie wholly within the
// spacing of some point: a dart landing there misses for certain, without a look
// at the grid. A nearly full field throws tens of thousands of darts, almost all
// of them into such squares. Each point marks its squares row by row as it
// enters; the margin of the squares and the slack of the radius lie far beyond
// any rounding of a dart's position or of the distance test.
class CoveredSquares {
public:
    explicit CoveredSquares(double spacing)
        : _enabled(spacing >= MIN_SPACING),
          _spacing(spacing),
          _limit_sq(spacing * spacing * (1 - SLACK)),
          _covered(_enabled ? (COLS * ROWS + 63) / 64 : 0, 0) {}

    bool covered(Point p) const {
        if (!_enabled) return false;
        const std::size_t i = index(p);
        return (_covered[i / 64] >> (i % 64)) & 1;
    }

    // How many of the next BLOCK darts land in covered squares before the first that
    // does not, looking at the generator's coming draws without taking them. The
    // squares are found lane by lane so that the compiler can do several at once.
    static constexpr std::uint32_t BLOCK = 16;
    std::uint32_t covered_lead(const Rng& rng) const {
        if (!_enabled) return 0;
        std::uint32_t squares[BLOCK];
        for (std::uint32_t i = 0; i < BLOCK; ++i) {
            const double px = PEG_X_MIN + rng.peek(2 * i) * W;
            const double py = PEG_Y_MIN + rng.peek(2 * i + 1) * H;
            const auto col = static_cast<std::int32_t>((px - PEG_X_MIN) * (1 / SIDE));
            const auto row = static_cast<std::int32_t>((py - PEG_Y_MIN) * (1 / SIDE));
            const std::int32_t c = col < std::int32_t(COLS - 1) ? col : std::int32_t(COLS - 1);
            const std::int32_t r = row < std::int32_t(ROWS - 1) ? row : std::int32_t(ROWS - 1);
            squares[i] = static_cast<std::uint32_t>(r * std::int32_t(COLS) + c);
        }
        std::uint32_t lead = 0;
        while (lead < BLOCK && ((_covered[squares[lead] / 64] >> (squares[lead] % 64)) & 1)) ++lead;
        return lead;
    }

    void mark(Point q) {
        if (!_enabled) return;
        const double top = std::floor((q.y - _spacing - PEG_Y_MIN) / SIDE);
        const double bottom = std::ceil((q.y + _spacing - PEG_Y_MIN) / SIDE);
        const auto first_row = static_cast<std::size_t>(std::max(top, 0.0));
        const auto end_row = static_cast<std::size_t>(std::clamp(bottom + 1, 0.0, double(ROWS)));
        for (std::size_t row = first_row; row < end_row; ++row) {
            const double y0 = PEG_Y_MIN + static_cast<double>(row) * SIDE - MARGIN;
            const double y1 = y0 + SIDE + 2 * MARGIN;
            const double dy = std::max(std::fabs(y0 - q.y), std::fabs(y1 - q.y));
            const double room = _limit_sq - dy * dy;
            if (!(room > 0)) continue;
            const double half = std::sqrt(room);
            // Squares whose widened x range lies within [q.x - half, q.x + half].
            const double first = (q.x - half + MARGIN - PEG_X_MIN) / SIDE;
            const double end = (q.x + half - MARGIN - PEG_X_MIN) / SIDE;
            if (!(end >= 1) || !(first < static_cast<double>(COLS))) continue;
            // Both are positive where they matter now, and truncation is their floor.
            const std::size_t lo = first <= 0 ? 0 : ceil_of_positive(first);
            const std::size_t hi = std::min(static_cast<std::size_t>(static_cast<std::int64_t>(end)), COLS);
            if (!(lo < hi)) continue;
            const std::size_t from = row * COLS + lo;
            const std::size_t to = row * COLS + hi;
            set_bits(from, to);
        }
    }

private:
    static constexpr double SIDE = 4;
    static constexpr double MARGIN = 0.01;
    static constexpr double SLACK = 1e-9;
    static constexpr double MIN_SPACING = 4 * SIDE;
    static constexpr std::size_t COLS = static_cast<std::size_t>(W / SIDE) + 1;
    static constexpr std::size_t ROWS = static_cast<std::size_t>(H / SIDE) + 1;

    // The ceiling of a positive number below the raster's width, by truncation:
    // std::ceil without the instructions for it is a long way round.
    static std::size_t ceil_of_positive(double v) {
        const auto whole = static_cast<std::int64_t>(v);
        return static_cast<std::size_t>(static_cast<double>(whole) < v ? whole + 1 : whole);
    }

    // Bits from .. to - 1, a word at a time.
    void set_bits(std::size_t from, std::size_t to) {
        const auto ones_from = [](std::size_t bit) { return ~std::uint64_t{0} << (bit % 64); };
        std::size_t word = from / 64;
        const std::size_t last = (to - 1) / 64;
        std::uint64_t mask = ones_from(from);
        for (; word < last; ++word, mask = ~std::uint64_t{0}) _covered[word] |= mask;
        _covered[last] |= mask & ~(to % 64 == 0 ? 0 : ones_from(to));
    }

    // Darts land in [PEG_X_MIN, PEG_X_MIN + W) x [PEG_Y_MIN, PEG_Y_MIN + H).
    static std::size_t index(Point p) {
        const auto col = std::min(static_cast<std::int64_t>((p.x - PEG_X_MIN) * (1 / SIDE)),
                                  static_cast<std::int64_t>(COLS - 1));
        const auto row = std::min(static_cast<std::int64_t>((p.y - PEG_Y_MIN) * (1 / SIDE)),
                                  static_cast<std::int64_t>(ROWS - 1));
        return static_cast<std::size_t>(row) * COLS + static_cast<std::size_t>(col);
    }

    bool _enabled;
    double _spacing;
    double _limit_sq;
    std::vector<std::uint64_t> _covered;  // one bit per square
};

}  // namespace

std::vector<Point> poisson_fill(const std::vector<Point>& pts, double spacing,
                                std::int64_t max_count, Rng& rng, std::int64_t max_misses) {
    std::vector<Point> result = pts;
    FillGrid grid(spacing);
    CoveredSquares squares(spacing);
    for (const Point& p : result) {
        if (_grid_add(grid, p)) squares.mark(p);
    }
    std::int64_t misses = 0;
    while (static_cast<std::int64_t>(result.size()) < max_count && misses < max_misses) {
        // Nearly every dart of a nearly full field misses in a covered square: a block
        // of them is skipped at once, the draws taken just as one by one.
        if (max_misses - misses >= CoveredSquares::BLOCK) {
            const std::uint32_t lead = squares.covered_lead(rng);
            rng.skip(2 * lead);
            misses += lead;
            if (lead == CoveredSquares::BLOCK) continue;
        }
        const double px = PEG_X_MIN + rng.next() * W;
        const double py = PEG_Y_MIN + rng.next() * H;
        if (squares.covered({px, py})) {
            ++misses;
            continue;
        }
        if (crowded(grid, {px, py})) {
            ++misses;
            continue;
        }
        result.push_back({px, py});
        if (_grid_add(grid, {px, py})) squares.mark({px, py});
        misses = 0;
    }
    return result;
}

}  // namespace Board
