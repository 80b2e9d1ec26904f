#include "tools/play_shop.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "game/game_bridge.h"

namespace Bridge = GameBridge;

namespace Play {

std::optional<Strategy> parse_strategy(std::string_view name) {
    if (name == "cheapest") return Strategy::Cheapest;
    if (name == "greedy") return Strategy::Greedy;
    return std::nullopt;
}

std::string_view strategy_name(Strategy strategy) { return strategy == Strategy::Cheapest ? "cheapest" : "greedy"; }

namespace {

// A rough share of all income that one more level adds, for the upgrades whose
// effect the bot does not work out from the stats. Guesses from watching play:
// payouts that scale every hit count most, comfort upgrades least.
const std::unordered_map<std::string_view, double> SHARE_PER_LEVEL = {
    {"pegValue", 0.5},     {"orangeCount", 0.08},  {"orangeBoost", 0.05}, {"sturdy", 0.12},      {"densePegs", 0.05},
    {"fatPegs", 0.04},     {"freshBoard", 0.04},   {"cleanSweep", 0.06},  {"revive", 0.03},      {"afterglow", 0.06},
    {"fullClear", 0.04},   {"lastCall", 0.04},     {"vanish", 0.06},      {"aim", 0.01},         {"bouncy", 0.03},
    {"bouncyWalls", 0.02}, {"lowGravity", 0.04},   {"longShot", 0.05},    {"comboCarry", 0.03},  {"mirror", 0.3},
    {"bucketWidth", 0.03}, {"goldenBucket", 0.05}, {"reboundNet", 0.03},  {"purple", 0.1},       {"luckyRange", 0.03},
    {"green", 0.1},        {"feverTime", 0.03},    {"powerSplit", 0.05},  {"splitCount", 0.03},  {"powerSpooky", 0.05},
    {"spookyCount", 0.03}, {"powerFire", 0.05},    {"fireTime", 0.03},    {"bomb", 0.08},        {"bombCount", 0.04},
    {"bombRadius", 0.03},  {"bolt", 0.08},         {"boltCount", 0.04},   {"boltChain", 0.03},   {"magnet", 0.06},
    {"magnetCount", 0.03}, {"magnetPull", 0.02},   {"bumper", 0.08},      {"bumperCount", 0.04}, {"bumperCharge", 0.03},
    {"portal", 0.06},      {"minionAim", 0.04},
};

// An upgrade never owned is worth trying: at least this share of income.
constexpr double FIRST_LEVEL_SHARE = 0.1;
// Before any income is measured, gains are weighed against this many coins per second.
constexpr double FLOOR_INCOME = 1.0;
// A streak's typical length, for the worth of a bigger combo step.
constexpr double TYPICAL_COMBO = 10;
// What a first minion earns, as a share of the player's own income.
constexpr double FIRST_MINION_SHARE = 0.3;

double share_of_income(std::string_view id, const Stats& stats, std::int64_t level, Income income) {
    const double total = std::max(income.total, FLOOR_INCOME);
    const double idle = std::clamp(income.idle, 0.0, total);
    const double player = total - idle;
    double gain = 0;
    if (id == "combo") {
        const double now = 1 + stats.combo_step * TYPICAL_COMBO;
        gain = total * 0.01 * TYPICAL_COMBO / now;
    } else if (id == "ballCap") {
        gain = 0.7 * player / static_cast<double>(std::max<std::int64_t>(1, stats.max_concurrent_balls));
    } else if (id == "multishot") {
        gain = 0.5 * player / static_cast<double>(std::max<std::int64_t>(1, stats.balls_per_shot));
    } else if (id == "refire") {
        gain = 0.2 * player / static_cast<double>(1 + stats.refires);
    } else if (id == "minion") {
        gain = stats.minion_count > 0 ? idle / static_cast<double>(stats.minion_count) : FIRST_MINION_SHARE * player;
    } else if (id == "minionSpeed") {
        gain = idle * (stats.minion_interval / std::max(1.5, stats.minion_interval * 0.94) - 1);
    } else if (id == "minionMulti") {
        gain = idle / static_cast<double>(std::max<std::int64_t>(1, stats.minion_balls));
    } else if (const auto it = SHARE_PER_LEVEL.find(id); it != SHARE_PER_LEVEL.end()) {
        gain = total * it->second;
    }
    if (level == 0) gain = std::max(gain, FIRST_LEVEL_SHARE * total);
    return gain;
}

// The price of a row the shop shows, or +infinity: its tab must be open and the
// upgrade visible below its limit. The pegs and minions tabs open with their
// unlocks; the coin shop is always there.
double sale_price(const UpgradeDef& def, const GameState& state) {
    constexpr double NONE = std::numeric_limits<double>::infinity();
    const bool* unlocked = state.unlocks.find(def.tab);
    if (def.tab != "upgrades" && !(unlocked && *unlocked)) return NONE;
    return Bridge::is_visible(def, state) ? Bridge::next_cost(state, def.id) : NONE;
}

}  // namespace

double estimated_gain(std::string_view id, const GameState& state, const Stats& stats, Income income) {
    return share_of_income(id, stats, Bridge::level(state, id), income);
}

std::optional<std::string> pick_upgrade(Strategy strategy, const GameState& state, const Stats& stats, Income income) {
    const UpgradeDef* best = nullptr;
    double best_score = 0;
    const double coins = state.wallet.coins;
    for (const UpgradeDef& def : Bridge::upgrades()) {
        const double cost = sale_price(def, state);
        if (!std::isfinite(cost)) continue;
        double score = 0;
        if (strategy == Strategy::Cheapest) {
            if (coins < cost) continue;
            score = 1 / (1 + cost);
        } else {
            score = estimated_gain(def.id, state, stats, income) / std::max(1.0, cost);
        }
        if (!best || score > best_score) {
            best = &def;
            best_score = score;
        }
    }
    if (!best) return std::nullopt;
    return best->id;
}

std::optional<std::string> pick_gem_upgrade(const GameState& state) {
    const double gems = state.wallet.gems;
    const PrestigeUpgradeDef* vault = nullptr;
    for (const PrestigeUpgradeDef& def : Bridge::prestige_upgrades()) {
        if (def.id == Bridge::vault_id()) vault = &def;
    }
    const bool vault_on_sale = vault && Bridge::gem_unlocked(*vault, state);
    if (vault_on_sale && !Bridge::vault_opened(state) &&
        gems >= Bridge::prestige_cost(*vault, Bridge::prestige_level(state, vault->id))) {
        return vault->id;
    }
    const PrestigeUpgradeDef* best = nullptr;
    double best_cost = std::numeric_limits<double>::infinity();
    for (const PrestigeUpgradeDef& def : Bridge::prestige_upgrades()) {
        if (&def == vault || !Bridge::gem_unlocked(def, state)) continue;
        const std::int64_t level = Bridge::prestige_level(state, def.id);
        if (static_cast<double>(level) >= Bridge::def_max_level(def)) continue;
        if (vault_on_sale && level > 0) continue;
        const double cost = Bridge::prestige_cost(def, level);
        if (cost <= gems && cost < best_cost) {
            best = &def;
            best_cost = cost;
        }
    }
    if (!best) return std::nullopt;
    return best->id;
}

}  // namespace Play
