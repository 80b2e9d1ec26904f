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

std::int64_t tick_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double random_unit() {
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

namespace {

std::string fetch_clipboard() {
    char* raw = SDL_GetClipboardText();
    std::string text = raw ? raw : "";
    SDL_free(raw);
    return text;
}

}  // namespace

// A text of about a megabyte or more comes over X11 in pieces, which SDL does not
// read: the first ask reads as empty, and the owner, still waiting to send the rest,
// leaves a second ask unanswered until SDL gives up with "Selection timeout". An
// empty clipboard answers both at once, with no error.
ClipboardText clipboard_text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return {};
    for (int ask = 0; ask < 2; ++ask) {
        SDL_ClearError();
        if (std::string text = fetch_clipboard(); !text.empty()) return {std::move(text)};
    }
    return {std::nullopt, std::string_view(SDL_GetError()) == "Selection timeout"};
}

bool set_clipboard_text(const std::string& text) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

void error_line(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
}

}  // namespace platform
