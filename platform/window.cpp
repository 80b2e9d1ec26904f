#include <SDL.h>

#include <algorithm>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include "platform/app.h"
#include "platform/canvas_impl.h"
#include "platform/ending_watch.h"
#include "platform/frame_pacer.h"
#include "platform/gamepads.h"
#include "platform/key_map.h"
#include "platform/system.h"

namespace platform {

namespace {

// The refresh rate of the display the window stands on; 0 when it does not say.
double refresh_rate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// The side of the largest window when the renderer names no limit of its own.
constexpr int MAX_SIDE_WITHOUT_LIMIT = 16384;

// A window made larger than its maximum all the same (without a window manager
// nothing holds it to one) is put back within it as SDL learns of the new size,
// before the renderer does; the event is dropped, the one for the size put back
// follows.
int hold_to_maximum(void*, SDL_Event* e) {
    if (e->type != SDL_WINDOWEVENT ||
        (e->window.event != SDL_WINDOWEVENT_RESIZED && e->window.event != SDL_WINDOWEVENT_SIZE_CHANGED))
        return 1;
    SDL_Window* window = SDL_GetWindowFromID(e->window.windowID);
    int most_w = 0, most_h = 0;
    if (window) SDL_GetWindowMaximumSize(window, &most_w, &most_h);
    if (most_w <= 0 || most_h <= 0 || (e->window.data1 <= most_w && e->window.data2 <= most_h)) return 1;
    SDL_SetWindowSize(window, std::min(e->window.data1, most_w), std::min(e->window.data2, most_h));
    return 0;
}

// The window never grows past what the renderer can draw into: a drawable wider or
// taller than its largest texture crashes some drivers (Mesa's software one at
// 32767 x 32767). The limit is in pixels, the window's size in logical units.
void limit_window_size(SDL_Window* window, SDL_Renderer* renderer, const SDL_RendererInfo& info) {
    int w = 0, h = 0, pixels_w = 0, pixels_h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const double ratio = SDL_GetRendererOutputSize(renderer, &pixels_w, &pixels_h) == 0 && w > 0 && pixels_w > w
                             ? static_cast<double>(pixels_w) / w
                             : 1.0;
    const auto logical = [ratio](int pixels) {
        return static_cast<int>((pixels > 0 ? pixels : MAX_SIDE_WITHOUT_LIMIT) / ratio);
    };
    SDL_SetWindowMaximumSize(window, logical(info.max_texture_width), logical(info.max_texture_height));
    SDL_SetEventFilter(hold_to_maximum, nullptr);
}

class SdlWindow final : public Window {
public:
    explicit SdlWindow(SDL_Window* window) : _window(window) {}
    ~SdlWindow() override {
        for (SDL_Cursor* c : _cursors) {
            if (c) SDL_FreeCursor(c);
        }
    }
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

#ifdef __EMSCRIPTEN__
    std::string_view platform_kind() const override { return "web"; }
#else
    std::string_view platform_kind() const override { return "desktop"; }
#endif
    Vec2 size() const override {
        int w = 0, h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        return {static_cast<double>(w), static_cast<double>(h)};
    }
    Vec2 pixel_size() const override {
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(_window, &w, &h);
        return {static_cast<double>(w), static_cast<double>(h)};
    }
    double pixel_ratio() const override {
        const Vec2 logical = size(), pixels = pixel_size();
        return logical.x > 0 && pixels.x > 0 ? pixels.x / logical.x : 1.0;
    }
    double display_scale() const override {
        float dpi = 0;
        const int display = SDL_GetWindowDisplayIndex(_window);
        if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0)
            return std::max(dpi / 96.0, pixel_ratio());
        return pixel_ratio();
    }
    bool fullscreen() const override { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }
    void set_fullscreen(bool on) override { SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }
    void request_close() override { close_requested = true; }
    void set_cursor(Cursor shape) override {
        if (shape == _cursor) return;
        _cursor = shape;
        const bool hand = shape == Cursor::pointing_hand;
        SDL_Cursor*& made = _cursors[hand ? 1 : 0];
        if (!made) made = SDL_CreateSystemCursor(hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
        // Without system cursors (some drivers have none) the pointer keeps its shape.
        if (made) SDL_SetCursor(made);
    }

    bool close_requested = false;

private:
    SDL_Window* _window;
    Cursor _cursor = Cursor::arrow;
    SDL_Cursor* _cursors[2] = {nullptr, nullptr};  // arrow, hand: made on first use
};

struct Loop {
    App& app;
    SdlWindow& window;
    SDL_Window* sdl_window;
    FramePacer& pacer;
    detail::Gamepads& pads;
    Canvas& canvas;
    SDL_Renderer* renderer;
    Color background;
    bool running = true;
    bool hidden = false;
    bool in_page = false;                      // the browser runs the frames (the web build)
    SDL_Keycode swallowed_key = SDLK_UNKNOWN;  // the key that toggled fullscreen, until released

    void window_event(const SDL_WindowEvent& e) {
        switch (e.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                app.resized(window.size());
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                app.focus_changed(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                app.focus_changed(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                set_hidden(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                set_hidden(false);
                break;
            case SDL_WINDOWEVENT_CLOSE:
                close();
                break;
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                pacer.set_refresh(refresh_rate(sdl_window));
                break;
            default:
                break;
        }
    }
    void set_hidden(bool now) {
        if (now == hidden) return;
        hidden = now;
        app.paused(now);
#ifdef __EMSCRIPTEN__
        // A hidden page gets no animation frames: it runs on a timer meanwhile.
        if (!in_page) return;
        if (now) {
            emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, static_cast<int>(1000 * FramePacer::HIDDEN_INTERVAL));
        } else
            emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
#endif
    }
    void close() {
        if (!running) return;
        app.closing();
        running = false;
    }
    void key_event(const SDL_KeyboardEvent& e) {
        const bool pressed = e.type == SDL_KEYDOWN;
        if (pressed && is_fullscreen_toggle(e.keysym.sym, e.keysym.mod)) {
            if (!e.repeat) window.set_fullscreen(!window.fullscreen());
            swallowed_key = e.keysym.sym;
            return;
        }
        if (e.keysym.sym == swallowed_key) {
            if (!pressed) swallowed_key = SDLK_UNKNOWN;
            return;
        }
        app.key(key_event_for(e.keysym.sym, e.keysym.mod, pressed, e.repeat != 0));
    }
    void event(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                close();
                break;
            case SDL_WINDOWEVENT:
                window_event(e.window);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                key_event(e.key);
                break;
            case SDL_TEXTINPUT:
                app.text_input(e.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                app.pointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerKind::press : PointerKind::release,
                             {static_cast<double>(e.button.x), static_cast<double>(e.button.y)},
                             e.button.button == SDL_BUTTON_LEFT});
                break;
            case SDL_MOUSEMOTION:
                app.pointer({PointerKind::motion,
                             {static_cast<double>(e.motion.x), static_cast<double>(e.motion.y)},
                             (e.motion.state & SDL_BUTTON_LMASK) != 0});
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                const double flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0 : 1.0;
                app.wheel({{static_cast<double>(x), static_cast<double>(y)},
                           e.wheel.preciseX * flip,
                           e.wheel.preciseY * flip});
                break;
            }
            default:
                pads.event(e, app);
                break;
        }
    }
    // The events that arrived since the last frame. False once the loop is over.
    bool poll() {
        SDL_Event e;
        while (running && SDL_PollEvent(&e)) event(e);
        return running;
    }
    void draw() {
        const double dt = pacer.begin_frame();
        // Nobody sees a hidden window's frames: the program runs them, nothing is drawn.
        canvas.impl().submit = !hidden;
        canvas.begin_frame(background, window.pixel_ratio());
        app.frame(dt, canvas);
        canvas.end_frame();
        if (!hidden) SDL_RenderPresent(renderer);
    }
};

// What one run of the loop holds.
struct Session {
    Canvas canvas;
    SdlWindow window;
    SteadyFrameClock clock;
    FramePacer pacer;
    std::unique_ptr<detail::Gamepads> pads;
    Loop loop;
    Session(App& app, SDL_Window* sdl_window, SDL_Renderer* renderer, Color background, bool vsync,
            std::unique_ptr<detail::Gamepads> gamepads)
        : canvas(renderer),
          window(sdl_window),
          pacer(clock, vsync, refresh_rate(sdl_window)),
          pads(std::move(gamepads)),
          loop{app, window, sdl_window, pacer, *pads, canvas, renderer, background} {}
};

#ifdef __EMSCRIPTEN__
using PageCallback = void (*)(void*);  // EM_JS takes no function pointer type as such

EM_JS(void, on_page_hide, (PageCallback callback, void* arg), {
    addEventListener(
        'pagehide', function() { dynCall('vi', callback, [arg]); });
});

void page_frame(void* loop) {
    Loop& l = *static_cast<Loop*>(loop);
    if (l.poll()) l.draw();
}

// Hiding and closing arrive while no frame runs (a hidden page gets none), so they
// are told to the app at once rather than queued for the next frame.
EM_BOOL page_visibility(int, const EmscriptenVisibilityChangeEvent* e, void* loop) {
    static_cast<Loop*>(loop)->set_hidden(e->hidden != 0);
    return EM_FALSE;
}

void page_hidden_for_good(void* loop) { static_cast<Loop*>(loop)->app.closing(); }

// The page calls back for every frame. This never returns to its caller: the
// browser takes over, and the caller's objects stay alive for as long as the page
// is open. Not the objects of run_window, whose stack the browser takes back: the
// session is kept for the page's lifetime.
void run_in_page(std::unique_ptr<Session> session) {
    Loop* loop = &session.release()->loop;
    EmscriptenVisibilityChangeEvent visibility{};
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) {
        loop->set_hidden(visibility.hidden != 0);  // a page opened in the background
    }
    emscripten_set_visibilitychange_callback(loop, EM_FALSE, page_visibility);
    on_page_hide(page_hidden_for_good, loop);
    loop->in_page = true;
    const int timer_fps = loop->hidden ? static_cast<int>(1 / FramePacer::HIDDEN_INTERVAL) : 0;  // 0: animation frames
    emscripten_set_main_loop_arg(page_frame, loop, timer_fps, 1);
}
#endif

}  // namespace

int run_window(App& app, const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_line(std::string("Window: could not start the display (") + SDL_GetError() + ")");
        return 1;
    }
    // The gamepads start before the window: started after it, their subsystem was
    // seen to send a window's first clicks astray under Xvfb.
    auto pads = std::make_unique<detail::Gamepads>();
    // Hidden until its renderer and its size limits are set: on X11 each new limit
    // moves the window back to where SDL last knew it, and a renderer may make the
    // window anew, so a window shown earlier could be put back at the centre after a
    // window manager, the player or a script had moved it.
    SDL_Window* sdl_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!sdl_window) {
        error_line(std::string("Window: could not open the window (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
#ifndef __EMSCRIPTEN__
    // In the browser the page sizes the canvas: a minimum there would draw a picture
    // larger than the canvas's box, squeezed into it (a phone held upright is 390 wide).
    SDL_SetWindowMinimumSize(sdl_window, options.min_width, options.min_height);
#endif
    SDL_Renderer* renderer = SDL_CreateRenderer(sdl_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(sdl_window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error_line(std::string("Window: could not draw into the window (") + SDL_GetError() + ")");
        SDL_DestroyWindow(sdl_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    limit_window_size(sdl_window, renderer, info);
    SDL_ShowWindow(sdl_window);

    int status = 0;
    {
        auto session = std::make_unique<Session>(app, sdl_window, renderer, options.background, vsync, std::move(pads));
        Loop& loop = session->loop;
        const detail::EndingWatch ending([&app] { app.closing(); });
        app.start(session->window);
        app.resized(session->window.size());
#ifdef __EMSCRIPTEN__
        run_in_page(std::move(session));
#endif
        while (loop.poll()) {
            loop.draw();
            if (loop.window.close_requested) break;
            loop.pacer.end_frame(loop.hidden);
        }
    }
    SDL_SetEventFilter(nullptr, nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(sdl_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return status;
}

void shut_down() { SDL_Quit(); }

}  // namespace platform
