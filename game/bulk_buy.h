// Buying several levels of a coin upgrade with one press: how many levels the
// shop's buy amount takes and what they cost together. The levels are priced and
// bought one at a time, exactly as that many presses of a single level would, so
// the total is the sum of the single prices and the state afterwards is the same.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "game/game_state.h"

namespace Economy {

// The most levels one press buys, however cheap they are: a data file with a
// growth of 1 and no limit would otherwise let Max run for billions of levels.
inline constexpr std::int64_t MAX_BULK_LEVELS = 1000;

// What one press would buy. `levels` is 0 only when the upgrade is unknown or at its
// limit (then `price` is +infinity). When not even the first level is affordable,
// Max shows that one level's price; ×10 shows the price of all the levels it names.
struct BulkPrice {
    std::int64_t levels = 0;
    double price = 0;         // the sum of the levels' single prices, in buying order
    bool affordable = false;  // every one of those levels can be bought in turn
};

// The ten levels of ×10 stop at the level limit in force (max_level_at with the
// reshape count); Max takes as many as the coins pay for, one by one.
BulkPrice bulk_price(const GameState& state, std::string_view id, BuyAmount amount);

// Buys what bulk_price names, level by level with `buy`, calling `each` after every
// level (before the next is bought); nothing when it is not affordable. Returns the
// number of levels bought.
std::int64_t buy_bulk(GameState& state, std::string_view id, BuyAmount amount, const std::function<void()>& each = {});

}  // namespace Economy
