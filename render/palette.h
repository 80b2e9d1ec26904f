// The named colours of the board's feedback, each written once, read from their
// "#RRGGBB" notation at compile time: the reaction table, the effects layer and the
// board view draw with these names.
#pragma once

#include "platform/color.h"

namespace Palette {

inline constexpr platform::Color GOLD = platform::hex("#FFD54A");   // coins the bucket, a bonus or the vault brings
inline constexpr platform::Color CREAM = platform::hex("#FFE9A6");  // a plain peg's payout
inline constexpr platform::Color SKY = platform::hex("#9BE7FF");    // a rebound
inline constexpr platform::Color GEM = platform::hex("#7FE3FF");    // a reshape
inline constexpr platform::Color ICE = platform::hex("#BFF4FF");    // minions and their balls
inline constexpr platform::Color PEARL = platform::hex("#E8EEFF");  // a bumper's kick
inline constexpr platform::Color EMBER = platform::hex("#FFD27A");  // a bomb's sparks
inline constexpr platform::Color ASH = platform::hex("#9AA3B8");    // pegs that vanish

}  // namespace Palette
