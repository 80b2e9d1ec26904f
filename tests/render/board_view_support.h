// Draws a board view offscreen around one point of the board and reads pixels
// back in board units, for the board view tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "game/sim.h"
#include "platform/image.h"
#include "platform/offscreen.h"
#include "render/board_view.h"

namespace BoardViewTest {

// A simulation stripped to what a test puts on it.
inline std::unique_ptr<Sim> empty_sim() {
    auto sim = std::make_unique<Sim>();
    sim->pegs.clear();
    sim->balls.clear();
    sim->minions.clear();
    sim->bucket.x = -1000;  // out of sight unless a test wants it
    return sim;
}

inline Peg peg_at(double x, double y, PegType type = PegType::Blue, std::int64_t id = 0) { return Peg(id, x, y, type); }

// A frame of the view magnified `zoom` times around `focus`, `size` pixels square.
struct Shot {
    platform::Image image;
    platform::Vec2 focus;
    double zoom;
    int size;

    // The pixel under a board point.
    platform::Color at(platform::Vec2 board) const {
        const double px = size / 2.0 + (board.x - focus.x) * zoom;
        const double py = size / 2.0 + (board.y - focus.y) * zoom;
        const int i = static_cast<int>(std::floor(px)), j = static_cast<int>(std::floor(py));
        if (i < 0 || j < 0 || i >= image.width || j >= image.height) {
            ADD_FAILURE() << "(" << board.x << ", " << board.y << ") is outside the shot";
            return platform::TRANSPARENT;
        }
        return image.pixel(i, j);
    }
    platform::Color at_offset(double dx, double dy) const { return at(focus + platform::Vec2{dx, dy}); }
};

inline Shot shoot(BoardView& view, platform::Vec2 focus, double zoom = 4, int size = 240) {
    // One canvas per size for the whole test run: making one is costly.
    static std::map<int, std::unique_ptr<platform::OffscreenCanvas>> canvases;
    auto& slot = canvases[size];
    if (!slot) slot = std::make_unique<platform::OffscreenCanvas>(size, size);
    platform::OffscreenCanvas& off = *slot;
    auto& canvas = off.canvas();
    canvas.begin_frame(platform::BLACK);
    view.place({size / 2.0 - focus.x * zoom, size / 2.0 - focus.y * zoom}, zoom);
    view.draw(canvas);
    canvas.end_frame();
    return {off.read(), focus, zoom, size};
}

// The same frame of an empty board, to compare against.
inline Shot bare_shot(platform::Vec2 focus, double zoom = 4, int size = 240) {
    auto sim = empty_sim();
    BoardView view(nullptr, platform::Picture(), platform::Font());
    view.sim = sim.get();
    return shoot(view, focus, zoom, size);
}

inline double brightness(platform::Color c) { return (c.r + c.g + c.b) / 3.0; }

inline void expect_near(platform::Color got, platform::Color want, double tol, const char* what) {
    EXPECT_NEAR(got.r, want.r, tol) << what;
    EXPECT_NEAR(got.g, want.g, tol) << what;
    EXPECT_NEAR(got.b, want.b, tol) << what;
    EXPECT_NEAR(got.a, want.a, tol) << what;
}

inline bool same_pixels(const platform::Image& a, const platform::Image& b) { return a.rgba == b.rgba; }

// A view with no effects layer, no background and the fallback font.
inline BoardView plain_view() { return BoardView(nullptr, platform::Picture(), platform::Font()); }

}  // namespace BoardViewTest
