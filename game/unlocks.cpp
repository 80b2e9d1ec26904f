/*
 * Decides which parts of the game a player has earned, and records them in the state so that they
 * stay earned.
 */
#include <cmath>

#include "game/economy.h"
#include "game/save.h"

namespace Save {

namespace {

// Walks the levels once; looking each id up again would be quadratic in a long map.
bool owns_a_peg_upgrade(const Levels& levels) {
    for (const auto& [id, stored] : levels.entries()) {
        // An infinite or NaN level counts as not owned, and the upgrade is then not looked up at
        // all.
        const bool owned = std::isfinite(stored) && stored >= 1;
        const UpgradeDef* def = owned ? Economy::find_upgrade(id) : nullptr;
        if (def && def->tab == "pegs") return true;
    }
    return false;
}

}  // namespace

Unlocks derive_unlocks(const GameState& state) {
    Unlocks earned;
    earned.pegs = state.wallet.lifetime_coins >= UNLOCK_PEGS_LIFETIME || owns_a_peg_upgrade(state.upgrades);
    earned.minions = state.wallet.lifetime_coins >= UNLOCK_MINIONS_LIFETIME || state.upgrades.level("minion") >= 1;
    earned.prestige = state.wallet.run_coins >= UNLOCK_PRESTIGE_RUN || state.prestiges >= 1;
    return earned;
}

// Returns the ids of flags that turned on in this call. A held flag stays on even if its condition
// no longer holds, so a second call on the same state returns nothing.
std::vector<std::string> update_unlocks(GameState& state) {
    std::vector<std::string> newly_earned;
    const Unlocks earned = derive_unlocks(state);
    for (const auto& [id, flag] : UNLOCK_FLAGS) {
        bool& held = state.unlocks.*flag;
        if (!held && earned.*flag) newly_earned.emplace_back(id);
        held = held || earned.*flag;
    }
    return newly_earned;
}

}  // namespace Save
