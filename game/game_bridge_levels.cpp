// Levels, toggles and limits as the shop reads them, and the board patterns of the
// reshape tab.
#include <cmath>
#include <limits>

#include "game/board.h"
#include "game/game_bridge.h"

namespace GameBridge {

namespace {

constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

std::int64_t level_in(const GameState& state, std::string_view levels_key, std::string_view id) {
    const Json* levels = lookup(state, levels_key);
    return levels ? gi(*levels, id) : 0;
}

double limit_or_unlimited(double max_level) {
    return std::isnan(max_level) || max_level < 0 ? UNLIMITED : max_level;
}

}  // namespace

std::int64_t level(const GameState& state, std::string_view id) { return level_in(state, "upgrades", id); }

std::int64_t reshapes(const GameState& state) { return Economy::read_level(state, "prestiges"); }

std::int64_t prestige_level(const GameState& state, std::string_view id) {
    return level_in(state, "prestige_upgrades", id);
}

Json& toggles(GameState& state) { return sub(sub(state, "settings"), "toggles"); }

bool toggle_on(const GameState& state, std::string_view id) {
    const Json* settings = lookup(state, "settings");
    const Json* stored = settings ? lookup(*settings, "toggles") : nullptr;
    const Json* flag = stored && stored->is_object() ? lookup(*stored, id) : nullptr;
    return !(flag && *flag == false);
}

void flip_toggle(GameState& state, std::string_view id) {
    const bool on = toggle_on(state, id);
    toggles(state)[std::string(id)] = !on;
}

double def_max_level(const UpgradeDef& def) { return limit_or_unlimited(def.max_level); }
double def_max_level(const PrestigeUpgradeDef& def) { return limit_or_unlimited(def.max_level); }

double max_level_at(const UpgradeDef& def, const GameState& state) {
    // An unlimited maxLevel is +infinity, so the cap alone holds such an upgrade.
    return def.cap ? Economy::max_level_at(def, reshapes(state)) : def_max_level(def);
}

std::int64_t cap_per_reshape(const UpgradeDef& def) {
    if (!def.cap || !std::isfinite(def.cap->per_prestige)) return 0;
    return static_cast<std::int64_t>(std::trunc(def.cap->per_prestige));
}

bool is_capped(const UpgradeDef& def, const GameState& state, double level) {
    const double limit = max_level_at(def, state);
    return limit < def_max_level(def) && level >= limit;
}

std::int64_t min_prestige(const UpgradeDef& def) { return def.min_prestige; }
std::int64_t min_prestige(const PrestigeUpgradeDef& def) { return def.min_prestige; }

double pending_gems(const GameState& state) { return can_prestige(state) ? gems_available(state) : 0; }

std::int64_t pattern_count() { return PATTERN_COUNT; }
std::string_view pattern_name(std::int64_t index) { return Board::pattern_name(index); }

std::int64_t current_pattern(const GameState& state) {
    const std::int64_t index = gi(state, "board_index");
    return (index % PATTERN_COUNT + PATTERN_COUNT) % PATTERN_COUNT;
}

bool pattern_seen(const GameState& state, std::int64_t i) {
    return i <= reshapes(state) || i == current_pattern(state);
}

bool has_blueprints(const GameState& state) { return prestige_level(state, Prestige::BLUEPRINTS_ID) >= 1; }

std::optional<std::int64_t> board_choice(const GameState& state) {
    const Json* choice = lookup(state, "board_choice");
    if (!choice || !choice->is_number()) return std::nullopt;
    return gi(state, "board_choice");
}

void set_board_choice(GameState& state, std::optional<double> choice) {
    if (!state.is_object()) return;
    const char* key = state.contains("board_choice") ? "board_choice" : "boardChoice";
    state[key] = choice && std::isfinite(*choice) ? Json(std::trunc(*choice)) : Json(nullptr);
}

}  // namespace GameBridge
