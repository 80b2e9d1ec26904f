// Reshapes and gems: the gem formula, the reshape itself and the gem-upgrade
// catalogue read from data/prestige.json.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/game_state.h"

// One gem upgrade as the data file describes it.
struct PrestigeUpgradeDef {
    std::string id;
    std::string name;
    std::string desc;
    double base_cost = 0;
    double growth = 1;
    double max_level = std::numeric_limits<double>::infinity();  // unlimited
    std::int64_t min_prestige = 0;
};

// The loaded prestige data: the run coins of the first gem (PRESTIGE_THRESHOLD),
// the gem upgrades in file order (PRESTIGE_UPGRADES) and their index by id, where
// a later duplicate wins (PRESTIGE_BY_ID).
struct PrestigeCatalog {
    double threshold = 100000;
    std::vector<PrestigeUpgradeDef> upgrades;
    std::unordered_map<std::string, std::size_t> index_by_id;

    const PrestigeUpgradeDef* find(std::string_view id) const;
};

// What the next gem takes: how many gems a reshape would then give in all, the run
// coins it is reached at, and the way there from the last gem, 0 … 1.
struct NextGem {
    std::int64_t next_gems = 0;
    double coins_needed = 0;
    double progress = 0;
};

namespace Prestige {

inline constexpr double DEFAULT_THRESHOLD = 100000;
inline constexpr double GEM_EXPONENT = 0.5;
// The gem upgrades the reshape, the coin prices and the ending ask for by id.
inline constexpr std::string_view CHEAPER_ID = "gCheaper";
inline constexpr std::string_view START_COINS_ID = "gStartCoins";
inline constexpr std::string_view START_MINIONS_ID = "gStartMinions";
inline constexpr std::string_view BLUEPRINTS_ID = "gBlueprints";
inline constexpr std::string_view VAULT_ID = "gVault";

// Builds the prestige data from a file's text. Text that is not a JSON object
// prints "Prestige: could not load <path>" on stderr and gives the defaults (the
// threshold 100000, no gem upgrades). A threshold that is not a number above 0
// also keeps the default. Never throws.
PrestigeCatalog parse_catalog(std::string_view text, std::string_view path);

// Reads the file (a missing or unreadable one reads as empty) and parses it as above.
PrestigeCatalog load_catalog(const std::string& path);

// The prestige data the game runs with: on first use, data/prestige.json from the
// resources, unless set_catalog came first.
const PrestigeCatalog& catalog();
void set_catalog(PrestigeCatalog loaded);

// Shortcuts into catalog().
double prestige_threshold();
const std::vector<PrestigeUpgradeDef>& prestige_upgrades();
const PrestigeUpgradeDef* find_prestige_upgrade(std::string_view id);

// A stored gem-upgrade level held to its maxLevel, as Economy::clamp_level does
// for coin upgrades; an unknown or unlimited upgrade keeps the level.
double clamp_level(std::string_view id, double level);

// The minions each level of "gStartMinions" hands out, at every reshape and at once
// when it is bought, whatever the per-reshape limit of "minion".
inline constexpr std::int64_t START_MINIONS_PER_LEVEL = 2;

// A stored coin-upgrade level held to the most a player can own after `prestiges`
// reshapes with these gem-upgrade levels: the limit in force (Economy::max_level_at)
// and, for "minion", the minions "gStartMinions" gives beyond it, never above
// maxLevel. An unknown or unlimited upgrade keeps the level.
double clamp_coin_level(std::string_view id, double level, std::int64_t prestiges, const Levels& gem_levels);

// Gems a reshape would give now: floor(sqrt(run_coins / threshold) + 1e-9) minus
// the gems already taken this run, never below 0.
std::int64_t gems_available(double run_coins, double gems_earned_this_run);
// The run coins at which `total_gems` gems are reached: threshold · g².
double coins_for_gems(double total_gems);
NextGem next_gem_at(double run_coins, double gems_earned_this_run);
bool can_prestige(double run_coins);

// ceil(base_cost · growth^level) gems; no discount.
double prestige_cost(const PrestigeUpgradeDef& def, std::int64_t level);
bool is_unlocked(const PrestigeUpgradeDef& def, std::int64_t prestiges);

// The state after a reshape: a new record; `state` is left as it was.
GameState do_prestige(const GameState& state);
// Pays the gems for the next level of a gem upgrade; false and no change when it
// is unknown, not yet unlocked, at its limit or too dear.
bool buy_prestige(GameState& state, std::string_view id);
// "gVault" has been bought.
bool vault_opened(const GameState& state);

}  // namespace Prestige
