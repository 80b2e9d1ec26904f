// The clipboard of system.h: SDL's on the desktop; in the browser the page's
// (web/clipboard.js), which reaches the system clipboard where SDL's stays in the page.
#include <SDL.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/system.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

namespace {

EM_JS(int, page_clipboard_size, (), { return lengthBytesUTF8(Module['pageClipboard'].read()); });
EM_JS(void, page_clipboard_copy, (char* out, int size), { stringToUTF8(Module['pageClipboard'].read(), out, size); });
EM_JS(void, page_clipboard_write, (const char* text), { Module['pageClipboard'].write(UTF8ToString(text)); });
EM_JS(void, page_clipboard_read_system, (), { Module['pageClipboard'].readSystem(); });

// The read waiting for the browser's answer.
std::function<void(ClipboardText)>& pending_read() {
    static std::function<void(ClipboardText)> done;
    return done;
}

}  // namespace

void read_clipboard(std::function<void(ClipboardText)> done) {
    pending_read() = std::move(done);
    page_clipboard_read_system();
}

ClipboardText clipboard_text() {
    const int size = page_clipboard_size();
    if (size <= 0) return {};
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    page_clipboard_copy(text.data(), size + 1);
    text.resize(static_cast<std::size_t>(size));
    return {std::move(text)};
}

bool set_clipboard_text(const std::string& text) {
    page_clipboard_write(text.c_str());
    return true;
}

#else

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

void read_clipboard(std::function<void(ClipboardText)> done) { done(clipboard_text()); }

#endif

}  // namespace platform

#ifdef __EMSCRIPTEN__
// The browser answered read_clipboard: the page holds the text it read, unless it
// was refused.
extern "C" EMSCRIPTEN_KEEPALIVE void pegfall_clipboard_read(int refused) {
    auto done = std::exchange(platform::pending_read(), {});
    if (!done) return;
    platform::ClipboardText got;
    if (refused) {
        got.refused = true;
    } else {
        got = platform::clipboard_text();
    }
    done(std::move(got));
}

// The page's paste event brought text: the game pastes it as on Ctrl+V.
extern "C" EMSCRIPTEN_KEEPALIVE void pegfall_pasted() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = SDL_SCANCODE_V;
        e.key.keysym.sym = SDLK_v;
        e.key.keysym.mod = KMOD_LCTRL;
        SDL_PushEvent(&e);
    }
}
#endif
