// pegfall-icon OUT.png: draws the game's 256 x 256 icon (a ball dropping into a
// fan of pegs on the night-blue board) and writes it as a PNG.
#include <array>
#include <cstdio>

#include "platform/offscreen.h"
#include "render/peg_colors.h"
#include "ui/ui_theme.h"

namespace {

constexpr int SIZE = 256;

void draw_icon(platform::Canvas& c) {
    using platform::Vec2;
    c.begin_frame(platform::TRANSPARENT);
    c.fill_rounded_rect({8, 8, SIZE - 16, SIZE - 16}, 48, UiTheme::BG);
    c.stroke_rounded_rect({8, 8, SIZE - 16, SIZE - 16}, 48, 4, UiTheme::PANEL_2);
    // Three rows of pegs, offset like the board's, one of them orange.
    const std::array<int, 3> row_pegs = {3, 4, 3};
    for (int row = 0; row < 3; ++row) {
        const int n = row_pegs[row];
        for (int i = 0; i < n; ++i) {
            const Vec2 centre{SIZE / 2.0 + (i - (n - 1) / 2.0) * 52, 110.0 + row * 44};
            const bool orange = row == 1 && i == 2;
            c.fill_circle(centre, 14, PegColors::of(orange ? PegType::Orange : PegType::Blue));
        }
    }
    // The ball on its way down, with a short trail.
    c.line({96, 30}, {116, 62}, platform::with_alpha(platform::WHITE, 0.35), 10);
    c.fill_circle({122, 72}, 17, platform::WHITE);
    c.end_frame();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pegfall-icon OUT.png\n");
        return 2;
    }
    platform::OffscreenCanvas offscreen(SIZE, SIZE);
    draw_icon(offscreen.canvas());
    if (!platform::write_png(argv[1], offscreen.read())) {
        std::fprintf(stderr, "pegfall-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
