#include <cmath>

#include "game/economy.h"
#include "game/save.h"

namespace Save {

namespace {

double number_or_zero(const GameState& state, const char* key) {
    if (!state.is_object()) return 0;
    const auto it = state.find(key);
    return it != state.end() && it->is_number() ? it->get<double>() : 0;
}

const GameState& upgrades_of(const GameState& state) {
    static const GameState none = GameState::object();
    if (!state.is_object()) return none;
    const auto it = state.find("upgrades");
    return it != state.end() && it->is_object() ? *it : none;
}

// Walks the levels once; looking each id up again would be quadratic in a long map.
bool owns_a_peg_upgrade(const GameState& levels) {
    for (const auto& [id, value] : levels.items()) {
        const bool owned = value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 1;
        const UpgradeDef* def = owned ? Economy::find_upgrade(id) : nullptr;
        if (def && def->tab == "pegs") return true;
    }
    return false;
}

}  // namespace

GameState derive_unlocks(const GameState& state) {
    GameState earned = GameState::object();
    earned["pegs"] = number_or_zero(state, "lifetimeCoins") >= UNLOCK_PEGS_LIFETIME ||
                     owns_a_peg_upgrade(upgrades_of(state));
    earned["minions"] = number_or_zero(state, "lifetimeCoins") >= UNLOCK_MINIONS_LIFETIME ||
                        Economy::read_level(upgrades_of(state), "minion") >= 1;
    earned["prestige"] = number_or_zero(state, "runCoins") >= UNLOCK_PRESTIGE_RUN ||
                         number_or_zero(state, "prestiges") >= 1;
    return earned;
}

std::vector<std::string> update_unlocks(GameState& state) {
    std::vector<std::string> newly_earned;
    if (!state.is_object()) return newly_earned;
    const GameState earned = derive_unlocks(state);
    GameState& flags = state["unlocks"];
    if (!flags.is_object()) flags = GameState::object();
    for (const auto id_view : UNLOCK_IDS) {
        const std::string id(id_view);
        const auto it = flags.find(id);
        const bool before = it != flags.end() && it->is_boolean() && it->get<bool>();
        const bool now = earned[id].get<bool>();
        if (!before && now) newly_earned.push_back(id);
        flags[id] = before || now;
    }
    return newly_earned;
}

}  // namespace Save
