// The named colours of the board's feedback, each written once, read from their
// "#RRGGBB" notation at compile time: the reaction table, the effects layer and the
// board view draw with these names.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/color.h"

namespace Palette {

namespace detail {

constexpr int hex_digit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c - 'A' + 10;
}
constexpr int hex_byte(std::string_view rgb, std::size_t at) { return hex_digit(rgb[at]) * 16 + hex_digit(rgb[at + 1]); }

}  // namespace detail

// "#RRGGBB" as an opaque colour.
constexpr platform::Color opaque(std::string_view rgb) {
    return platform::rgb255(detail::hex_byte(rgb, 1), detail::hex_byte(rgb, 3), detail::hex_byte(rgb, 5));
}

inline constexpr platform::Color GOLD = opaque("#FFD54A");   // coins the bucket, a bonus or the vault brings
inline constexpr platform::Color CREAM = opaque("#FFE9A6");  // a plain peg's payout
inline constexpr platform::Color SKY = opaque("#9BE7FF");    // a rebound
inline constexpr platform::Color GEM = opaque("#7FE3FF");    // a reshape
inline constexpr platform::Color ICE = opaque("#BFF4FF");    // minions and their balls
inline constexpr platform::Color PEARL = opaque("#E8EEFF");  // a bumper's kick
inline constexpr platform::Color EMBER = opaque("#FFD27A");  // a bomb's sparks
inline constexpr platform::Color ASH = opaque("#9AA3B8");    // pegs that vanish

}  // namespace Palette
