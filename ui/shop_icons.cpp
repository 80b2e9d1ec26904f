/*
 * Plots three small pictures pixel by pixel on a transparent scratch image, which is then moved
 * out as a finished picture. The accessors keep the results in function-local statics, so the
 * references they hand out stay valid until the program exits and each drawing runs once even if
 * two first calls coincide.
 */
#include "ui/shop_icons.h"

#include "ui/ui_theme.h"

namespace ShopIcons {

namespace {

struct Pixels {
    platform::Image image;
    Pixels(int w, int h) : image(w, h) {}
    void set(int x, int y) { image.set_pixel(x, y, UiTheme::TEXT_DIM); }
    void clear(int x, int y) { image.set_pixel(x, y, platform::TRANSPARENT); }
    // Both ends are included: fill(2, 10, 7, 8) sets nine columns by two rows.
    void fill(int x0, int x1, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) set(x, y);
    }
};

platform::Picture draw_arrow() {
    Pixels p(16, 16);
    p.fill(2, 10, 7, 8);
    // From the tip at x 13 each step goes one left and one outwards, reaching rows 3 and 12 at x
    // 9.
    for (int i = 0; i <= 4; ++i) {
        p.set(13 - i, 7 - i);
        p.set(13 - i, 8 + i);
    }
    for (int i = 0; i <= 3; ++i) {
        p.set(12 - i, 7 - i);
        p.set(12 - i, 8 + i);
    }
    return platform::Picture(std::move(p.image));
}

platform::Picture draw_padlock() {
    Pixels p(16, 18);
    p.fill(1, 14, 8, 17);
    // The corners are cleared after the fill, which would otherwise paint them again.
    for (auto [x, y] : {std::pair{1, 8}, {14, 8}, {1, 17}, {14, 17}}) p.clear(x, y);
    for (int x : {3, 4, 11, 12}) p.fill(x, x, 3, 7);
    p.fill(5, 10, 0, 1);
    for (auto [x, y] : {std::pair{4, 1}, {11, 1}, {3, 2}, {4, 2}, {11, 2}, {12, 2}}) p.set(x, y);
    for (int y = 11; y <= 14; ++y) {
        p.clear(7, y);
        p.clear(8, y);
    }
    return platform::Picture(std::move(p.image));
}

platform::Picture draw_lock() {
    Pixels p(12, 14);
    p.fill(1, 10, 6, 13);
    for (int x : {3, 8}) p.fill(x, x, 1, 5);
    p.fill(4, 7, 0, 0);
    for (auto [x, y] : {std::pair{5, 9}, {6, 9}, {5, 10}, {6, 10}}) p.clear(x, y);
    return platform::Picture(std::move(p.image));
}

}  // namespace

const platform::Picture& arrow() {
    static const platform::Picture pic = draw_arrow();
    return pic;
}

const platform::Picture& padlock() {
    static const platform::Picture pic = draw_padlock();
    return pic;
}

const platform::Picture& lock() {
    static const platform::Picture pic = draw_lock();
    return pic;
}

}  // namespace ShopIcons
