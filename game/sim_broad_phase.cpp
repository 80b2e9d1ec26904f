#include "game/sim_broad_phase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Widens each cell's neighbourhood far beyond any rounding of a position.
constexpr double SLACK = 0.5;
// More cells than this would be a board far larger than any the game makes.
constexpr double MAX_CELLS = 1 << 20;

}  // namespace

void PegGrid::build(const std::vector<Shape>& shapes, double reach) {
    _usable = false;
    _cols = _rows = 0;
    _starts.assign(1, 0);
    _pegs.clear();
    if (!(reach >= 0.0) || !std::isfinite(reach)) return;
    if (shapes.size() > std::numeric_limits<std::uint32_t>::max()) return;
    _reach = reach;
    if (shapes.empty()) {
        _usable = true;
        return;
    }
    double x_lo = shapes.front().x, x_hi = x_lo, y_lo = shapes.front().y, y_hi = y_lo;
    for (const Shape& s : shapes) {
        if (!std::isfinite(s.x) || !std::isfinite(s.y)) return;
        x_lo = std::min(x_lo, s.x);
        x_hi = std::max(x_hi, s.x);
        y_lo = std::min(y_lo, s.y);
        y_hi = std::max(y_hi, s.y);
    }
    // A ball centred outside the cells is farther than the reach from every peg.
    const double grow = reach + SLACK;
    _x0 = std::floor((x_lo - grow) * INV_CELL) * CELL;
    _y0 = std::floor((y_lo - grow) * INV_CELL) * CELL;
    const double cols = std::floor((x_hi + grow - _x0) * INV_CELL) + 1;
    const double rows = std::floor((y_hi + grow - _y0) * INV_CELL) + 1;
    if (!(cols * rows <= MAX_CELLS)) return;
    _cols = static_cast<std::size_t>(cols);
    _rows = static_cast<std::size_t>(rows);

    // Cell (i, j) covers x0 + i·CELL … x0 + (i + 1)·CELL and the same down; it
    // lists the pegs within `grow` of that square on both axes.
    const auto span_of = [&](double v, double origin, std::size_t count) {
        const double first = std::ceil((v - grow - origin) * INV_CELL) - 1;
        const double last = std::floor((v + grow - origin) * INV_CELL);
        return std::pair{static_cast<std::size_t>(std::max(first, 0.0)),
                         static_cast<std::size_t>(std::min(last, static_cast<double>(count - 1)))};
    };
    const auto for_each_cell = [&](const Shape& s, auto&& visit) {
        const auto [i0, i1] = span_of(s.x, _x0, _cols);
        const auto [j0, j1] = span_of(s.y, _y0, _rows);
        for (std::size_t j = j0; j <= j1; ++j) {
            for (std::size_t i = i0; i <= i1; ++i) visit(j * _cols + i);
        }
    };
    // Counted, then filled in list order, so that every cell's pegs rise.
    _starts.assign(_cols * _rows + 1, 0);
    for (const Shape& s : shapes) for_each_cell(s, [&](std::size_t k) { ++_starts[k + 1]; });
    for (std::size_t k = 1; k < _starts.size(); ++k) _starts[k] += _starts[k - 1];
    _pegs.resize(_starts.back());
    for (std::size_t n = 0; n < shapes.size(); ++n) {
        for_each_cell(shapes[n], [&](std::size_t k) { _pegs[_starts[k]++] = static_cast<std::uint32_t>(n); });
    }
    // Filling moved every start to the next cell's; move them back.
    for (std::size_t k = _starts.size() - 1; k > 0; --k) _starts[k] = _starts[k - 1];
    _starts[0] = 0;
    _usable = true;
}
