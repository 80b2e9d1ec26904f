#include "game/game_bridge.h"

#include "game/numbers.h"

namespace GameBridge {

namespace {

const Json& map_or_empty(const Json* value) {
    static const Json empty = Json::object();
    return value && value->is_object() ? *value : empty;
}

template <std::size_t N>
std::string_view by_power(std::string_view id, const std::array<std::string_view, N>& texts) {
    const auto power = power_from_name(id);
    return power ? texts[static_cast<std::size_t>(*power)] : std::string_view();
}

}  // namespace

std::string_view peg_type(const Peg& peg) { return name_of(peg.type); }

std::string_view peg_color(std::string_view kind) {
    const auto type = peg_type_from_name(kind).value_or(PegType::Blue);
    return PEG_COLORS[static_cast<std::size_t>(type)];
}

std::string_view power_name(std::string_view id) { return by_power(id, POWER_NAMES); }
std::string_view power_desc(std::string_view id) { return by_power(id, POWER_DESCS); }

Point pt(const Point& p) { return p; }

Point pt(const Json& v) {
    if (!v.is_object()) return {};
    return {gf(v, "x"), gf(v, "y")};
}

std::string fmt(double n) { return Numbers::format_number(n); }
std::string fmt_gain(double n) { return Numbers::format_gain(n); }
std::string fmt_duration(double seconds) { return Numbers::format_duration(seconds); }
std::string counted(const std::string& number, std::string_view one, std::string_view many) {
    return Numbers::counted(number, one, many);
}

GameState default_save() { return Save::default_state(); }
std::optional<GameState> load_save(const std::string& data_dir) { return Save::load_save(data_dir).state; }
bool write_save(const GameState& state, const std::string& data_dir) { return Save::write_save(state, data_dir); }
std::string export_save(const GameState& state) { return Save::export_save(state); }
std::optional<GameState> import_save(std::string_view text) { return Save::import_save(text); }
std::vector<std::string> update_unlocks(GameState& state) { return Save::update_unlocks(state); }
double now_ms() { return Save::now_ms(); }

Save::OfflineEarnings compute_offline(const GameState& state, const Stats& stats) {
    return Save::compute_offline(state, now_ms(), stats);
}

const std::vector<UpgradeDef>& upgrades() { return Economy::upgrades(); }

Stats compute_stats(const GameState& state) {
    const Json* settings = lookup(state, "settings");
    return Economy::compute_stats(map_or_empty(lookup(state, "upgrades")),
                                  map_or_empty(lookup(state, "prestige_upgrades")),
                                  g(state, "equipped_power"),
                                  map_or_empty(settings ? lookup(*settings, "toggles") : nullptr));
}

bool is_toggleable(std::string_view id) { return Economy::is_toggleable(id); }
std::string effect_text(const UpgradeDef& def, double level) { return Economy::effect_text(def.id, level); }
double next_cost(const GameState& state, std::string_view id) { return Economy::next_cost(state, id); }
bool can_afford(const GameState& state, std::string_view id) { return Economy::can_afford(state, id); }
bool buy(GameState& state, std::string_view id) { return Economy::buy(state, id); }

bool is_visible(const UpgradeDef& def, const GameState& state) {
    return Economy::is_upgrade_visible(def, map_or_empty(lookup(state, "upgrades")), reshapes(state));
}

bool is_teaser(const UpgradeDef& def, const GameState& state) {
    return Economy::is_upgrade_teaser(def, map_or_empty(lookup(state, "upgrades")), reshapes(state));
}

const std::vector<PrestigeUpgradeDef>& prestige_upgrades() { return Prestige::prestige_upgrades(); }
std::string_view vault_id() { return Prestige::VAULT_ID; }
bool vault_opened(const GameState& state) { return Prestige::vault_opened(state); }
double coins_for_gems(double gems) { return Prestige::coins_for_gems(gems); }
double prestige_threshold() { return Prestige::prestige_threshold(); }

double prestige_cost(const PrestigeUpgradeDef& def, std::int64_t level) {
    return Prestige::prestige_cost(def, level);
}

GameState do_prestige(const GameState& state) { return Prestige::do_prestige(state); }
bool buy_prestige(GameState& state, std::string_view id) { return Prestige::buy_prestige(state, id); }

bool gem_unlocked(const PrestigeUpgradeDef& def, const GameState& state) {
    return Prestige::is_unlocked(def, reshapes(state));
}

double gems_available(const GameState& state) {
    return static_cast<double>(
        Prestige::gems_available(gf(state, "run_coins"), gf(state, "gems_earned_this_run")));
}

NextGem next_gem_at(const GameState& state) {
    return Prestige::next_gem_at(gf(state, "run_coins"), gf(state, "gems_earned_this_run"));
}

bool can_prestige(const GameState& state) { return Prestige::can_prestige(gf(state, "run_coins")); }

}  // namespace GameBridge
