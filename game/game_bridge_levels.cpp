// Levels, toggles and limits as the shop reads them, and the board patterns of the
// reshape tab.
#include <cmath>
#include <limits>

#include "game/board.h"
#include "game/catalog_reader.h"
#include "game/game_bridge.h"

namespace GameBridge {

namespace {

// Infinity lets the limit checks use plain comparisons: no finite level reaches it.
constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

// A negative or NaN maximum means no limit, while 0 stays a real limit of no levels.
double limit_or_unlimited(double max_level) { return std::isnan(max_level) || max_level < 0 ? UNLIMITED : max_level; }

}  // namespace

std::int64_t level(const GameState& state, std::string_view id) { return state.upgrades.level(id); }

std::int64_t reshapes(const GameState& state) { return Economy::reshapes(state); }

std::int64_t prestige_level(const GameState& state, std::string_view id) { return state.prestige_upgrades.level(id); }

bool toggle_on(const GameState& state, std::string_view id) { return state.settings.toggles.on(id); }

// An id never set counts as on, so its first flip stores false.
void flip_toggle(GameState& state, std::string_view id) { state.settings.toggles.set(id, !toggle_on(state, id)); }

double def_max_level(const UpgradeDef& def) { return limit_or_unlimited(def.max_level); }
double def_max_level(const PrestigeUpgradeDef& def) { return limit_or_unlimited(def.max_level); }

double max_level_at(const UpgradeDef& def, const GameState& state) {
    // An unlimited maxLevel is +infinity, so the cap alone holds such an upgrade.
    return def.cap ? Economy::max_level_at(def, reshapes(state)) : def_max_level(def);
}

std::int64_t cap_per_reshape(const UpgradeDef& def) {
    // Infinity and NaN have no integer value and casting them is undefined, so they give 0 before
    // the cast.
    if (!def.cap || !std::isfinite(def.cap->per_prestige)) return 0;
    return static_cast<std::int64_t>(std::trunc(def.cap->per_prestige));
}

// True only while the cap holds the upgrade below its own maximum. With a maximum of 50 and a
// present limit of 20, level 20 is capped; once the limit is 50 too, level 50 is simply at its
// maximum and this is false.
bool is_capped(const UpgradeDef& def, const GameState& state, double level) {
    const double limit = max_level_at(def, state);
    return limit < def_max_level(def) && level >= limit;
}

std::int64_t min_prestige(const UpgradeDef& def) { return def.min_prestige; }
std::int64_t min_prestige(const PrestigeUpgradeDef& def) { return def.min_prestige; }

double pending_gems(const GameState& state) { return can_prestige(state) ? gems_available(state) : 0; }

std::int64_t pattern_count() { return PATTERN_COUNT; }
std::string_view pattern_name(std::int64_t index) { return Board::pattern_name(index); }

std::int64_t board_index(const GameState& state) { return CatalogReader::whole_part(state.board_index); }

std::int64_t current_pattern(const GameState& state) {
    const std::int64_t index = board_index(state);
    // % keeps the sign of the index, so the count is added before a second %: with 8 patterns, -3
    // gives -3, then 5, and 11 gives 3, then 11, then 3.
    return (index % PATTERN_COUNT + PATTERN_COUNT) % PATTERN_COUNT;
}

bool pattern_seen(const GameState& state, std::int64_t i) {
    // After two reshapes patterns 0, 1 and 2 count as seen; the current one counts even when its
    // index is higher.
    return i <= reshapes(state) || i == current_pattern(state);
}

bool has_blueprints(const GameState& state) { return prestige_level(state, Prestige::BLUEPRINTS_ID) >= 1; }

std::optional<std::int64_t> board_choice(const GameState& state) {
    if (!state.board_choice) return std::nullopt;
    return CatalogReader::whole_part(*state.board_choice);
}

void set_board_choice(GameState& state, std::optional<double> choice) {
    // Cleared first, so that an empty, NaN or infinite choice leaves none stored. A finite one is
    // kept whole: 3.7 becomes 3.
    state.board_choice.reset();
    if (choice && std::isfinite(*choice)) state.board_choice = std::trunc(*choice);
}

}  // namespace GameBridge
