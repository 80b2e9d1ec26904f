// Prices, level limits, visibility and buying of coin upgrades.
#include "game/economy.h"

#include <cmath>

#include "game/catalog_reader.h"
#include "game/prestige.h"

namespace Economy {

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

}  // namespace

// `level` is the level already owned: base 10, growth 1.5, level 2 and no discount make 22.5,
// charged as 23.
double upgrade_cost(const UpgradeDef& def, std::int64_t level, double discount) {
    return CatalogReader::level_price(def.base_cost, def.growth, level, discount);
}

// The discounts compound: two levels give 0.9025, not 0.90, so the factor shrinks without turning
// negative.
double discount_mult(const Levels& prestige_upgrades) {
    return std::pow(0.95, static_cast<double>(prestige_upgrades.level(Prestige::CHEAPER_ID)));
}

// The cap can only tighten maxLevel: base 5 plus 2 per reshape is 11 after three reshapes, but a
// maxLevel of 8 still holds.
double max_level_at(const UpgradeDef& def, std::int64_t prestiges) {
    if (!def.cap) return def.max_level;
    // fmin keeps maxLevel should an absurd cap come out as NaN.
    return std::fmin(def.max_level, def.cap->base + def.cap->per_prestige * static_cast<double>(prestiges));
}

bool requirement_met(const UpgradeDef& def, const Levels& upgrades) {
    return !def.requirement || upgrades.level(def.requirement->id) >= def.requirement->level;
}

bool is_upgrade_unlocked(const UpgradeDef& def, std::int64_t prestiges) { return prestiges >= def.min_prestige; }

bool is_upgrade_visible(const UpgradeDef& def, const Levels& upgrades, std::int64_t prestiges) {
    return requirement_met(def, upgrades) && is_upgrade_unlocked(def, prestiges);
}

// Differs from is_upgrade_visible only in the second test, so an upgrade is never both a row and a
// teaser.
bool is_upgrade_teaser(const UpgradeDef& def, const Levels& upgrades, std::int64_t prestiges) {
    return requirement_met(def, upgrades) && !is_upgrade_unlocked(def, prestiges);
}

std::int64_t reshapes(const GameState& state) { return whole_level(state.prestiges); }

double next_cost(const GameState& state, std::string_view id) {
    const UpgradeDef* def = find_upgrade(id);
    if (!def) return INF;
    const std::int64_t level = state.upgrades.level(id);
    // Compared as doubles because the limit may be infinite or fractional; a limit of 2.5 still
    // sells the third level.
    if (static_cast<double>(level) >= max_level_at(*def, reshapes(state))) return INF;
    return upgrade_cost(*def, level, discount_mult(state.prestige_upgrades));
}

// The level limit needs no test here: next_cost answers infinity at the limit, and payable refuses
// that even to an infinite balance.
bool can_afford(const GameState& state, std::string_view id) {
    const UpgradeDef* def = find_upgrade(id);
    if (!def || !is_upgrade_visible(*def, state.upgrades, reshapes(state))) return false;
    // A price that is no finite number above 0 is never paid, whatever the coins.
    const double cost = next_cost(state, id);
    return CatalogReader::payable(cost) && state.wallet.coins >= cost;
}

bool buy(GameState& state, std::string_view id) {
    if (!can_afford(state, id)) return false;
    // The price must be taken before the level is raised, since next_cost reads the level.
    // can_afford has just tested this same price, so the coins cannot drop below 0.
    const double cost = next_cost(state, id);
    state.wallet.coins -= cost;
    state.upgrades.set(id, static_cast<double>(state.upgrades.level(id) + 1));
    return true;
}

}  // namespace Economy
