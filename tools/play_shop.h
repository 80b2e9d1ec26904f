// How the balance bot spends: which coin upgrade to buy next under a named
// strategy, which gem upgrade to buy, and when to reshape.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/stats.h"

namespace Play {

enum class Strategy {
    Cheapest,  // the cheapest row on sale
    Greedy,    // the best estimated income gain per coin
};

std::optional<Strategy> parse_strategy(std::string_view name);
std::string_view strategy_name(Strategy strategy);

// What the bot knows of its income: coins per second over all sources and from
// minions alone, as the HUD and the save measure them.
struct Income {
    double total = 0;
    double idle = 0;
};

// The estimated rise in coins per second from one more level of a coin upgrade.
double estimated_gain(std::string_view id, const GameState& state, const Stats& stats, Income income);

// The coin upgrade the strategy wants next: a visible row below its limit. The bot
// buys it once it can afford it (the cheapest strategy only picks affordable rows).
std::optional<std::string> pick_upgrade(Strategy strategy, const GameState& state, const Stats& stats, Income income);

// The gem upgrade to buy now, if any: the vault as soon as it can be paid; until it
// can be bought at all, the cheapest affordable gem upgrade; after that the bot
// saves for the vault and buys only gem upgrades it has never owned.
std::optional<std::string> pick_gem_upgrade(const GameState& state);

// When to reshape: once the gems on offer reach `share` of every gem gained so far,
// or at least one is on offer and income has stalled.
struct ReshapeRule {
    double share = 1.0;
    // Income stalls when it has grown less than `growth` over `window` seconds of
    // play without a purchase.
    double window = 180;
    double growth = 1.1;
};

}  // namespace Play
