// The program as the platform drives it: one object whose callbacks run on the one
// thread, once per displayed frame and on input, resizes and window notifications.
// run_window opens the real window; run_offscreen draws the same frames into memory.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/input.h"

namespace platform {

// What the running program can ask of its window.
class Window {
public:
    virtual ~Window() = default;
    // "desktop", or "web" in the browser build (the game also knows "mobile").
    virtual std::string_view platform_kind() const = 0;
    // Window size in logical units, drawable size in pixels, their ratio.
    virtual Vec2 size() const = 0;
    virtual Vec2 pixel_size() const = 0;
    virtual double pixel_ratio() const = 0;
    // The display's density relative to 96 dpi (1 on an ordinary monitor).
    virtual double display_scale() const = 0;
    virtual bool fullscreen() const = 0;
    virtual void set_fullscreen(bool on) = 0;  // borderless, on the window's display
    virtual void request_close() = 0;          // ends the loop after this frame
    // The pointer's shape from now on; the system is asked only when it changes.
    virtual void set_cursor(Cursor shape) = 0;
};

class App {
public:
    virtual ~App() = default;
    // Once, before the first frame, with the window the program runs in.
    virtual void start(Window& window) { (void)window; }
    // Every frame: `dt` real seconds since the last one, then draw. A hidden window
    // still has frames, ten a second, so `dt` may be longer than a displayed frame.
    virtual void frame(double dt, Canvas& canvas) = 0;
    virtual void resized(Vec2 size) { (void)size; }
    virtual void pointer(const PointerEvent& e) { (void)e; }
    virtual void wheel(const WheelEvent& e) { (void)e; }
    virtual void key(const KeyEvent& e) { (void)e; }
    virtual void text_input(std::string_view utf8) { (void)utf8; }
    virtual void focus_changed(bool focused) { (void)focused; }
    // A gamepad was pulled out: whatever it was doing is let go of.
    virtual void gamepad_lost() {}
    // Minimised or hidden (true), shown again (false).
    virtual void paused(bool hidden) { (void)hidden; }
    // The player asked to close the window; the loop ends after this returns.
    virtual void closing() {}
};

struct WindowOptions {
    std::string title = "Pegfall";
    int width = 1280;
    int height = 720;
    int min_width = 640;
    int min_height = 400;
    Color background = BLACK;
};

// Opens a resizable HiDPI window and runs `app` until it closes, a frame per refresh
// of the display (by vsync, or by the loop's own sleep where vsync does not hold).
// F11 and Alt+Enter toggle borderless fullscreen. Returns the process exit status.
// In the browser the window is the page's canvas, and this never returns: the page
// runs the frames, and the caller's objects live as long as the page.
int run_window(App& app, const WindowOptions& options = {});

// Runs `frames` frames of 1/60 s into a width x height picture and writes the last
// one to `png_path`. Returns the process exit status (1 when the file is not written).
int run_offscreen(App& app, int width, int height, int frames, const std::string& png_path, Color background = BLACK);

// Releases what SDL still holds (its system connections) before the program exits;
// after the app and its audio voices are gone.
void shut_down();

}  // namespace platform
