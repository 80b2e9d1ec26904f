// The value axis of the income graph: linear from 0 to a round top, unless the
// income shown spans two decades or more, when a linear axis would flatten all
// but the highest points; then logarithmic between the powers of ten around it.
#pragma once

#include <vector>

struct IncomeScale {
    // Highest over lowest positive value from which the axis turns logarithmic.
    static constexpr double LOG_RATIO = 100;
    // The most value labels the axis shows.
    static constexpr int MAX_TICKS = 5;

    bool log = false;
    double lo = 0;  // the value at the bottom
    double hi = 1;  // the value at the top

    // Where a value stands, 0 at the bottom to 1 at the top; nothing earned, and on
    // a logarithmic axis anything below its bottom, sits at the bottom.
    double at(double value) const;
    // The values to label, bottom first: 0, half and the top of a linear axis; the
    // powers of ten of a logarithmic one (every other, or fewer, on a tall one).
    std::vector<double> ticks() const;
};

// The axis for income whose highest value is `max` and lowest value above 0 is
// `min_positive` (0 when nothing was earned).
IncomeScale income_scale(double max, double min_positive);
