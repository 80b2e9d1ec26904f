/*
 * Forwards calls to the Numbers, Save, Economy and Prestige modules, picking out of the game state
 * the parts each rule takes. Nothing is cached here, so every answer follows the state passed in.
 * Functions that take the state by const reference leave it alone; those that take it by plain
 * reference hand it on to be changed in place.
 */
#include "game/game_bridge.h"

#include "game/numbers.h"

namespace GameBridge {

namespace {

// The power's enum value is the index into `texts`, so both tables must keep the enum's order and
// gain an entry with each new power. An unknown id gives an empty view.
template <std::size_t N>
std::string_view by_power(std::string_view id, const std::array<std::string_view, N>& texts) {
    const auto power = power_from_name(id);
    return power ? texts[static_cast<std::size_t>(*power)] : std::string_view();
}

}  // namespace

std::string_view peg_color(std::string_view kind) {
    // The fallback comes before the lookup, so an unknown name never reaches the array as an
    // index.
    const auto type = peg_type_from_name(kind).value_or(PegType::Blue);
    return PEG_COLORS[static_cast<std::size_t>(type)];
}

std::string_view power_name(std::string_view id) { return by_power(id, POWER_NAMES); }
std::string_view power_desc(std::string_view id) { return by_power(id, POWER_DESCS); }

std::string fmt(const GameState& state, double n) { return Numbers::format_number(n, state.settings.notation); }
std::string fmt_gain(const GameState& state, double n) { return Numbers::format_gain(n, state.settings.notation); }
std::string fmt_duration(double seconds) { return Numbers::format_duration(seconds); }
std::string counted(const std::string& number, std::string_view one, std::string_view many) {
    return Numbers::counted(number, one, many);
}

std::string export_save(const GameState& state) { return Save::export_save(state); }
// Builds a separate state from the text; the running game changes only when the caller stores the
// result.
std::optional<GameState> import_save(std::string_view text) { return Save::import_save(text); }
std::vector<std::string> update_unlocks(GameState& state) { return Save::update_unlocks(state); }
const std::vector<UpgradeDef>& upgrades() { return Economy::upgrades(); }

// The result is a value worked out from these four parts of the state: Stats taken before a
// purchase, a change of power or a flipped toggle must be computed again.
Stats compute_stats(const GameState& state) {
    return Economy::compute_stats(state.upgrades, state.prestige_upgrades, state.equipped_power,
                                  state.settings.toggles);
}

bool is_toggleable(std::string_view id) { return Economy::is_toggleable(id); }
// The level comes from the caller, not the state, so the text for a level not yet bought can be
// shown too.
std::string effect_text(const GameState& state, const UpgradeDef& def, double level) {
    return Economy::effect_text(def.id, level, state.settings.notation);
}
double next_cost(const GameState& state, std::string_view id) { return Economy::next_cost(state, id); }
bool can_afford(const GameState& state, std::string_view id) { return Economy::can_afford(state, id); }
bool buy(GameState& state, std::string_view id) { return Economy::buy(state, id); }
Economy::BulkPrice bulk_price(const GameState& state, std::string_view id, BuyAmount amount) {
    return Economy::bulk_price(state, id, amount);
}
std::int64_t buy_bulk(GameState& state, std::string_view id, BuyAmount amount, const std::function<void()>& each) {
    return Economy::buy_bulk(state, id, amount, each);
}

// Takes the count from reshapes() rather than the stored number, so a stored 2.7 counts as 2, as
// in the teaser and gem checks.
bool is_visible(const UpgradeDef& def, const GameState& state) {
    return Economy::is_upgrade_visible(def, state.upgrades, reshapes(state));
}

bool is_teaser(const UpgradeDef& def, const GameState& state) {
    return Economy::is_upgrade_teaser(def, state.upgrades, reshapes(state));
}

const std::vector<PrestigeUpgradeDef>& prestige_upgrades() { return Prestige::prestige_upgrades(); }
std::string_view vault_id() { return Prestige::VAULT_ID; }
bool vault_opened(const GameState& state) { return Prestige::vault_opened(state); }
double coins_for_gems(double gems) { return Prestige::coins_for_gems(gems); }
double prestige_threshold() { return Prestige::prestige_threshold(); }

double prestige_cost(const PrestigeUpgradeDef& def, std::int64_t level) { return Prestige::prestige_cost(def, level); }

// Returns the state after the reshape and leaves the given one as it was; the caller must store
// it, unlike buy_prestige, which works in place.
GameState do_prestige(const GameState& state) { return Prestige::do_prestige(state); }
bool buy_prestige(GameState& state, std::string_view id) { return Prestige::buy_prestige(state, id); }

bool gem_unlocked(const PrestigeUpgradeDef& def, const GameState& state) {
    return Prestige::is_unlocked(def, reshapes(state));
}

// Does not ask can_prestige first; pending_gems is the one that gives 0 while no reshape is
// possible.
double gems_available(const GameState& state) {
    return static_cast<double>(Prestige::gems_available(state.wallet.run_coins, state.wallet.gems_earned_this_run));
}

NextGem next_gem_at(const GameState& state) {
    return Prestige::next_gem_at(state.wallet.run_coins, state.wallet.gems_earned_this_run);
}

bool can_prestige(const GameState& state) { return Prestige::can_prestige(state.wallet.run_coins); }

}  // namespace GameBridge
