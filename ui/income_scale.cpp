/*
 * Fits a value axis to a range of income: income_scale sets log, lo and hi, and at and ticks read
 * only those, so positions and labels agree.
 */
#include "ui/income_scale.h"

#include <algorithm>
#include <cmath>

namespace {

// The least of 1, 2 and 5 times a power of ten that is at least `v`.
double round_top(double v) {
    const double decade = std::pow(10.0, std::floor(std::log10(v)));
    // For 340 the decade is 100, and 500 is the first candidate that reaches it.
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * decade >= v) return m * decade;
    }
    return 10 * decade;
}

}  // namespace

IncomeScale income_scale(double max, double min_positive) {
    IncomeScale s;
    // The negated test also catches NaN; the default axis from 0 to 1 is returned.
    if (!(max > 0) || !std::isfinite(max)) return s;
    if (min_positive > 0 && max / min_positive >= IncomeScale::LOG_RATIO) {
        s.log = true;
        s.lo = std::pow(10.0, std::floor(std::log10(min_positive)));
        s.hi = std::pow(10.0, std::ceil(std::log10(max)));
        if (!std::isfinite(s.hi)) s.hi = max;
        return s;
    }
    s.hi = round_top(max);
    if (!std::isfinite(s.hi)) s.hi = max;
    return s;
}

double IncomeScale::at(double value) const {
    if (!(value > 0)) return 0;
    const double t =
        log ? (std::log10(value) - std::log10(lo)) / (std::log10(hi) - std::log10(lo)) : (value - lo) / (hi - lo);
    return std::clamp(t, 0.0, 1.0);
}

std::vector<double> IncomeScale::ticks() const {
    if (!log) return {lo, hi / 2, hi};
    const int decades = static_cast<int>(std::lround(std::log10(hi) - std::log10(lo)));
    // Rounds up: 9 decades give (9 + 3) / 4 = 3, so ticks stand at decades 0, 3, 6 and 9.
    const int every = (decades + MAX_TICKS - 2) / (MAX_TICKS - 1);  // at most MAX_TICKS labels
    std::vector<double> out;
    for (int d = 0; d <= decades; d += std::max(1, every)) out.push_back(lo * std::pow(10.0, d));
    return out;
}
