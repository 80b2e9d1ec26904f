// Colours with straight (not premultiplied) alpha, components 0 to 1, and the two
// colour operations the presentation uses everywhere.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

// "#0f1530", "#0f1530cc" or "0f1530"; anything unreadable is opaque black.
Color hex(std::string_view text, double alpha = 1.0);
// A triple of 8-bit components, as in (6, 8, 24)/255.
constexpr Color rgb255(int r, int g, int b, double alpha = 1.0) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, static_cast<float>(alpha)};
}
// c1 + (c2 - c1) t on all four components, alpha included.
Color mix(Color c1, Color c2, double t);
// c with its alpha replaced.
constexpr Color with_alpha(Color c, double alpha) { return {c.r, c.g, c.b, static_cast<float>(alpha)}; }

}  // namespace platform
