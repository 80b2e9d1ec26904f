/*
 * Runs an App without a display for a number of frames and saves the final picture as a PNG. The
 * app is given a Window of fixed size, whose close request only sets a flag that the loop checks
 * after each frame. Time advances 1/60 second per frame whatever the clock says, so 60 frames are
 * one second to the app.
 */
#include "platform/app.h"
#include "platform/offscreen.h"
#include "platform/system.h"

namespace platform {

namespace {

// The window an offscreen run pretends to be: a fixed size at one pixel per unit.
class OffscreenWindow final : public Window {
public:
    OffscreenWindow(int w, int h) : _size{static_cast<double>(w), static_cast<double>(h)} {}
    std::string_view platform_kind() const override { return "desktop"; }
    Vec2 size() const override { return _size; }
    Vec2 pixel_size() const override { return _size; }
    double pixel_ratio() const override { return 1.0; }
    double display_scale() const override { return 1.0; }
    bool fullscreen() const override { return false; }
    void set_fullscreen(bool) override {}
    void request_close() override { close_requested = true; }
    void set_cursor(Cursor) override {}

    bool close_requested = false;

private:
    Vec2 _size;
};

}  // namespace

int run_offscreen(App& app, int width, int height, int frames, const std::string& png_path, Color background) {
    OffscreenCanvas surface(width, height);
    // Sized from the surface, not the arguments, so the window agrees with the canvas when a size
    // below 1 was raised.
    OffscreenWindow window(surface.width(), surface.height());
    app.start(window);
    app.resized(window.size());
    for (int i = 0; i < std::max(1, frames); ++i) {
        Canvas& canvas = surface.canvas();
        canvas.begin_frame(background);
        app.frame(1.0 / 60.0, canvas);
        canvas.end_frame();
        // Checked after end_frame, so the picture saved is a finished one.
        if (window.close_requested) break;
    }
    if (!write_png(png_path, surface.read())) {
        error_line("Screenshot: could not write " + png_path);
        return 1;
    }
    return 0;
}

}  // namespace platform
