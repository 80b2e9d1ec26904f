// One row per upgrade that changes the stats: what its level does to `Stats` and,
// for a coin upgrade, the effect text the shop shows beside it, read off the stats
// that level gives. compute_stats walks the rows; effect_text looks one up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/numbers.h"
#include "game/prestige.h"
#include "game/stats.h"

struct UpgradeRule {
    std::string_view id;
    // What the level does to a record that holds the fresh game's values. Level 0
    // changes nothing, so the defaults of `Stats` are every rule at level 0.
    void (*apply)(Stats& stats, std::int64_t level);
    // The shop's effect text, built from the record `apply` made of a fresh one at
    // `level`; the level itself only where the text shows more than the record
    // holds (a chance beyond its cap of 1), amounts in the player's notation. Gem
    // upgrades have none.
    std::string (*text)(const Stats& stats, std::int64_t level, Numbers::Notation notation) = nullptr;
    // The coin upgrade that must be owned before this one does anything.
    std::string_view needs = {};
    // The player may switch it off; while off it acts as level 0.
    bool toggleable = false;
};

namespace Economy {

// Coin upgrades, read from the state's "upgrades", and gem upgrades, read from its
// "prestigeUpgrades".
std::span<const UpgradeRule> coin_rules();
std::span<const UpgradeRule> gem_rules();
// The coin rule of `id` and its place in coin_rules(), or null and none.
const UpgradeRule* find_coin_rule(std::string_view id);
std::optional<std::size_t> coin_rule_index(std::string_view id);

// The gem upgrades the game names that act outside the stats: on coin prices
// (discount_mult), on the reshape (Prestige::do_prestige, buy_prestige) and the
// vault that ends the game.
inline constexpr std::array<std::string_view, 5> GEM_UPGRADES_WITHOUT_STATS = {
    Prestige::CHEAPER_ID, Prestige::START_COINS_ID, Prestige::START_MINIONS_ID, Prestige::BLUEPRINTS_ID,
    Prestige::VAULT_ID};

}  // namespace Economy
