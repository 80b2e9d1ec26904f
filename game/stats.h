// The derived parameters that drive the simulation, rebuilt whole from the
// upgrade levels, gem-upgrade levels, equipped power and toggles.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/consts.h"
#include "game/levels.h"

// The defaults are a fresh game's: every upgrade rule (game/upgrade_rules.h) at
// level 0 leaves them as they are.
struct Stats {
    double peg_base_value = 1.0;
    std::int64_t orange_count = 4;
    double orange_boost = 1.2;
    bool purple_unlocked = false;
    std::int64_t lucky_max = 50;
    bool green_unlocked = false;
    std::int64_t bomb_count = 0;
    double bomb_radius = 70.0;
    std::int64_t bolt_count = 0;
    std::int64_t bolt_chain = 3;
    std::int64_t magnet_count = 0;
    double magnet_pull = 600.0;
    std::int64_t bumper_count = 0;
    std::int64_t bumper_combo = 3;
    bool portal_unlocked = false;
    bool vanish_player = false;
    bool vanish_minion = false;
    double rebound_chance = 0.0;
    std::int64_t last_call_mult = 1;
    std::int64_t bucket_bonus_mult = 1;
    double reset_interval = 30.0;
    double sweep_mult = 0.0;
    double orange_memory = 0.0;
    std::int64_t long_shot_mult = 1;
    std::int64_t peg_target = 100;
    double gravity_scale = 1.0;
    double wall_restitution = 0.6;
    double combo_carry = 0.0;
    double peg_radius = 10.0;
    double fever_seconds = 5.0;
    std::int64_t split_count = 3;
    std::int64_t spooky_count = 1;
    double fire_seconds = 2.0;
    std::int64_t minion_balls = 1;
    double minion_aim_chance = 0.0;
    std::int64_t peg_hp = 1;
    double afterglow_mult = 0.0;
    std::int64_t full_clear_mult = 5;
    double revive_chance = 0.0;
    double combo_step = 0.01;
    double restitution = 0.78;
    std::int64_t ball_radius = 9;
    std::int64_t max_concurrent_balls = 1;
    bool mirror = false;
    std::int64_t balls_per_shot = 1;
    double aim_length = 0.6;
    double bucket_width = 110.0;
    std::int64_t refires = 0;
    std::int64_t minion_count = 0;
    double minion_interval = 12.0;
    double global_mult = 1.0;
    std::optional<PowerId> equipped_power;
    std::vector<PowerId> unlocked_powers;
    std::int64_t max_speed = 1;
    double offline_rate = 0.5;
    double offline_cap_seconds = 28800.0;

    friend bool operator==(const Stats&, const Stats&) = default;
};

namespace Economy {

// Seconds between timed board resets, max(3.5, 30·0.92^level), and the afterglow
// payout factor as a share of the base payout, by level.
double reset_interval(std::int64_t level);
double afterglow_mult(std::int64_t level);

// The coin and gem levels, the power the player chose (none: fever once there is a
// green peg) and the upgrades the player switched off.
Stats compute_stats(const Levels& upgrades, const Levels& prestige_upgrades,
                    std::optional<PowerId> equipped_power = std::nullopt, const Toggles& toggles = {});

// The record as JSON, keys in the order they are built.
nlohmann::ordered_json stats_to_json(const Stats& stats);

}  // namespace Economy
