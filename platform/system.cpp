/*
 * Wraps the clocks, random numbers and error reporting in small functions.
 */
#include "platform/system.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string_view>

namespace platform {

std::int64_t wall_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The steady clock does not jump when the system time is set, so differences between two readings
// are reliable; a single reading is no date.
std::int64_t tick_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double random_unit() {
    // Seeded once, on the first call; later calls continue the same sequence.
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

void error_line(std::string_view message) {
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
}

void tell_player(const std::string& title, const std::string& message, bool dialog) {
    error_line(message);
    // Without a display the box fails at once, and the line above is all there is.
    if (dialog) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace platform
