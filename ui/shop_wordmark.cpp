#include "ui/shop_wordmark.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/offscreen.h"
#include "ui/ui_theme.h"

namespace ShopWordmark {

namespace {

constexpr std::string_view WORD = "PEGFALL";
constexpr double SIZE = 112;  // drawn large; the mipmaps make it smooth when small
constexpr double OUTLINE = 7;
constexpr double PAD = 10;
constexpr double MAX_SIDE = 4096;  // seven letters at SIZE are about 600 pixels wide

// The coverage of the word in white on black, one byte per pixel, drawn on `surface`.
std::vector<std::uint8_t> coverage(platform::OffscreenCanvas& surface, double outline) {
    const int w = surface.width(), h = surface.height();
    platform::Canvas& canvas = surface.canvas();
    canvas.begin_frame(platform::BLACK);
    const platform::Font& f = UiTheme::font(700);
    canvas.text(f, SIZE, WORD, {PAD + OUTLINE, PAD + OUTLINE + f.ascent(SIZE)}, platform::WHITE,
                {platform::WHITE, outline});
    canvas.end_frame();
    const platform::Image img = surface.read();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out[static_cast<std::size_t>(y) * w + x] = img.at(x, y)[0];
    return out;
}

platform::Picture draw() {
    const platform::Font& f = UiTheme::font(700);
    const double width = std::ceil(f.width(WORD, SIZE) + 2 * (PAD + OUTLINE));
    const double height = std::ceil(f.line_height(SIZE) + 2 * (PAD + OUTLINE));
    // The font's measurements are held to sensible ones; should they still come out
    // as no picture's size, there is no wordmark rather than a picture of gigabytes.
    if (!(width >= 1 && width <= MAX_SIDE && height >= 1 && height <= MAX_SIDE)) return {};
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // One surface for both passes: a canvas is costly to make.
    platform::OffscreenCanvas surface(w, h);
    const auto outer = coverage(surface, OUTLINE);
    const auto inner = coverage(surface, 0);
    const platform::Color edge = platform::hex("#06122a");
    const double top = PAD + OUTLINE, bottom = h - PAD - OUTLINE;
    platform::Image image(w, h);
    for (int y = 0; y < h; ++y) {
        const double t = std::clamp((y - top) / (bottom - top), 0.0, 1.0);
        const platform::Color fill = platform::mix(UiTheme::GOLD, UiTheme::ORANGE, t);
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            const double a = std::max(outer[i], inner[i]) / 255.0;
            if (a <= 0) continue;
            platform::Color c = platform::mix(edge, fill, std::min(1.0, inner[i] / 255.0 / a));
            c.a = static_cast<float>(a);
            image.set_pixel(x, y, c);
        }
    }
    return platform::Picture(std::move(image));
}

}  // namespace

const platform::Picture& picture() {
    static const platform::Picture pic = draw();
    return pic;
}

}  // namespace ShopWordmark
