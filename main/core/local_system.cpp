#include "main/core/local_system.h"

#include "game/game_state.h"

double LocalSystem::now_ms() { return Save::now_ms(); }

double LocalSystem::ticks_ms() {
    const auto elapsed = std::chrono::steady_clock::now() - _start;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

double LocalSystem::random_unit() { return std::uniform_real_distribution<double>(0, 1)(_random); }
