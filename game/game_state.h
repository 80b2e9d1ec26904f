// The one record of a player's progress: balances, levels, reshapes, the board,
// counters, settings, tab unlocks and the time the game was last seen. It is the
// save file itself, an ordered JSON object with camelCase keys.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

using GameState = nlohmann::ordered_json;

namespace Save {

inline constexpr std::int64_t SAVE_VERSION = 1;

// The tab unlocks, in the order they are checked and reported.
inline constexpr std::array<std::string_view, 3> UNLOCK_IDS = {"pegs", "minions", "prestige"};
inline constexpr double UNLOCK_PEGS_LIFETIME = 25000;
inline constexpr double UNLOCK_MINIONS_LIFETIME = 2500;
inline constexpr double UNLOCK_PRESTIGE_RUN = 50000;

// The play counters under "stats": the whole ones first, then the real ones.
inline constexpr std::array<std::string_view, 7> WHOLE_COUNTERS = {
    "shots", "pegsHit", "ballsSpent", "bestCombo", "revives", "bucketCatches", "fullClears"};
inline constexpr std::array<std::string_view, 2> REAL_COUNTERS = {"bestShot", "playTime"};

// A fresh state: a random board seed from the platform's unseeded generator and the
// clock's time as "lastSeen".
GameState default_state();
// The same with the time and the board seed given.
GameState default_state(double now, std::int64_t board_seed);

// floor(system time in milliseconds since the Unix epoch).
double now_ms();

}  // namespace Save
