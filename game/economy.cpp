// Prices, level limits, visibility and buying of coin upgrades.
#include "game/economy.h"

#include <cmath>

#include "game/catalog_reader.h"
#include "game/prestige.h"

namespace Economy {

namespace {

using Json = nlohmann::ordered_json;
using CatalogReader::map_for_writing;
using CatalogReader::member;

constexpr double INF = std::numeric_limits<double>::infinity();

std::int64_t prestiges_of(const Json& state) { return read_level(state, "prestiges"); }

}  // namespace

double upgrade_cost(const UpgradeDef& def, std::int64_t level, double discount) {
    return CatalogReader::level_price(def.base_cost, def.growth, level, discount);
}

double discount_mult(const Json& prestige_upgrades) {
    return std::pow(0.95, static_cast<double>(read_level(prestige_upgrades, Prestige::CHEAPER_ID)));
}

double max_level_at(const UpgradeDef& def, std::int64_t prestiges) {
    if (!def.cap) return def.max_level;
    // fmin keeps maxLevel should an absurd cap come out as NaN.
    return std::fmin(def.max_level,
                     def.cap->base + def.cap->per_prestige * static_cast<double>(prestiges));
}

bool requirement_met(const UpgradeDef& def, const Json& upgrades) {
    return !def.requirement || read_level(upgrades, def.requirement->id) >= def.requirement->level;
}

bool is_upgrade_unlocked(const UpgradeDef& def, std::int64_t prestiges) {
    return prestiges >= def.min_prestige;
}

bool is_upgrade_visible(const UpgradeDef& def, const Json& upgrades, std::int64_t prestiges) {
    return requirement_met(def, upgrades) && is_upgrade_unlocked(def, prestiges);
}

bool is_upgrade_teaser(const UpgradeDef& def, const Json& upgrades, std::int64_t prestiges) {
    return requirement_met(def, upgrades) && !is_upgrade_unlocked(def, prestiges);
}

double next_cost(const Json& state, std::string_view id) {
    const UpgradeDef* def = find_upgrade(id);
    if (!def) return INF;
    const std::int64_t level = read_level(member(state, "upgrades"), id);
    if (static_cast<double>(level) >= max_level_at(*def, prestiges_of(state))) return INF;
    return upgrade_cost(*def, level, discount_mult(member(state, "prestigeUpgrades")));
}

bool can_afford(const Json& state, std::string_view id) {
    const UpgradeDef* def = find_upgrade(id);
    if (!def || !is_upgrade_visible(*def, member(state, "upgrades"), prestiges_of(state))) {
        return false;
    }
    return CatalogReader::number_or(state, "coins", 0) >= next_cost(state, id);
}

bool buy(Json& state, std::string_view id) {
    if (!can_afford(state, id)) return false;
    const double cost = next_cost(state, id);
    const std::int64_t level = read_level(member(state, "upgrades"), id);
    state["coins"] = CatalogReader::number_or(state, "coins", 0) - cost;
    map_for_writing(state, "upgrades")[std::string(id)] = level + 1;
    return true;
}

}  // namespace Economy
