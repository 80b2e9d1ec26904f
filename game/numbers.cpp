#include "game/numbers.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Numbers {

namespace {

constexpr std::array<const char*, 5> NAMED = {"", "K", "M", "B", "T"};

// Tiers 0–4 have names; from tier 5 two letters count "aa", "ab", … "az", "ba", …
std::string _suffix_for(std::int64_t tier) {
    if (tier < static_cast<std::int64_t>(NAMED.size())) return NAMED[static_cast<std::size_t>(tier)];
    const std::int64_t i = tier - 5;
    return {static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)};
}

std::string _trim_zeros(std::string text) {
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// The largest t with 10^t <= n, for n >= 1; the logarithm is only a first guess.
std::int64_t _floor_log10(double n) {
    auto t = static_cast<std::int64_t>(std::floor(std::log(n) / std::log(10.0)));
    while (std::pow(10.0, static_cast<double>(t + 1)) <= n) ++t;
    while (t > 0 && std::pow(10.0, static_cast<double>(t)) > n) --t;
    return t;
}

struct Halves {
    double hi, lo;
};

// Veltkamp's split: hi carries the upper 26 bits of the significand, lo the rest,
// so products of halves are exact.
Halves _split(double a) {
    const double c = 134217729.0 * a;
    const double hi = c - (c - a);
    return {hi, a - hi};
}

// Past 2^63 the scaled value no longer fits the integer rounding below; such
// numbers are whole already, so their plain decimal form is exact enough.
constexpr double INT_LIMIT = 9223372036854775808.0;

}  // namespace

std::string to_fixed(double v, int digits) {
    const bool negative = v < 0;
    const double a = std::fabs(v);
    const double p = std::pow(10.0, digits);
    const double prod = a * p;
    if (!std::isfinite(prod) || prod >= INT_LIMIT) {
        char buf[512];
        std::snprintf(buf, sizeof buf, "%.*f", digits, v);
        return buf;
    }
    // Dekker's two-product: err is exactly a·p − prod, so a tie in prod can be told
    // apart from a value that only rounded to a tie.
    const Halves ah = _split(a), ph = _split(p);
    const double err = ((ah.hi * ph.hi - prod) + ah.hi * ph.lo + ah.lo * ph.hi) + ah.lo * ph.lo;
    auto n = static_cast<std::int64_t>(std::floor(prod));
    const double f = prod - static_cast<double>(n);
    if (f > 0.5 || (f == 0.5 && err >= 0)) ++n;

    std::string text = std::to_string(n);
    if (digits > 0) {
        const auto places = static_cast<std::size_t>(digits);
        if (text.size() <= places) text.insert(0, places + 1 - text.size(), '0');
        text.insert(text.size() - places, ".");
    }
    if (negative && n != 0) text.insert(0, "-");
    return text;
}

namespace {

// Three significant digits of n (finite, at least 1000) as a mantissa of 1 up to
// `limit` (10 or 1000) times 10^exponent, where the exponent is a multiple of `step`.
struct Mantissa {
    std::string text;
    std::int64_t exponent;
};

Mantissa _mantissa(double n, std::int64_t step, double limit) {
    std::int64_t exponent = _floor_log10(n) / step * step;
    double v = n / std::pow(10.0, static_cast<double>(exponent));
    std::string text = to_fixed(v, v < 10 ? 2 : v < 100 ? 1 : 0);
    // A mantissa such as 999.5 rounds up to 1000: it belongs to the next exponent.
    if (std::strtod(text.c_str(), nullptr) >= limit) {
        exponent += step;
        v = n / std::pow(10.0, static_cast<double>(exponent));
        text = to_fixed(v, 2);
    }
    return {_trim_zeros(text), exponent};
}

}  // namespace

std::string format_number(double n) { return format_number(n, Notation::Letters); }

std::string format_number(double n, Notation notation) {
    if (std::isnan(n)) return "0";
    if (std::isinf(n)) return n > 0 ? "∞" : "-∞";
    if (n < 0) return "-" + format_number(-n, notation);
    if (n < 1000) return to_fixed(std::floor(n), 0);

    switch (notation) {
        case Notation::Scientific: {
            const Mantissa m = _mantissa(n, 1, 10);
            return m.text + "e" + std::to_string(m.exponent);
        }
        case Notation::Engineering: {
            const Mantissa m = _mantissa(n, 3, 1000);
            return m.text + "e" + std::to_string(m.exponent);
        }
        case Notation::Letters:
            break;
    }
    const Mantissa m = _mantissa(n, 3, 1000);
    return m.text + _suffix_for(m.exponent / 3);
}

std::string format_gain(double n, Notation notation) {
    if (n > 0 && n < 1) return _trim_zeros(to_fixed(n, 2));
    return format_number(n, notation);
}

std::string counted(const std::string& number, std::string_view one, std::string_view many) {
    std::string text = number + " ";
    if (number == "1") return text.append(one);
    if (many.empty()) return text.append(one).append("s");
    return text.append(many);
}

std::string format_duration(double seconds) {
    if (!(seconds >= 0) || std::isinf(seconds)) seconds = 0;
    // No caller waits longer than an int64 of seconds; saturate rather than overflow.
    const double whole = std::floor(seconds);
    const std::int64_t s = whole >= INT_LIMIT ? INT64_MAX : static_cast<std::int64_t>(whole);
    char buf[64];
    if (s < 60) {
        std::snprintf(buf, sizeof buf, "%llds", static_cast<long long>(s));
        return buf;
    }
    const std::int64_t m = s / 60;
    if (m < 60) {
        std::snprintf(buf, sizeof buf, "%lldm %02llds", static_cast<long long>(m), static_cast<long long>(s % 60));
        return buf;
    }
    const std::int64_t h = m / 60;
    if (h < 24) {
        std::snprintf(buf, sizeof buf, "%lldh %02lldm", static_cast<long long>(h), static_cast<long long>(m % 60));
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%lldd %lldh", static_cast<long long>(h / 24), static_cast<long long>(h % 24));
    return buf;
}

}  // namespace Numbers
