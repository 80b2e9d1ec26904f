// Random top-up of a layout: darts thrown into the peg field, kept where they
// leave room. A grid with cells as wide as the spacing lets each dart be tested
// against the points of the 3 x 3 cells around it only.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "game/board.h"
#include "game/board_layout.h"
#include "game/board_patterns.h"

namespace Board {

namespace {

constexpr double MIN_CELL = 0.000001;
// Buckets per axis at most: a tiny spacing makes billions of cells, so several
// neighbouring cells then share a bucket and each point remembers its own cell.
constexpr std::int64_t MAX_BUCKETS_PER_AXIS = 64;
// Misses in a row after which the field is looked at for room left.
constexpr std::int64_t LOOK_FOR_ROOM_AFTER = 256;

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

    // Whether `pred` holds for some point entered in the cells that a rectangle
    // widened by the spacing touches.
    template <typename Pred>
    bool any_near(double left, double right, double top, double bottom, Pred pred) const;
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
    const auto bucket = static_cast<std::size_t>(grid.ys.bucket_of(e.cy) * grid.xs.buckets + grid.xs.bucket_of(e.cx));
    e.next = grid.heads[bucket];
    grid.heads[bucket] = static_cast<std::int32_t>(grid.entries.size());
    grid.entries.push_back(e);
    return true;
}

template <typename Pred>
bool FillGrid::any_near(double left, double right, double top, double bottom, Pred pred) const {
    const auto cells = [&](double lo, double hi, const CellRange& range) {
        const double first = std::max(std::floor((lo - cell) / cell), static_cast<double>(range.first));
        const double last = std::min(std::floor((hi + cell) / cell), static_cast<double>(range.last()));
        return std::pair{static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
    };
    const auto [cx0, cx1] = cells(left, right, xs);
    const auto [cy0, cy1] = cells(top, bottom, ys);
    for (std::int64_t by = ys.bucket_of(cy0); by <= ys.bucket_of(cy1); ++by) {
        for (std::int64_t bx = xs.bucket_of(cx0); bx <= xs.bucket_of(cx1); ++bx) {
            for (std::int32_t i = heads[static_cast<std::size_t>(by * xs.buckets + bx)]; i >= 0;) {
                const Entry& e = entries[static_cast<std::size_t>(i)];
                i = e.next;
                if (pred(e.p)) return true;
            }
        }
    }
    return false;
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
            for (std::int32_t i = grid.heads[static_cast<std::size_t>(by * grid.xs.buckets + bx)]; i >= 0;) {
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
// of them into such squares, and once every square is marked no dart can be kept
// at all. A dart's square comes straight from the bits of its two draws (the top
// bits of x pick the column, those of y the row), so finding it takes integer
// arithmetic alone. Each point marks its squares row by row as it enters; the
// margin of the squares and the slack of the radius lie far beyond any rounding
// of a dart's position or of the distance test.
class CoveredSquares {
public:
    explicit CoveredSquares(double spacing)
        : _enabled(spacing >= MIN_SPACING),
          _spacing(spacing),
          _limit_sq(spacing * spacing * (1 - SLACK)),
          _group(_group_for(spacing)),
          _covered(_enabled ? COLS * ROWS / 64 : 0, 0),
          _tried(_covered.size(), 0),
          _stencils(_enabled ? Stencils::for_spacing(spacing) : nullptr) {
        _open_cols.fill(1);
    }

    // The square of the dart whose draws have these bits.
    bool covered(std::uint32_t x_bits, std::uint32_t y_bits) const {
        if (!_enabled) return false;
        const std::uint32_t i = (y_bits >> (32 - Y_BITS)) << X_BITS | x_bits >> (32 - X_BITS);
        return (_covered[i / 64] >> (i % 64)) & 1;
    }
    // Looks more closely at the open squares that no point came near since they were
    // last looked at, a quarter at a time: those that several points cover together
    // are marked covered too. A field with too many open squares is left as it is.
    void settle(const FillGrid& grid) {
        if (!_enabled) return;
        std::size_t untried = 0;
        for (std::size_t k = 0; k < _covered.size(); ++k) {
            untried += static_cast<std::size_t>(_popcount(~_covered[k] & ~_tried[k]));
        }
        if (untried > MAX_PROOFS) return;
        for (std::size_t word = 0; word < _covered.size(); ++word) {
            for (std::uint64_t bits = ~_covered[word] & ~_tried[word]; bits != 0; bits &= bits - 1) {
                const std::size_t i = word * 64 + static_cast<std::size_t>(_lowest_bit(bits));
                const double x0 = PEG_X_MIN + static_cast<double>(i % COLS) * SIDE_X;
                const double y0 = PEG_Y_MIN + static_cast<double>(i / COLS) * SIDE_Y;
                const std::uint64_t bit = std::uint64_t{1} << (i % 64);
                if (_covered_together(grid, x0, y0, SIDE_X, SIDE_Y, 0)) {
                    _covered[word] |= bit;
                } else {
                    _tried[word] |= bit;
                    _any_tried = true;
                }
            }
        }
        find_open_columns();
    }
    // Every square is covered: every dart from now on misses.
    bool full() const {
        return _enabled && std::all_of(_covered.begin(), _covered.end(), [](std::uint64_t w) { return ~w == 0; });
    }

    // At most how many more darts can be kept: each lands in an open square, and
    // two within one group of squares narrower than the spacing crowd each other,
    // so each group with an open square holds at most one of them.
    std::int64_t room_for() const {
        if (!_enabled) return std::numeric_limits<std::int64_t>::max();
        const std::uint64_t mask = (std::uint64_t{1} << _group) - 1;
        std::int64_t groups = 0;
        for (std::size_t row = 0; row < ROWS; row += _group) {
            std::array<std::uint64_t, WORDS_PER_ROW> open{};
            for (std::size_t r = row; r < row + _group; ++r) {
                for (std::size_t k = 0; k < WORDS_PER_ROW; ++k) open[k] |= ~_covered[r * WORDS_PER_ROW + k];
            }
            for (const std::uint64_t w : open) {
                for (std::size_t bit = 0; bit < 64; bit += _group) groups += (w >> bit) & mask ? 1 : 0;
            }
        }
        return groups;
    }

    // How many of the next BLOCK darts land in covered squares before the first that
    // does not, looking at the generator's coming draws without taking them. In a
    // column without open squares the x draw alone tells; those are hashed all at
    // once, several lanes together.
    static constexpr std::uint32_t BLOCK = 32;
    std::uint32_t covered_lead(const Rng& rng) const {
        if (!_enabled) return 0;
        std::uint32_t x_bits[BLOCK];
        rng.peek_bits_of_every_second(0, x_bits, BLOCK);
        std::uint32_t in_open = 0;  // bit i: dart i lands in an open column
        for (std::uint32_t i = 0; i < BLOCK; ++i) in_open |= std::uint32_t{_open_cols[x_bits[i] >> (32 - X_BITS)]} << i;
        for (; in_open != 0; in_open &= in_open - 1) {
            const auto i = static_cast<std::uint32_t>(_lowest_bit(in_open));
            if (!covered(x_bits[i], rng.peek_bits(2 * i + 1))) return i;
        }
        return BLOCK;
    }

    void mark(Point q) {
        if (!_enabled) return;
        if (_any_tried) _forget_tried_near(q);
        if (_stencils != nullptr &&
            _stencils->mark(q, [&](std::size_t from, std::size_t to) { _set_bits(from, to); })) {
            return;
        }
        _mark_exactly(q);
    }

    // The columns still holding open squares, for covered_lead(). Until this is
    // called again after marks, it leaves some columns open that are covered by
    // now, which costs only a closer look at their darts.
    void find_open_columns() {
        if (!_enabled) return;
        std::array<std::uint64_t, WORDS_PER_ROW> open{};
        for (std::size_t row = 0; row < ROWS; ++row) {
            for (std::size_t k = 0; k < WORDS_PER_ROW; ++k) open[k] |= ~_covered[row * WORDS_PER_ROW + k];
        }
        // Eight columns at a time: byte j of `spread` holds bit j of the eight, and
        // adding 0x7f to a byte sets its top bit exactly when it is not zero.
        for (std::size_t k = 0; k < COLS / 8; ++k) {
            const std::uint64_t eight = (open[k / 8] >> (k % 8 * 8)) & 0xff;
            const std::uint64_t spread = (eight * 0x0101010101010101u) & 0x8040201008040201u;
            const std::uint64_t bytes = ((spread + 0x7f7f7f7f7f7f7f7fu) >> 7) & 0x0101010101010101u;
            std::memcpy(&_open_cols[k * 8], &bytes, sizeof bytes);
        }
    }

private:
    // The squares of a point worked out from where it lies exactly.
    void _mark_exactly(Point q) {
        const double top = std::floor((q.y - _spacing - PEG_Y_MIN) / SIDE_Y);
        const double bottom = std::ceil((q.y + _spacing - PEG_Y_MIN) / SIDE_Y);
        const auto first_row = static_cast<std::size_t>(std::max(top, 0.0));
        const auto end_row = static_cast<std::size_t>(std::clamp(bottom + 1, 0.0, double(ROWS)));
        if (!(first_row < end_row)) return;
        // The reach of each row first, without branches so that the compiler can
        // take two rows at once; the squares then row by row.
        std::array<double, ROWS> firsts, ends;
        const std::size_t rows = end_row - first_row;
        for (std::size_t k = 0; k < rows; ++k) {
            const double y0 = PEG_Y_MIN + static_cast<double>(first_row + k) * SIDE_Y - MARGIN;
            const double y1 = y0 + SIDE_Y + 2 * MARGIN;
            const double a = std::fabs(y0 - q.y), b = std::fabs(y1 - q.y);
            const double dy = a < b ? b : a;
            const double room = _limit_sq - dy * dy;
            // A row out of reach gets an empty range.
            const double half = room > 0 ? std::sqrt(room) : -W;
            // Squares whose widened x range lies within [q.x - half, q.x + half].
            firsts[k] = (q.x - half + MARGIN - PEG_X_MIN) * PER_X;
            ends[k] = (q.x + half - MARGIN - PEG_X_MIN) * PER_X;
        }
        for (std::size_t k = 0; k < rows; ++k) {
            const double first = firsts[k], end = ends[k];
            if (!(end >= 1) || !(first < static_cast<double>(COLS)) || !(first < end)) continue;
            // Both are positive where they matter now, and truncation is their floor.
            const std::size_t lo = first <= 0 ? 0 : _ceil_of_positive(first);
            const std::size_t hi = std::min(static_cast<std::size_t>(static_cast<std::int64_t>(end)), COLS);
            if (!(lo < hi)) continue;
            const std::size_t row = first_row + k;
            _set_bits(row * COLS + lo, row * COLS + hi);
        }
    }

    static constexpr int X_BITS = 8;
    static constexpr int Y_BITS = 7;
    static constexpr std::size_t COLS = std::size_t{1} << X_BITS;
    static constexpr std::size_t ROWS = std::size_t{1} << Y_BITS;
    // A dart's x is PEG_X_MIN + (bits / 2^32) * W, so column c holds the darts from
    // PEG_X_MIN + c * SIDE_X to the next column's; likewise the rows.
    static constexpr double SIDE_X = W / COLS;
    static constexpr double SIDE_Y = H / ROWS;
    // Columns per unit: a product is cheaper than a quotient, and the margin takes
    // up its rounding.
    static constexpr double PER_X = COLS / W;
    static constexpr double MARGIN = 0.01;
    static constexpr double SLACK = 1e-9;
    static constexpr double MIN_SPACING = 16;
    // Squares per side of the widest group whose diagonal stays clearly below the
    // spacing (8 x 8 squares span 25.6 x 29.4, inside 42; a single square always is).
    static std::size_t _group_for(double spacing) {
        for (std::size_t g = 8; g > 1; g /= 2) {
            const double w = SIDE_X * static_cast<double>(g), h = SIDE_Y * static_cast<double>(g);
            if (w * w + h * h < spacing * spacing * (1 - 1e-6)) return g;
        }
        return 1;
    }

    // The ceiling of a positive number below the raster's width, by truncation:
    // std::ceil without the instructions for it is a long way round.
    static std::size_t _ceil_of_positive(double v) {
        const auto whole = static_cast<std::int64_t>(v);
        return static_cast<std::size_t>(static_cast<double>(whole) < v ? whole + 1 : whole);
    }

    // The squares a point marks depend only on where it lies within its own square.
    // For each of PLACES x PLACES places there, this keeps per row the columns
    // (relative to the point's square) that are covered wherever in that place the
    // point lies: a little less than the exact marks, and no square root per row.
    // Made once for each of the two spacings the top-ups use.
    class Stencils {
    public:
        static const Stencils* for_spacing(double spacing) {
            if (spacing == FILL_SPACING) {
                static const Stencils fill(FILL_SPACING);
                return &fill;
            }
            if (spacing == MIN_PEG_DIST) {
                static const Stencils closest(MIN_PEG_DIST);
                return &closest;
            }
            return nullptr;
        }

        // Calls set(from, to) for each row's run of squares; false for a point
        // outside the raster, which is then marked exactly.
        template <typename Set>
        bool mark(Point q, Set set) const {
            const double fx = (q.x - PEG_X_MIN) / SIDE_X, fy = (q.y - PEG_Y_MIN) / SIDE_Y;
            if (!(fx >= 0 && fx < double(COLS) && fy >= 0 && fy < double(ROWS))) return false;
            const auto col = static_cast<std::int64_t>(fx), row = static_cast<std::int64_t>(fy);
            const auto place_of = [](double frac) {
                return std::min(static_cast<std::size_t>(frac * PLACES), PLACES - 1);
            };
            const auto& rows = _rows[place_of(fy - double(row)) * PLACES + place_of(fx - double(col))];
            const auto cols = static_cast<std::int64_t>(COLS);
            for (std::int64_t k = 0; k < REACH_ROWS * 2 + 1; ++k) {
                const Run run = rows[static_cast<std::size_t>(k)];
                const std::int64_t r = row + k - REACH_ROWS;
                if (run.lo >= run.hi || r < 0 || r >= static_cast<std::int64_t>(ROWS)) continue;
                const std::int64_t c0 = std::clamp<std::int64_t>(col + run.lo, 0, cols);
                const std::int64_t c1 = std::clamp<std::int64_t>(col + run.hi, 0, cols);
                if (c0 < c1) set(static_cast<std::size_t>(r * cols + c0), static_cast<std::size_t>(r * cols + c1));
            }
            return true;
        }

    private:
        static constexpr std::size_t PLACES = 8;
        // Rows and columns a point of the widest spacing (48) reaches on either side.
        static constexpr std::int64_t REACH_ROWS = 16;
        static constexpr std::int64_t REACH_COLS = 17;
        struct Run {
            std::int8_t lo = 0, hi = 0;  // columns lo .. hi - 1 from the point's
        };

        explicit Stencils(double spacing) {
            const double limit_sq = spacing * spacing * (1 - SLACK);
            // The farthest two points of [a0, a1] and [b0, b1] lie this far apart.
            const auto farthest = [](double a0, double a1, double b0, double b1) {
                return std::max(std::fabs(a1 - b0), std::fabs(b1 - a0));
            };
            for (std::size_t place = 0; place < PLACES * PLACES; ++place) {
                const double qx0 = double(place % PLACES) * SIDE_X / PLACES, qx1 = qx0 + SIDE_X / PLACES;
                const double qy0 = double(place / PLACES) * SIDE_Y / PLACES, qy1 = qy0 + SIDE_Y / PLACES;
                for (std::int64_t k = 0; k < REACH_ROWS * 2 + 1; ++k) {
                    const double y0 = double(k - REACH_ROWS) * SIDE_Y - MARGIN;
                    const double dy = farthest(qy0, qy1, y0, y0 + SIDE_Y + 2 * MARGIN);
                    Run run;
                    for (std::int64_t c = -REACH_COLS; c <= REACH_COLS; ++c) {
                        const double x0 = double(c) * SIDE_X - MARGIN;
                        const double dx = farthest(qx0, qx1, x0, x0 + SIDE_X + 2 * MARGIN);
                        if (!(dx * dx + dy * dy < limit_sq)) {
                            if (run.lo < run.hi) break;  // the run has ended
                            continue;
                        }
                        if (run.lo == run.hi) run.lo = static_cast<std::int8_t>(c);
                        run.hi = static_cast<std::int8_t>(c + 1);
                    }
                    _rows[place][static_cast<std::size_t>(k)] = run;
                }
            }
        }

        std::array<std::array<Run, REACH_ROWS * 2 + 1>, PLACES * PLACES> _rows{};
    };

    // Squares beyond this many left open make a field with room, not worth a proof.
    static constexpr std::size_t MAX_PROOFS = 64;
    // Quarters of a square beyond this depth (a quarter of its side) are not tried.
    static constexpr int MAX_DEPTH = 2;

    // Bits from .. to - 1, a word at a time: set in `bits`, or cleared.
    static void _set_bits(std::vector<std::uint64_t>& bits, std::size_t from, std::size_t to, bool on = true) {
        const auto ones_from = [](std::size_t bit) { return ~std::uint64_t{0} << (bit % 64); };
        std::size_t word = from / 64;
        const std::size_t last = (to - 1) / 64;
        std::uint64_t mask = ones_from(from);
        const auto apply = [&](std::size_t w, std::uint64_t m) { bits[w] = on ? bits[w] | m : bits[w] & ~m; };
        for (; word < last; ++word, mask = ~std::uint64_t{0}) apply(word, mask);
        apply(last, mask & ~(to % 64 == 0 ? 0 : ones_from(to)));
    }
    void _set_bits(std::size_t from, std::size_t to) { _set_bits(_covered, from, to); }

    // A point may help cover the squares within the spacing of it: they are worth
    // another closer look.
    void _forget_tried_near(Point q) {
        const double reach = _spacing + SIDE_X + SIDE_Y;
        const auto span = [&](double v, double lo, double side, std::size_t count) {
            const double first = std::clamp(std::floor((v - reach - lo) / side), 0.0, double(count));
            const double end = std::clamp(std::floor((v + reach - lo) / side) + 1, 0.0, double(count));
            return std::pair{static_cast<std::size_t>(first), static_cast<std::size_t>(end)};
        };
        const auto [c0, c1] = span(q.x, PEG_X_MIN, SIDE_X, COLS);
        const auto [r0, r1] = span(q.y, PEG_Y_MIN, SIDE_Y, ROWS);
        if (!(c0 < c1)) return;
        for (std::size_t row = r0; row < r1; ++row) _set_bits(_tried, row * COLS + c0, row * COLS + c1, false);
    }

    // Whether the rectangle x0 … x0 + w, y0 … y0 + h, widened by the margin, lies
    // wholly within the slackened spacing of one point, or else each of its quarters
    // does of some point.
    bool _covered_together(const FillGrid& grid, double x0, double y0, double w, double h, int depth) const {
        const double left = x0 - MARGIN, right = x0 + w + MARGIN;
        const double top = y0 - MARGIN, bottom = y0 + h + MARGIN;
        const bool one = grid.any_near(left, right, top, bottom, [&](Point q) {
            const double dx = std::max(std::fabs(left - q.x), std::fabs(right - q.x));
            const double dy = std::max(std::fabs(top - q.y), std::fabs(bottom - q.y));
            return dx * dx + dy * dy < _limit_sq;
        });
        if (one) return true;
        if (depth == MAX_DEPTH) return false;
        const double hw = w / 2, hh = h / 2;
        return _covered_together(grid, x0, y0, hw, hh, depth + 1) &&
               _covered_together(grid, x0 + hw, y0, hw, hh, depth + 1) &&
               _covered_together(grid, x0, y0 + hh, hw, hh, depth + 1) &&
               _covered_together(grid, x0 + hw, y0 + hh, hw, hh, depth + 1);
    }

    // Without the processor's own instruction, which the build does not assume.
    static int _popcount(std::uint64_t v) {
        v = v - ((v >> 1) & 0x5555555555555555u);
        v = (v & 0x3333333333333333u) + ((v >> 2) & 0x3333333333333333u);
        v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0fu;
        return static_cast<int>((v * 0x0101010101010101u) >> 56);
    }
    static int _lowest_bit(std::uint64_t v) { return std::countr_zero(v); }

    bool _enabled;
    double _spacing;
    double _limit_sq;
    std::size_t _group;  // squares per side of a group in room_for()
    static constexpr std::size_t WORDS_PER_ROW = COLS / 64;
    std::vector<std::uint64_t> _covered;        // one bit per square, row by row
    std::vector<std::uint64_t> _tried;          // open squares settle() found no cover for
    std::array<std::uint8_t, COLS> _open_cols;  // 1 for a column with open squares
    const Stencils* _stencils;                  // none for other spacings
    bool _any_tried = false;                    // whether _tried has a square yet
};

}  // namespace

std::vector<Point> poisson_fill(const std::vector<Point>& pts, double spacing, std::int64_t max_count, Rng& rng,
                                std::int64_t max_misses) {
    return _poisson_fill_to_beat(pts, spacing, max_count, rng, max_misses, -1);
}

std::vector<Point> _poisson_fill_to_beat(const std::vector<Point>& pts, double spacing, std::int64_t max_count,
                                         Rng& rng, std::int64_t max_misses, std::int64_t beat) {
    std::vector<Point> result = pts;
    FillGrid grid(spacing);
    CoveredSquares squares(spacing);
    for (const Point& p : result) {
        if (_grid_add(grid, p)) squares.mark(p);
    }
    squares.find_open_columns();
    std::int64_t misses = 0;
    bool looked = false;  // whether the field was looked at for room since the last kept dart
    while (static_cast<std::int64_t>(result.size()) < max_count && misses < max_misses) {
        // A long run of misses suggests a full field; one without room takes its
        // remaining darts as misses, in one go. Only a kept dart changes the answer.
        if (!looked && misses >= LOOK_FOR_ROOM_AFTER) {
            looked = true;
            squares.settle(grid);
            if (squares.full()) {
                rng.skip(2 * static_cast<std::uint64_t>(max_misses - misses));
                break;
            }
            const std::int64_t most =
                std::min(max_count, static_cast<std::int64_t>(result.size()) + squares.room_for());
            if (most <= beat) break;
        }
        // Nearly every dart of a nearly full field misses in a covered square: a block
        // of them is skipped at once, the draws taken just as one by one.
        if (max_misses - misses >= CoveredSquares::BLOCK) {
            const std::uint32_t lead = squares.covered_lead(rng);
            rng.skip(2 * lead);
            misses += lead;
            if (lead == CoveredSquares::BLOCK) continue;
        }
        const bool covered = squares.covered(rng.peek_bits(0), rng.peek_bits(1));
        const double px = PEG_X_MIN + rng.next() * W;
        const double py = PEG_Y_MIN + rng.next() * H;
        if (covered || crowded(grid, {px, py})) {
            ++misses;
            continue;
        }
        result.push_back({px, py});
        if (_grid_add(grid, {px, py})) {
            squares.mark({px, py});
            squares.find_open_columns();
        }
        misses = 0;
        looked = false;
    }
    return result;
}

}  // namespace Board
