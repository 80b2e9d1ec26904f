/*
 * Reads the system clocks, converts times to the local calendar and draws random numbers.
 */
#include "main/core/local_system.h"

#include "game/game_state.h"
#include "main/core/date_text.h"

double LocalSystem::now_ms() { return Save::now_ms(); }

double LocalSystem::ticks_ms() {
    // Counted from this object's construction on the steady clock, so setting the system clock
    // does not move it.
    const auto elapsed = std::chrono::steady_clock::now() - _start;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

std::tm LocalSystem::local_time(double epoch_ms) {
    const std::time_t seconds = epoch_seconds(epoch_ms);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

double LocalSystem::random_unit() { return std::uniform_real_distribution<double>(0, 1)(_random); }
