/*
 * Turns owned upgrade levels into one Stats record and writes such a record out as JSON. A
 * computation starts from the defaults and runs the coin rules, then the gem rules, each changing
 * the same record in place. The equipped power is settled last, because it depends on which powers
 * those rules unlocked. Nothing is kept between calls, so a changed level, toggle or power choice
 * shows up only in a newly computed record.
 */
#include "game/stats.h"

#include <algorithm>
#include <cmath>

#include "game/upgrade_rules.h"

namespace Economy {

namespace {

using Json = nlohmann::ordered_json;

// The wanted power if it is unlocked, else fever once there is a green peg.
std::optional<PowerId> equipped(std::optional<PowerId> wanted, const std::vector<PowerId>& unlocked) {
    // A wanted power that is not unlocked falls through to the fallback instead of failing.
    if (wanted && std::find(unlocked.begin(), unlocked.end(), *wanted) != unlocked.end()) return wanted;
    // Fever is then in the list too: the rows for the other powers need green, and green unlocks
    // fever.
    if (!unlocked.empty()) return PowerId::Fever;
    return std::nullopt;
}

// The level of each coin rule, by its place in the table: one pass over the
// state's map rather than a search of it per rule.
std::vector<std::int64_t> coin_levels(const Levels& upgrades) {
    // Coin rules missing from the map keep level 0, and stored ids that match no coin rule are
    // skipped.
    std::vector<std::int64_t> levels(coin_rules().size(), 0);
    for (const auto& [id, stored] : upgrades.entries()) {
        if (const auto index = coin_rule_index(id)) levels[*index] = whole_level(stored);
    }
    return levels;
}

}  // namespace

// Level 1 gives 27.6 s and level 25 about 3.73 s; from level 26 on the floor of 3.5 s holds.
double reset_interval(std::int64_t level) { return std::max(3.5, 30 * std::pow(0.92, static_cast<double>(level))); }

// Two straight lines that meet at level 10: 0.1 per level up to 1.0 there, then 0.2 per level, so
// level 11 gives 1.2.
double afterglow_mult(std::int64_t level) {
    const double lv = static_cast<double>(level);
    if (level <= 10) return 0.1 * lv;
    return 1 + 0.2 * (lv - 10);
}

Stats compute_stats(const Levels& upgrades, const Levels& prestige_upgrades, std::optional<PowerId> equipped_power,
                    const Toggles& toggles) {
    // Each rule at its level, from a fresh record; a rule whose prerequisite is not
    // owned or whose toggle is off stays at level 0.
    Stats s;
    const auto rules = coin_rules();
    const std::vector<std::int64_t> levels = coin_levels(upgrades);
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const UpgradeRule& rule = rules[i];
        if (!rule.needs.empty()) {
            // The prerequisite is judged by its owned level alone, so switching it off would not
            // disable the rules that need it. An id that matches no coin rule counts as not owned.
            const auto needed = coin_rule_index(rule.needs);
            if (!needed || levels[*needed] < 1) continue;
        }
        if (rule.toggleable && !toggles.on(rule.id)) continue;
        // Unowned rules run as well, at level 0, so each must leave the defaults alone there: a
        // factor becomes 1, a sum adds 0, and reset_interval(0) gives back 30.
        rule.apply(s, levels[i]);
    }
    // Gem rules run without a prerequisite or toggle check.
    for (const UpgradeRule& rule : gem_rules()) rule.apply(s, prestige_upgrades.level(rule.id));
    s.equipped_power = equipped(equipped_power, s.unlocked_powers);
    return s;
}

Json stats_to_json(const Stats& s) {
    Json powers = Json::array();
    for (const PowerId p : s.unlocked_powers) powers.push_back(std::string(name_of(p)));

    Json j = Json::object();
    j["peg_base_value"] = s.peg_base_value;
    j["orange_count"] = s.orange_count;
    j["orange_boost"] = s.orange_boost;
    j["purple_unlocked"] = s.purple_unlocked;
    j["lucky_max"] = s.lucky_max;
    j["green_unlocked"] = s.green_unlocked;
    j["bomb_count"] = s.bomb_count;
    j["bomb_radius"] = s.bomb_radius;
    j["bolt_count"] = s.bolt_count;
    j["bolt_chain"] = s.bolt_chain;
    j["magnet_count"] = s.magnet_count;
    j["magnet_pull"] = s.magnet_pull;
    j["bumper_count"] = s.bumper_count;
    j["bumper_combo"] = s.bumper_combo;
    j["portal_unlocked"] = s.portal_unlocked;
    j["vanish_player"] = s.vanish_player;
    j["vanish_minion"] = s.vanish_minion;
    j["rebound_chance"] = s.rebound_chance;
    j["last_call_mult"] = s.last_call_mult;
    j["bucket_bonus_mult"] = s.bucket_bonus_mult;
    j["reset_interval"] = s.reset_interval;
    j["sweep_mult"] = s.sweep_mult;
    j["orange_memory"] = s.orange_memory;
    j["long_shot_mult"] = s.long_shot_mult;
    j["peg_target"] = s.peg_target;
    j["gravity_scale"] = s.gravity_scale;
    j["wall_restitution"] = s.wall_restitution;
    j["combo_carry"] = s.combo_carry;
    j["peg_radius"] = s.peg_radius;
    j["fever_seconds"] = s.fever_seconds;
    j["split_count"] = s.split_count;
    j["spooky_count"] = s.spooky_count;
    j["fire_seconds"] = s.fire_seconds;
    j["minion_balls"] = s.minion_balls;
    j["minion_aim_chance"] = s.minion_aim_chance;
    j["peg_hp"] = s.peg_hp;
    j["afterglow_mult"] = s.afterglow_mult;
    j["full_clear_mult"] = s.full_clear_mult;
    j["revive_chance"] = s.revive_chance;
    j["combo_step"] = s.combo_step;
    j["restitution"] = s.restitution;
    j["ball_radius"] = s.ball_radius;
    j["max_concurrent_balls"] = s.max_concurrent_balls;
    j["mirror"] = s.mirror;
    j["balls_per_shot"] = s.balls_per_shot;
    j["aim_length"] = s.aim_length;
    j["bucket_width"] = s.bucket_width;
    j["refires"] = s.refires;
    j["minion_count"] = s.minion_count;
    j["minion_interval"] = s.minion_interval;
    j["global_mult"] = s.global_mult;
    // With no power equipped the key is still written, holding null.
    j["equipped_power"] = s.equipped_power ? Json(std::string(name_of(*s.equipped_power))) : Json();
    j["unlocked_powers"] = std::move(powers);
    j["max_speed"] = s.max_speed;
    j["offline_rate"] = s.offline_rate;
    j["offline_cap_seconds"] = s.offline_cap_seconds;
    return j;
}

}  // namespace Economy
