// How a number is read out of outside JSON (a save, an import, a data file): a
// finite number of any JSON kind, or none for anything else.
#pragma once

#include <cmath>
#include <optional>

template <typename Json>
std::optional<double> finite_number(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.template get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}
