#include "platform/ending_watch.h"

// A page in the browser is ended by the browser, which tells the window loop itself.
#ifdef __EMSCRIPTEN__

namespace platform::detail {

EndingWatch::EndingWatch(std::function<void()>) {}
EndingWatch::~EndingWatch() = default;

}  // namespace platform::detail

#else

#include <SDL.h>
#include <dlfcn.h>
#include <signal.h>

#include <csignal>
#include <cstring>
#include <utility>

namespace platform::detail {

namespace {

constexpr int SIGNALS[] = {SIGHUP, SIGQUIT};
constexpr Uint32 SIGNAL_LOOK_MS = 100;

volatile std::sig_atomic_t signalled = 0;
struct sigaction previous[2];
SDL_TimerID timer = 0;

// Only a flag: nothing else may be done safely inside a signal handler.
void on_signal(int) { signalled = 1; }

// SDL's timer thread passes the signal on as the quit event the window loop handles.
Uint32 pass_signal_on(Uint32 interval, void*) {
    if (signalled) {
        signalled = 0;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    return interval;
}

// Xlib's handler for a lost connection, reached through the library SDL loaded
// (the game does not link Xlib itself). Xlib's own prints the loss and ends the
// process; ours saves first, then hands over to it.
using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

SetIoErrorHandler set_io_error_handler = nullptr;
IoErrorHandler xlib_handler = nullptr;
std::function<void()> on_display_lost;

int display_lost(void* display) {
    if (auto closing = std::exchange(on_display_lost, nullptr)) closing();
    return xlib_handler ? xlib_handler(display) : 0;
}

void watch_display(std::function<void()> closing) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return;
    set_io_error_handler = reinterpret_cast<SetIoErrorHandler>(dlsym(x11, "XSetIOErrorHandler"));
    dlclose(x11);  // SDL still holds the library
    if (!set_io_error_handler) return;
    on_display_lost = std::move(closing);
    xlib_handler = set_io_error_handler(display_lost);
}

}  // namespace

EndingWatch::EndingWatch(std::function<void()> closing) {
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i) sigaction(SIGNALS[i], &action, &previous[i]);
    if (SDL_InitSubSystem(SDL_INIT_TIMER) == 0) timer = SDL_AddTimer(SIGNAL_LOOK_MS, pass_signal_on, nullptr);
    watch_display(std::move(closing));
}

EndingWatch::~EndingWatch() {
    if (set_io_error_handler) set_io_error_handler(xlib_handler);
    set_io_error_handler = nullptr;
    on_display_lost = nullptr;
    if (timer) SDL_RemoveTimer(timer);
    timer = 0;
    SDL_QuitSubSystem(SDL_INIT_TIMER);
    for (int i = 0; i < 2; ++i) sigaction(SIGNALS[i], &previous[i], nullptr);
}

}  // namespace platform::detail

#endif
