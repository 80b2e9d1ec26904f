/*
 * Adds earnings to a wallet's three coin totals, and builds fresh game states: the default_state
 * without arguments draws the time and a seed, then hands both to the other one.
 */
#include "game/game_state.h"

#include <chrono>
#include <cmath>
#include <random>

#include "game/capped_sum.h"

void Wallet::earn(double n) {
    coins = capped_sum(coins, n);
    run_coins = capped_sum(run_coins, n);
    lifetime_coins = capped_sum(lifetime_coins, n);
}

namespace Save {

double now_ms() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return std::floor(std::chrono::duration<double, std::milli>(since_epoch).count());
}

GameState default_state() {
    std::random_device device;
    // The mask keeps the seed within 0 to 4294967295.
    return default_state(now_ms(), static_cast<std::int64_t>(device()) & 4294967295);
}

GameState default_state(double now, std::int64_t board_seed) {
    GameState state;
    state.board_seed = board_seed;
    state.last_seen = now;
    return state;
}

}  // namespace Save
