// The colour of each peg kind on the board, in the order of PegType.
#pragma once

#include <array>

#include "game/consts.h"
#include "platform/color.h"

namespace PegColors {

inline constexpr std::array<platform::Color, 9> BY_KIND = {
    platform::rgb255(0x4F, 0xA3, 0xFF),  // blue
    platform::rgb255(0xFF, 0x8C, 0x42),  // orange
    platform::rgb255(0xC5, 0x6B, 0xFF),  // purple
    platform::rgb255(0x5C, 0xE0, 0x7E),  // green
    platform::rgb255(0xFF, 0x4D, 0x5E),  // bomb
    platform::rgb255(0x9B, 0xE7, 0xFF),  // bolt
    platform::rgb255(0xFF, 0x7A, 0xD9),  // magnet
    platform::rgb255(0xC9, 0xD1, 0xE6),  // bumper
    platform::rgb255(0x3E, 0xE0, 0xC8),  // portal
};

// Blue's colour for anything that is no peg kind.
constexpr platform::Color of(PegType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < BY_KIND.size() ? BY_KIND[i] : BY_KIND[0];
}

}  // namespace PegColors
