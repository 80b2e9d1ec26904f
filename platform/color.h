// Colours with straight (not premultiplied) alpha, components 0 to 1, and the two
// colour operations the presentation uses everywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

// A triple of 8-bit components, as in (6, 8, 24)/255.
constexpr Color rgb255(int r, int g, int b, double alpha = 1.0) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, static_cast<float>(alpha)};
}
// c1 + (c2 - c1) t on all four components, alpha included.
Color mix(Color c1, Color c2, double t);
// c with its alpha replaced.
constexpr Color with_alpha(Color c, double alpha) { return {c.r, c.g, c.b, static_cast<float>(alpha)}; }

namespace detail {

constexpr int hex_digit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

}  // namespace detail

// "#0f1530", "#0f1530cc" or "0f1530" with its own alpha times `alpha`; none when
// the text is no such colour.
constexpr std::optional<Color> parse_hex(std::string_view text, double alpha = 1.0) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = detail::hex_digit(text[i]), lo = detail::hex_digit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = hi * 16 + lo;
    }
    return rgb255(bytes[0], bytes[1], bytes[2], bytes[3] / 255.0 * alpha);
}
// The same, with anything unreadable as black of that alpha.
constexpr Color hex(std::string_view text, double alpha = 1.0) {
    return parse_hex(text, alpha).value_or(with_alpha(BLACK, alpha));
}

}  // namespace platform
