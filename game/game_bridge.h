// GameBridge: the one door through which the controller and the interface reach
// the rules over the game state, the stats and the logic modules. Plain functions
// and constants; the state's own fields are read and written directly.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/bulk_buy.h"
#include "game/consts.h"
#include "game/economy.h"
#include "game/entities.h"
#include "game/game_state.h"
#include "game/prestige.h"
#include "game/save.h"
#include "game/sim.h"
#include "game/stats.h"

namespace GameBridge {

inline constexpr double BOARD_W = Consts::BOARD_W;
inline constexpr double BOARD_H = Consts::BOARD_H;
inline constexpr Point LAUNCHER = {Consts::LAUNCHER_X, Consts::LAUNCHER_Y};
inline constexpr double MAX_AIM_ANGLE = Sim::MAX_AIM_ANGLE;
inline constexpr std::int64_t PATTERN_COUNT = 8;

// Opaque RGB of each peg kind, in the order of Consts::PEG_TYPES.
inline constexpr std::array<std::string_view, 9> PEG_COLORS = {"#4FA3FF", "#FF8C42", "#C56BFF", "#5CE07E", "#FF4D5E",
                                                               "#9BE7FF", "#FF7AD9", "#C9D1E6", "#3EE0C8"};
// Shop names and one-line descriptions of the powers, in the order of Consts::POWER_IDS.
inline constexpr std::array<std::string_view, 4> POWER_NAMES = {"Fever", "Split", "Spooky", "Fireball"};
inline constexpr std::array<std::string_view, 4> POWER_DESCS = {"5 s of ×3 coins", "ball splits in 3",
                                                                "ball re-enters once", "2 s pierce pegs"};

// ---- Drawing
// The kind's colour; blue's for a kind that is not a peg kind.
std::string_view peg_color(std::string_view kind);
// A power's name and description; empty for an id that is no power.
std::string_view power_name(std::string_view id);
std::string_view power_desc(std::string_view id);

// ---- Formatting
// An amount as the player reads it: in the notation of the state's settings.
std::string fmt(const GameState& state, double n);
// A coin gain on the board: fractions of a coin keep two decimals ("+0.4").
std::string fmt_gain(const GameState& state, double n);
std::string fmt_duration(double seconds);
// "1 gem", "2 gems": a count as written and its noun (Numbers::counted).
std::string counted(const std::string& number, std::string_view one, std::string_view many = {});

// ---- Save
std::string export_save(const GameState& state);
std::optional<GameState> import_save(std::string_view text);
std::vector<std::string> update_unlocks(GameState& state);

// ---- Coin upgrades
const std::vector<UpgradeDef>& upgrades();
Stats compute_stats(const GameState& state);
bool is_toggleable(std::string_view id);
std::string effect_text(const GameState& state, const UpgradeDef& def, double level);
double next_cost(const GameState& state, std::string_view id);
bool can_afford(const GameState& state, std::string_view id);
bool buy(GameState& state, std::string_view id);
// What one press buys with the shop's buy amount (game/bulk_buy.h).
Economy::BulkPrice bulk_price(const GameState& state, std::string_view id, BuyAmount amount);
std::int64_t buy_bulk(GameState& state, std::string_view id, BuyAmount amount, const std::function<void()>& each = {});
bool is_visible(const UpgradeDef& def, const GameState& state);
bool is_teaser(const UpgradeDef& def, const GameState& state);

// ---- Gems and reshapes
const std::vector<PrestigeUpgradeDef>& prestige_upgrades();
std::string_view vault_id();
bool vault_opened(const GameState& state);
double coins_for_gems(double gems);
double prestige_threshold();
double prestige_cost(const PrestigeUpgradeDef& def, std::int64_t level);
GameState do_prestige(const GameState& state);
bool buy_prestige(GameState& state, std::string_view id);
bool gem_unlocked(const PrestigeUpgradeDef& def, const GameState& state);
double gems_available(const GameState& state);
NextGem next_gem_at(const GameState& state);
bool can_prestige(const GameState& state);

// ---- Levels, toggles and limits
// The reshape count as every rule counts it: a finite number above 0 as its floor,
// else 0, so a save holding -1 locks nothing.
std::int64_t reshapes(const GameState& state);
// The whole part of the stored coin or gem level; 0 when missing.
std::int64_t level(const GameState& state, std::string_view id);
std::int64_t prestige_level(const GameState& state, std::string_view id);
// On unless the player switched it off.
bool toggle_on(const GameState& state, std::string_view id);
// Stores the opposite of toggle_on, so the first flip switches it off.
void flip_toggle(GameState& state, std::string_view id);
// The catalogue's limit; a negative or missing one is +infinity.
double def_max_level(const UpgradeDef& def);
double def_max_level(const PrestigeUpgradeDef& def);
// The limit in force for the state's reshape count.
double max_level_at(const UpgradeDef& def, const GameState& state);
// The whole part of the cap's growth per reshape; 0 without a cap.
std::int64_t cap_per_reshape(const UpgradeDef& def);
// The limit in force is below the catalogue's and `level` has reached it: the
// next reshape raises it.
bool is_capped(const UpgradeDef& def, const GameState& state, double level);
std::int64_t min_prestige(const UpgradeDef& def);
std::int64_t min_prestige(const PrestigeUpgradeDef& def);
// Gems a reshape would give now, or 0 while no reshape is possible.
double pending_gems(const GameState& state);

// ---- The simulation
// A new simulation of the board with its default generator seed.
std::unique_ptr<Sim> new_sim(const Stats& stats, std::int64_t board_index, std::int64_t board_seed);

// ---- Board patterns for the reshape tab
std::int64_t pattern_count();
std::string_view pattern_name(std::int64_t index);
// The board index as a whole number.
std::int64_t board_index(const GameState& state);
std::int64_t current_pattern(const GameState& state);
// The player has met pattern i: boards in order reach pattern i at the i-th reshape.
bool pattern_seen(const GameState& state, std::int64_t i);
bool has_blueprints(const GameState& state);
std::optional<std::int64_t> board_choice(const GameState& state);
// Stores none or the whole part of the choice.
void set_board_choice(GameState& state, std::optional<double> choice);

}  // namespace GameBridge
