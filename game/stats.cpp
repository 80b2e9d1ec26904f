#include "game/stats.h"

#include <algorithm>
#include <cmath>

namespace Economy {

namespace {

using Json = nlohmann::ordered_json;

// Without the green peg there are no powers at all.
std::vector<PowerId> unlocked_powers(const Levels& upgrades) {
    std::vector<PowerId> powers;
    if (upgrades.level("green") < 1) return powers;
    powers.push_back(PowerId::Fever);
    if (upgrades.level("powerSplit") >= 1) powers.push_back(PowerId::Split);
    if (upgrades.level("powerSpooky") >= 1) powers.push_back(PowerId::Spooky);
    if (upgrades.level("powerFire") >= 1) powers.push_back(PowerId::Fireball);
    return powers;
}

// The wanted power if it is unlocked, else fever once there is a green peg.
std::optional<PowerId> equipped(std::optional<PowerId> wanted, const std::vector<PowerId>& unlocked) {
    if (wanted && std::find(unlocked.begin(), unlocked.end(), *wanted) != unlocked.end()) return wanted;
    if (!unlocked.empty()) return PowerId::Fever;
    return std::nullopt;
}

// A special peg kind is placed only once its unlock upgrade is owned.
std::int64_t special_count(const Levels& upgrades, std::string_view unlock, std::int64_t base,
                           std::string_view count_id) {
    if (upgrades.level(unlock) < 1) return 0;
    return base + upgrades.level(count_id);
}

}  // namespace

double reset_interval(std::int64_t level) {
    return std::max(3.5, 30 * std::pow(0.92, static_cast<double>(level)));
}

double afterglow_mult(std::int64_t level) {
    const double lv = static_cast<double>(level);
    if (level <= 10) return 0.1 * lv;
    return 1 + 0.2 * (lv - 10);
}

Stats compute_stats(const Levels& upgrades, const Levels& prestige_upgrades, std::optional<PowerId> equipped_power,
                    const Toggles& toggles) {
    const auto L = [&](std::string_view id) { return upgrades.level(id); };
    const auto G = [&](std::string_view id) { return prestige_upgrades.level(id); };
    // The same levels as reals, for the floating-point keys.
    const auto Lf = [&](std::string_view id) { return static_cast<double>(L(id)); };
    const auto Gf = [&](std::string_view id) { return static_cast<double>(G(id)); };
    const auto on = [&](std::string_view id) { return toggles.on(id); };

    const std::int64_t vanish = on("vanish") ? L("vanish") : 0;
    const std::int64_t gem_speed = G("gSpeed");

    Stats s;
    s.peg_base_value = std::pow(1.5, Lf("pegValue"));
    s.orange_count = 4 + L("orangeCount");
    s.orange_boost = 1.2 + 0.04 * Lf("orangeBoost");
    s.purple_unlocked = L("purple") >= 1;
    s.lucky_max = 50 + 10 * L("luckyRange");
    s.green_unlocked = L("green") >= 1;
    s.bomb_count = special_count(upgrades, "bomb", 1, "bombCount");
    s.bomb_radius = 70 + 15 * Lf("bombRadius");
    s.bolt_count = special_count(upgrades, "bolt", 1, "boltCount");
    s.bolt_chain = 3 + L("boltChain");
    s.magnet_count = special_count(upgrades, "magnet", 1, "magnetCount");
    s.magnet_pull = 600 + 200 * Lf("magnetPull");
    s.bumper_count = special_count(upgrades, "bumper", 2, "bumperCount");
    s.bumper_combo = 3 + L("bumperCharge");
    s.portal_unlocked = L("portal") >= 1;
    s.vanish_player = vanish >= 1;
    s.vanish_minion = vanish >= 2;
    s.rebound_chance = std::min(1.0, 0.05 * Lf("reboundNet"));
    s.last_call_mult = 1 + L("lastCall");
    s.bucket_bonus_mult = 1 + L("goldenBucket");
    s.reset_interval = reset_interval(L("freshBoard"));
    s.sweep_mult = 0.5 * Lf("cleanSweep");
    s.orange_memory = std::min(1.0, 0.2 * Gf("gOrangeMemory"));
    s.long_shot_mult = 1 + L("longShot");
    s.peg_target = 100 + 5 * L("densePegs");
    s.gravity_scale = on("lowGravity") ? 1 - 0.05 * Lf("lowGravity") : 1.0;
    s.wall_restitution = on("bouncyWalls") ? 0.6 + 0.05 * Lf("bouncyWalls") : 0.6;
    s.combo_carry = 0.1 * Lf("comboCarry");
    s.peg_radius = 10 + 0.5 * Lf("fatPegs");
    s.fever_seconds = 5 + Lf("feverTime");
    s.split_count = 3 + L("splitCount");
    s.spooky_count = 1 + L("spookyCount");
    s.fire_seconds = 2 + Lf("fireTime");
    s.minion_balls = on("minionMulti") ? 1 + L("minionMulti") : 1;
    s.minion_aim_chance = std::min(1.0, 0.25 * Lf("minionAim"));
    s.peg_hp = 1 + L("sturdy");
    s.afterglow_mult = afterglow_mult(L("afterglow"));
    s.full_clear_mult = 5 + L("fullClear");
    s.revive_chance = std::min(1.0, 0.03 * Lf("revive"));
    s.combo_step = 0.01 + 0.01 * Lf("combo");
    s.restitution = 0.78 + 0.02 * Lf("bouncy");
    s.ball_radius = 9 + G("gBallSize");
    s.max_concurrent_balls = 1 + L("ballCap") + G("gExtraBall");
    s.mirror = on("mirror") && L("mirror") >= 1;
    s.balls_per_shot = on("multishot") ? 1 + L("multishot") : 1;
    s.aim_length = 0.6 * std::pow(1.3, Lf("aim"));
    s.bucket_width = 110 * std::pow(1.15, Lf("bucketWidth"));
    s.refires = L("refire");
    s.minion_count = L("minion");
    s.minion_interval = std::max(1.5, 12 * std::pow(0.94, Lf("minionSpeed")));
    s.global_mult = std::pow(1.3, Gf("gMult"));
    s.unlocked_powers = unlocked_powers(upgrades);
    s.equipped_power = equipped(equipped_power, s.unlocked_powers);
    s.max_speed = gem_speed >= 2 ? 4 : gem_speed == 1 ? 2 : 1;
    s.offline_rate = 0.5 + 0.1 * Gf("gOffline");
    s.offline_cap_seconds = (8 + 4 * Gf("gOfflineCap")) * 3600;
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
    j["equipped_power"] = s.equipped_power ? Json(std::string(name_of(*s.equipped_power))) : Json();
    j["unlocked_powers"] = std::move(powers);
    j["max_speed"] = s.max_speed;
    j["offline_rate"] = s.offline_rate;
    j["offline_cap_seconds"] = s.offline_cap_seconds;
    return j;
}

}  // namespace Economy
