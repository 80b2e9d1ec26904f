// The colour of each peg kind on the board: the facade's table, read once into
// drawing colours at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/consts.h"
#include "game/game_bridge.h"
#include "platform/color.h"

namespace PegColors {

namespace detail {

constexpr int hex_digit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c - 'A' + 10;
}
constexpr int hex_byte(std::string_view rgb, std::size_t at) { return hex_digit(rgb[at]) * 16 + hex_digit(rgb[at + 1]); }
// "#RRGGBB" as an opaque colour.
constexpr platform::Color opaque(std::string_view rgb) {
    return platform::rgb255(hex_byte(rgb, 1), hex_byte(rgb, 3), hex_byte(rgb, 5));
}

}  // namespace detail

inline constexpr std::array<platform::Color, GameBridge::PEG_COLORS.size()> BY_KIND = [] {
    std::array<platform::Color, GameBridge::PEG_COLORS.size()> colors{};
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = detail::opaque(GameBridge::PEG_COLORS[i]);
    return colors;
}();

// Blue's colour for anything that is no peg kind.
constexpr platform::Color of(PegType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < BY_KIND.size() ? BY_KIND[i] : BY_KIND[0];
}

}  // namespace PegColors
