// Gems, the reshape and gem-upgrade purchases.
#include "game/prestige.h"

#include <algorithm>
#include <cmath>

#include "game/catalog_reader.h"
#include "game/economy.h"
#include "game/rng.h"
#include "game/stats.h"

namespace Prestige {

namespace {

using CatalogReader::whole_part;

constexpr double INF = std::numeric_limits<double>::infinity();

// floor(sqrt(run / threshold) + 1e-9): the small addend lets exact squares count.
double total_gems(double run_coins) {
    // Negative or NaN run coins count as 0, because std::max(0.0, x) keeps its first argument when
    // the comparison with NaN is false. With the threshold at 100000, 400000 run coins give a
    // share of 4 and so 2 gems.
    const double share = std::max(0.0, run_coins) / prestige_threshold();
    return std::floor(std::pow(share, GEM_EXPONENT) + 0.000000001);
}

// Drops a fraction toward zero, so 2.9 counts as 2 gems taken; NaN counts as none.
double gems_taken(double gems_earned_this_run) {
    return std::isnan(gems_earned_this_run) ? 0 : std::trunc(gems_earned_this_run);
}

// The whole part of a whole number of the state.
double whole_of(double stored) { return static_cast<double>(whole_part(stored)); }

// The next board's seed: one draw of a generator keyed to the old seed and the
// reshape count, so the same state always reshapes onto the same board.
std::int64_t next_board_seed(const GameState& state, std::int64_t prestiges_after) {
    const std::int64_t seed = state.board_seed & Rng::MASK;
    Rng seeds(seed ^ Rng::imul(prestiges_after, 2246822507));
    return static_cast<std::int64_t>(std::floor(seeds.next() * 4294967295.0)) & Rng::MASK;
}

}  // namespace

std::int64_t gems_available(double run_coins, double gems_earned_this_run) {
    // At a threshold of 100000, 900000 run coins make 3 gems in all; with 1 already taken, 2 are
    // left.
    return whole_part(std::max(0.0, total_gems(run_coins) - gems_taken(gems_earned_this_run)));
}

double coins_for_gems(double total_gems) {
    // The inverse of total_gems without its rounding: 1 / GEM_EXPONENT is 2, so 3 gems need 9
    // thresholds.
    return prestige_threshold() * std::pow(std::max(0.0, total_gems), 1 / GEM_EXPONENT);
}

NextGem next_gem_at(double run_coins, double gems_earned_this_run) {
    const double taken = gems_taken(gems_earned_this_run);
    // Starting from the larger count keeps the target beyond the gems already taken, even when the
    // run coins alone account for fewer. At a threshold of 100000, 250000 run coins with 1 gem
    // taken give base 1, a span from 100000 to 400000 and a progress of 0.5.
    const double base = std::max(total_gems(run_coins), taken);
    const double from = coins_for_gems(base);
    const double needed = coins_for_gems(base + 1);
    const double progress = (run_coins - from) / (needed - from);
    // NaN, as from infinite run coins, is caught first because std::clamp would pass it through.
    return {whole_part(base + 1 - taken), needed, std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0)};
}

// Looks at the run coins alone, so it can hold while gems_available is 0 because the gems were
// already taken. do_prestige does not call it.
bool can_prestige(double run_coins) { return run_coins >= prestige_threshold(); }

double prestige_cost(const PrestigeUpgradeDef& def, std::int64_t level) {
    return CatalogReader::level_price(def.base_cost, def.growth, level, 1);
}

bool is_unlocked(const PrestigeUpgradeDef& def, std::int64_t prestiges) { return prestiges >= def.min_prestige; }

// Works everything out from the old state, then overwrites a copy. Whatever is not assigned below
// carries over, gem-upgrade levels included, so a new per-run field has to be reset here.
GameState do_prestige(const GameState& state) {
    const std::int64_t gained = gems_available(state.wallet.run_coins, state.wallet.gems_earned_this_run);
    const Levels& gem_levels = state.prestige_upgrades;
    const std::int64_t start_minions = gem_levels.level(START_MINIONS_ID);
    const std::int64_t start_coins = gem_levels.level(START_COINS_ID);
    // A negative count counts as none: the first reshape from it is reshape #1.
    const double prestiges = std::max(0.0, whole_of(state.prestiges));

    // Starts empty, so coin upgrades are lost except the minions handed out here: 3 levels ask for
    // 6, subject to Economy::clamp_level.
    Levels upgrades;
    if (start_minions > 0) {
        upgrades.set("minion", whole_of(Economy::clamp_level(
                                   "minion", static_cast<double>(START_MINIONS_PER_LEVEL * start_minions))));
    }
    const std::optional<double>& choice = state.board_choice;
    // Without the blueprint upgrade or a finite choice, the board index simply moves on by one.
    const bool chosen = gem_levels.level(BLUEPRINTS_ID) >= 1 && choice && std::isfinite(*choice);

    GameState next = state;
    next.wallet.gems = state.wallet.gems + static_cast<double>(gained);
    // Level 1 starts with 1000 coins and level 3 with 100000. Level 0 needs its own case, as the
    // formula would give 100.
    next.wallet.coins = start_coins > 0 ? 1000 * std::pow(10.0, static_cast<double>(start_coins - 1)) : 0.0;
    // These two are reset together: gems still counted as taken would be subtracted from what the
    // new run earns.
    next.wallet.run_coins = 0;
    next.wallet.gems_earned_this_run = 0;
    next.upgrades = std::move(upgrades);
    next.prestiges = whole_of(prestiges + 1);
    next.board_index = whole_of(chosen ? std::max(0.0, std::floor(*choice)) : whole_of(state.board_index) + 1);
    next.board_seed = next_board_seed(state, whole_part(prestiges + 1));
    return next;
}

bool buy_prestige(GameState& state, std::string_view id) {
    const PrestigeUpgradeDef* def = find_prestige_upgrade(id);
    if (!def || !is_unlocked(*def, Economy::reshapes(state))) return false;
    const std::int64_t level = state.prestige_upgrades.level(id);
    if (static_cast<double>(level) >= def->max_level) return false;
    const double cost = prestige_cost(*def, level);
    const double gems = state.wallet.gems;
    // Written as !(gems >= cost) so that a NaN balance is refused too. Nothing has been changed up
    // to here, which keeps a refused purchase free of side effects.
    if (!CatalogReader::payable(cost) || !(gems >= cost)) return false;

    state.wallet.gems = gems - cost;
    state.prestige_upgrades.set(id, static_cast<double>(level + 1));
    if (id == START_MINIONS_ID) {
        // The minions come at once, up to the most the shop sells; the per-reshape
        // cap does not hold them back.
        const UpgradeDef* minion = Economy::find_upgrade("minion");
        // With no "minion" entry in the catalogue there is no upper limit. Otherwise 5 owned
        // minions and a maximum of 6 end at 6, not 7.
        const double most = minion ? minion->max_level : INF;
        const double wanted = static_cast<double>(state.upgrades.level("minion") + START_MINIONS_PER_LEVEL);
        state.upgrades.set("minion", whole_of(std::min(most, wanted)));
    }
    return true;
}

double clamp_coin_level(std::string_view id, double level, std::int64_t prestiges, const Levels& gem_levels) {
    const UpgradeDef* def = Economy::find_upgrade(id);
    if (!def) return level;
    double most = Economy::max_level_at(*def, prestiges);
    if (id == "minion") {
        // A limit in force of 5 and two "gStartMinions" levels allow 9; a max_level of 8 then
        // brings that down to 8.
        most += static_cast<double>(START_MINIONS_PER_LEVEL * gem_levels.level(START_MINIONS_ID));
    }
    return CatalogReader::clamp_to_max_level(level, std::max(0.0, std::fmin(most, def->max_level)));
}

bool vault_opened(const GameState& state) { return state.prestige_upgrades.level(VAULT_ID) >= 1; }

}  // namespace Prestige
