// The pegs near each place of the board, for the contact scan: the board is cut
// into small square cells, and each cell lists, in the board's own list order,
// every peg that a ball centred anywhere in the cell can reach. The scan then
// meets the pegs exactly as a scan of every peg would, only without the pegs that
// cannot touch the ball.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class PegGrid {
public:
    struct Shape {
        double x, y, r;
    };

    // Lists the shapes (all of them finite) for balls that reach no farther than
    // `reach` from their centre to a peg's centre; any other board leaves the grid
    // unusable.
    void build(const std::vector<Shape>& shapes, double reach);
    bool usable() const { return _usable; }
    double reach() const { return _reach; }

    // The indices, in rising order, of the pegs a ball centred at (x, y) that reaches
    // no farther than reach() may touch: at least every peg within reach() on both
    // axes. Empty where no peg is that near, and for a position that is not finite.
    // Inline: every ball looks here every sub-step.
    std::span<const std::uint32_t> near(double x, double y) const {
        const double u = (x - _x0) * INV_CELL;
        const double v = (y - _y0) * INV_CELL;
        if (!(u >= 0.0 && u < static_cast<double>(_cols) && v >= 0.0 && v < static_cast<double>(_rows))) return {};
        const std::size_t k = static_cast<std::size_t>(v) * _cols + static_cast<std::size_t>(u);
        return {_pegs.data() + _starts[k], _starts[k + 1] - _starts[k]};
    }

    // A power of two, so that finding a cell multiplies exactly.
    static constexpr double CELL = 16.0;
    static constexpr double INV_CELL = 1.0 / CELL;

private:
    bool _usable = false;
    double _reach = 0.0;
    double _x0 = 0.0, _y0 = 0.0;  // the top left corner of the first cell
    std::size_t _cols = 0, _rows = 0;
    std::vector<std::uint32_t> _starts;  // cell k lists _pegs[_starts[k]] … [_starts[k + 1] - 1]
    std::vector<std::uint32_t> _pegs;
};
