// Sums of coins that a long game pushes past the largest double stay at it: an
// infinite balance cannot be saved (the save holds finite numbers only) and would
// load back as nothing.
#pragma once

#include <cmath>
#include <limits>

inline double capped_sum(double a, double b) {
    const double sum = a + b;
    return std::isinf(sum) ? std::copysign(std::numeric_limits<double>::max(), sum) : sum;
}
