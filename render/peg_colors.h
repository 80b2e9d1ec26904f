// The colour of each peg kind on the board: the facade's table, read once into
// drawing colours at compile time.
#pragma once

#include <array>
#include <cstddef>

#include "game/consts.h"
#include "game/game_bridge.h"
#include "platform/color.h"

namespace PegColors {

inline constexpr std::array<platform::Color, GameBridge::PEG_COLORS.size()> BY_KIND = [] {
    std::array<platform::Color, GameBridge::PEG_COLORS.size()> colors{};
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = platform::hex(GameBridge::PEG_COLORS[i]);
    return colors;
}();

// Blue's colour for anything that is no peg kind.
constexpr platform::Color of(PegType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < BY_KIND.size() ? BY_KIND[i] : BY_KIND[0];
}

}  // namespace PegColors
