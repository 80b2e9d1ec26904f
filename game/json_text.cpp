/*
 * Turns an ordered JSON value into compact text. dump starts with an empty string that write
 * appends to, calling itself for nested members and elements; finite floats are laid out by
 * js_number, and the other plain values by the library's own dump.
 */
#include "game/json_text.h"

#include <cmath>
#include <cstdlib>

#include "game/float_chars.h"

namespace JsonText {

std::string js_number(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0.0, so it loses its sign here.
    if (v == 0.0) return "0";

    // Shortest round-trip digits in scientific form: d[.ddd]e±X.
    const std::string sci = FloatChars::shortest_scientific(std::fabs(v));
    const std::size_t e = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (sci[i] != '.') digits += sci[i];
    }
    const int k = static_cast<int>(digits.size());
    // The digits are read as 0.ddd times 10^n. 1500 has digits "15" and n = 4, so two zeros
    // follow; 12.5 has "125" and n = 2; 0.00015 has n = -3, so three zeros come before "15";
    // 1.5e-7 has n = -6 and keeps an exponent.
    const int n = std::atoi(sci.c_str() + e + 1) + 1;  // position of the decimal point

    std::string out = v < 0 ? "-" : "";
    if (k <= n && n <= 21) {
        out += digits + std::string(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        out += (n - 1 >= 0 ? "e+" : "e-") + std::to_string(std::abs(n - 1));
    }
    return out;
}

namespace {

void write(const nlohmann::ordered_json& value, std::string& out) {
    using Type = nlohmann::ordered_json::value_t;
    switch (value.type()) {
        case Type::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value.items()) {
                if (!first) out += ',';
                first = false;
                // Wrapping the key as a JSON string adds its quotes and escapes; invalid UTF-8 is
                // replaced, where the default handler would throw.
                out += nlohmann::ordered_json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                out += ':';
                write(item, out);
            }
            out += '}';
            break;
        }
        case Type::array: {
            out += '[';
            bool first = true;
            for (const auto& item : value) {
                if (!first) out += ',';
                first = false;
                write(item, out);
            }
            out += ']';
            break;
        }
        case Type::number_float: {
            const double d = value.get<double>();
            // The library would print 3.0 for a whole float, where js_number gives 3.
            out += std::isfinite(d) ? js_number(d) : "null";
            break;
        }
        default:
            out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

}  // namespace

std::string dump(const nlohmann::ordered_json& value) {
    std::string out;
    write(value, out);
    return out;
}

}  // namespace JsonText
