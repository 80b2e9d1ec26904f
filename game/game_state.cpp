#include "game/game_state.h"

#include <chrono>
#include <cmath>
#include <random>

namespace Save {

double now_ms() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return std::floor(std::chrono::duration<double, std::milli>(since_epoch).count());
}

GameState default_state() {
    std::random_device device;
    return default_state(now_ms(), static_cast<std::int64_t>(device()) & 4294967295);
}

GameState default_state(double now, std::int64_t board_seed) {
    GameState stats = GameState::object();
    for (const auto key : {"shots", "pegsHit", "ballsSpent", "bestCombo", "bestShot", "revives",
                           "bucketCatches", "fullClears", "playTime"}) {
        stats[key] = 0;
    }
    // Play time and the best shot grow by fractions, so they start as reals.
    stats["bestShot"] = 0.0;
    stats["playTime"] = 0.0;
    GameState unlocks = GameState::object();
    for (const auto id : UNLOCK_IDS) unlocks[std::string(id)] = false;

    GameState state = GameState::object();
    state["version"] = SAVE_VERSION;
    state["coins"] = 0.0;
    state["gems"] = 0.0;
    state["runCoins"] = 0.0;
    state["gemsEarnedThisRun"] = 0.0;
    state["lifetimeCoins"] = 0.0;
    state["prestiges"] = 0;
    state["boardIndex"] = 0;
    state["boardSeed"] = board_seed;
    state["upgrades"] = GameState::object();
    state["prestigeUpgrades"] = GameState::object();
    state["equippedPower"] = nullptr;
    state["boardChoice"] = nullptr;
    state["stats"] = std::move(stats);
    state["settings"] = {{"sound", true},
                         {"reducedMotion", false},
                         {"speed", 1},
                         {"toggles", GameState::object()}};
    state["lastSeen"] = now;
    state["cps"] = 0.0;
    state["unlocks"] = std::move(unlocks);
    return state;
}

}  // namespace Save
