// The coin-upgrade catalogue read from data/upgrades.json and the rules built on
// it: prices, level limits, visibility, affording, buying and effect texts.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/game_state.h"
#include "game/stats.h"

// An upgrade shows only once another one has reached a level.
struct UpgradeRequirement {
    std::string id;
    std::int64_t level = 0;
};

// A level limit that grows by `per_prestige` with each reshape.
struct UpgradeCap {
    double base = 0;
    double per_prestige = 0;
};

// One coin upgrade as the data file describes it; never changed after loading.
struct UpgradeDef {
    std::string id;
    std::string name;
    std::string desc;
    double base_cost = 0;
    double growth = 1;
    double max_level = std::numeric_limits<double>::infinity();  // unlimited
    std::optional<UpgradeRequirement> requirement;               // the file's "requires"
    std::string category;
    std::string tab;
    std::int64_t min_prestige = 0;
    std::optional<UpgradeCap> cap;
};

// The loaded catalogue: `upgrades` in file order (UPGRADES), the index by id where a
// later duplicate wins (UPGRADE_BY_ID), and the ids the player may switch off
// (TOGGLEABLE).
struct UpgradeCatalog {
    std::vector<UpgradeDef> upgrades;
    std::unordered_map<std::string, std::size_t> index_by_id;
    std::vector<std::string> toggleable;

    const UpgradeDef* find(std::string_view id) const;
};

namespace Economy {

// Builds a catalogue from a data file's text. The upgrades and the toggleable list
// are each parsed from the text by a reading of their own; each reading that finds
// no object with an "upgrades" array prints "Economy: could not load <path>" on
// stderr and leaves its part empty. Never throws.
UpgradeCatalog parse_catalog(std::string_view text, std::string_view path);

// Reads the file (a missing or unreadable one reads as empty) and parses it as above.
UpgradeCatalog load_catalog(const std::string& path);

// The catalogue the game runs with: on first use, data/upgrades.json from the
// resources, unless set_catalog came first. Tests set their own fixtures.
const UpgradeCatalog& catalog();
void set_catalog(UpgradeCatalog loaded);

// Shortcuts into catalog().
const std::vector<UpgradeDef>& upgrades();
const UpgradeDef* find_upgrade(std::string_view id);
bool is_toggleable(std::string_view id);

// A stored level of `id` held to the most the shop could ever sell (its maxLevel);
// an unknown or unlimited upgrade keeps the level. Loading and importing a state
// pass every level through this, so a file cannot ask for a billion minions.
double clamp_level(std::string_view id, double level);

// ceil(base_cost · growth^level · discount): the price of level + 1.
double upgrade_cost(const UpgradeDef& def, std::int64_t level, double discount = 1);

// 0.95 per level of "gCheaper" in the gem-upgrade levels.
double discount_mult(const Levels& prestige_upgrades);

// The level limit after `prestiges` reshapes; +infinity when unlimited.
double max_level_at(const UpgradeDef& def, std::int64_t prestiges);

// `upgrades` is the state's coin levels, `prestiges` its reshape count.
bool requirement_met(const UpgradeDef& def, const Levels& upgrades);
bool is_upgrade_unlocked(const UpgradeDef& def, std::int64_t prestiges);
// Visible: a shop row. Teaser: prerequisite met but the reshape gate not yet passed.
bool is_upgrade_visible(const UpgradeDef& def, const Levels& upgrades, std::int64_t prestiges = 0);
bool is_upgrade_teaser(const UpgradeDef& def, const Levels& upgrades, std::int64_t prestiges = 0);

// The reshape count as every rule counts it: a finite number above 0 as its floor,
// else 0, so a save holding -1 locks nothing.
std::int64_t reshapes(const GameState& state);

// The state's price for the next level of `id` with its "gCheaper" discount;
// +infinity for an unknown id or a level at its limit. Visibility plays no part.
double next_cost(const GameState& state, std::string_view id);
// Known, visible, its next_cost a finite price above 0 and the state's coins cover it.
bool can_afford(const GameState& state, std::string_view id);
// Pays next_cost from the coins and raises the coin level by one (a first purchase
// lists the id last); false and no change when it cannot be afforded.
bool buy(GameState& state, std::string_view id);

// The short text the shop shows for an upgrade at a level ("7.6 / peg",
// "126 wide"), read off the stats its rule gives at that level, the level read as
// a stored one is (game/upgrade_rules.h), its amounts in `notation`; empty for an
// id without a rule.
std::string effect_text(std::string_view id, double level, Numbers::Notation notation = Numbers::Notation::Letters);

}  // namespace Economy
