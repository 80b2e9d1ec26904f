// The game's whole look in one place: the palette, the game font at its weights, the
// rounded panel styles and the widget theme with its named style variations. Both
// the fonts and the built theme are made once and kept for the run.
#pragma once

#include "kit/style_box.h"
#include "kit/theme.h"
#include "platform/color.h"
#include "platform/font.h"

namespace UiTheme {

inline constexpr platform::Color BG = platform::hex("#0b1020");
inline constexpr platform::Color PANEL = platform::hex("#121a38");
inline constexpr platform::Color PANEL_2 = platform::hex("#18214a");
inline constexpr platform::Color LINE{0.55f, 0.63f, 1.0f, 0.14f};
inline constexpr platform::Color TEXT = platform::hex("#e6eaff");
inline constexpr platform::Color TEXT_DIM = platform::hex("#9aa6d6");
inline constexpr platform::Color GOLD = platform::hex("#ffd54a");
inline constexpr platform::Color GEM = platform::hex("#7fe3ff");
inline constexpr platform::Color DANGER = platform::hex("#ff5b6e");
inline constexpr platform::Color ORANGE = platform::hex("#ff8c42");

// The game font at `weight`; the toolkit's built-in font for every weight when the
// font file is missing. The same object for every request of a weight.
const platform::Font& font(int weight = 500);

// A fresh rounded style the caller may change. The border applies only when
// border_w is above 0.
kit::StyleBox box(platform::Color bg, int radius = 12, platform::Color border = platform::TRANSPARENT, int border_w = 0,
                  int pad_h = 14, int pad_v = 8);

// Registers one button style with its state boxes and text colours.
void _button_variant(kit::Theme& theme, const std::string& name, platform::Color normal, platform::Color hover,
                     platform::Color pressed, platform::Color font_col, platform::Color border = platform::TRANSPARENT);

// The theme, built on the first call.
kit::Theme& build();

}  // namespace UiTheme
