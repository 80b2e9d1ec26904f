// Doubles to and from text: std::to_chars and std::from_chars. The C++ library of
// the WebAssembly build has neither for floating point; there the C library does
// the same work, with the same digits and the same readings.
#pragma once

#include <charconv>
#include <string>

#ifdef __EMSCRIPTEN__
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#endif

namespace FloatChars {

#ifndef __EMSCRIPTEN__

// The shortest digits that read back as `v` (finite), in scientific form d[.ddd]e±XX.
inline std::string shortest_scientific(double v) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return std::string(buf, res.ptr);
}

// A number at the start of [first, last), read as std::from_chars reads it.
inline std::from_chars_result read(const char* first, const char* last, double& out) {
    return std::from_chars(first, last, out);
}

#else

// The text reads back as exactly `v`.
inline bool reads_back(const char* text, double v) { return std::strtod(text, nullptr) == v; }

// The shortest round trip has the fewest digits and, of those, the ones closest to
// `v`: printf's correctly rounded digits, or, where the gap above `v` is wider than
// the one below (at a power of two), the next digits up.
inline std::string shortest_scientific(double v) {
    char buf[64];
    for (int digits = 1; digits < 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
        if (reads_back(buf, v)) return buf;
        const char* e = buf;
        while (*e != 'e') ++e;
        std::uint64_t mantissa = 0;
        for (const char* c = buf; c < e; ++c) {
            if (std::isdigit(static_cast<unsigned char>(*c))) mantissa = mantissa * 10 + (*c - '0');
        }
        int exponent = std::atoi(e + 1);
        std::uint64_t limit = 1;
        for (int i = 0; i < digits; ++i) limit *= 10;
        std::uint64_t up = mantissa + 1;
        if (up == limit) {
            up /= 10;
            ++exponent;
        }
        const std::string up_digits = std::to_string(up);
        std::string text = (v < 0 ? "-" : "") + up_digits.substr(0, 1);
        if (up_digits.size() > 1) text += "." + up_digits.substr(1);
        std::snprintf(buf, sizeof buf, "e%+03d", exponent);
        text += buf;
        if (reads_back(text.c_str(), v)) return text;
    }
    std::snprintf(buf, sizeof buf, "%.16e", v);  // seventeen digits always read back
    return buf;
}

// from_chars takes no leading space or plus sign and no hexadecimal; beyond a
// double's range it leaves `out` as it was.
inline std::from_chars_result read(const char* first, const char* last, double& out) {
    const std::string text(first, last);
    const char* start = text.c_str();
    const char* digits = start + (*start == '-' ? 1 : 0);
    if (*start == '+' || std::isspace(static_cast<unsigned char>(*start))) return {first, std::errc::invalid_argument};
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        out = *start == '-' ? -0.0 : 0.0;
        return {first + (digits + 1 - start), std::errc()};
    }
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(start, &end);
    if (end == start) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - start);
    // The C library also says so of a tiny number it reads exactly enough.
    if (errno == ERANGE && (value == 0 || std::isinf(value))) return {stop, std::errc::result_out_of_range};
    out = value;
    return {stop, std::errc()};
}

#endif

}  // namespace FloatChars
