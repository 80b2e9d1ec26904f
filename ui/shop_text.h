// Texts the shop panel composes: header capitals, group titles, the minions'
// drop-rate summary.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ShopText {

// Letters a to z in capitals; everything else (the "·" of a header) as it is.
std::string upper(std::string_view text);

// The header of an upgrade category: its label ("Power Peg"), or for a category
// without one its id split into words ("extraBalls" -> "extra Balls").
std::string category_title(std::string_view category);

// v rounded to `digits` decimals without trailing zeros or point: 6.00 -> "6".
std::string trimmed(double v, int digits);

// "3 minions, one ball every 4 s (each every 12 s)", or the line for no minions.
std::string minion_summary(std::int64_t count, double interval);

}  // namespace ShopText
