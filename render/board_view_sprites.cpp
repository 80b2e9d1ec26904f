/*
 * Computes the board view's generated pictures pixel by pixel. For each pixel, disc_pixels works
 * out a halo and a shaded body, and _over merges them into one straight-alpha colour; make_disc
 * wraps the result with the half size needed to place it. vignette_pixels is independent of these
 * and depends on nothing but its own constants.
 */
#include "render/board_view_sprites.h"

#include <algorithm>
#include <cmath>

namespace BoardSprites {

namespace {

using platform::Color;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

Color _over(Color top, Color bottom) {
    const double a = top.a + bottom.a * (1 - top.a);
    // Leaves before the division by a below, which would be 0/0 when both colours are fully
    // transparent.
    if (a <= 0) return platform::TRANSPARENT;
    const auto channel = [&](float t, float b) {
        return static_cast<float>((t * top.a + b * bottom.a * (1 - top.a)) / a);
    };
    return {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b), static_cast<float>(a)};
}

platform::Image disc_pixels(double r, Color c, double g, Color glow_color) {
    if (glow_color.a == 0) glow_color = c;
    // The 2 extra units leave a clear margin around the halo. With r = 7 and g = 5, half is 14 and
    // the image is 70 pixels wide.
    const double half = r + g + 2;
    const int side = static_cast<int>(std::ceil(2 * half * PPU));
    platform::Image image(side, side);
    const double hlx = half - 0.35 * r, hly = half - 0.4 * r;
    const double sx = half - 0.3 * r, sy = half - 0.42 * r;
    const Color light = platform::mix(c, platform::WHITE, 0.45);
    const Color dark = platform::mix(c, Color{0, 0, 0.06f, 1}, 0.35);
    const double aa = 1 / PPU;
    const double cos5 = std::cos(0.5), sin5 = std::sin(0.5);
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            const double px = (i + 0.5) / PPU, py = (j + 0.5) / PPU;
            const double d = std::hypot(px - half, py - half);
            Color glow = platform::TRANSPARENT;
            // The halo begins inside the body, at 0.6 r, so the soft edge has glow behind it
            // instead of a transparent seam.
            if (g > 0 && d > 0.6 * r && d < r + g) {
                const double u = (d - 0.6 * r) / (r + g - 0.6 * r);
                glow = platform::with_alpha(glow_color, 0.55 * (1 - u) * (1 - 0.3 * u));
            }
            if (!(d < r + aa)) {
                image.set_pixel(i, j, glow);
                continue;
            }
            const double t = clamp01(std::hypot(px - hlx, py - hly) / (1.25 * r));
            Color body = t < 0.55 ? platform::mix(light, c, t / 0.55) : platform::mix(c, dark, (t - 0.55) / 0.45);
            const double qx0 = px - sx, qy0 = py - sy;
            const double qx = qx0 * cos5 - qy0 * sin5;
            const double qy = qx0 * sin5 + qy0 * cos5;
            // e is below 1 inside the tilted highlight ellipse; the white holds full strength up
            // to e = 2/3, then fades to the rim.
            const double e = qx * qx / ((0.38 * r) * (0.38 * r)) + qy * qy / ((0.22 * r) * (0.22 * r));
            if (e < 1) body = platform::mix(body, platform::WHITE, 0.55 * clamp01(3 * (1 - e)));
            // aa is one pixel wide, so coverage runs from 1 at r - 0.4 through 0.5 at r to 0 at r
            // + 0.4.
            body.a = static_cast<float>(clamp01((r + aa - d) / (2 * aa)));
            image.set_pixel(i, j, _over(body, glow));
        }
    }
    return image;
}

DiscSprite make_disc(double r, Color c, double g, Color glow_color) {
    // The half size must match half in disc_pixels, or the disc would be drawn at the wrong scale.
    return {platform::Picture(disc_pixels(r, c, g, glow_color), true), r + g + 2};
}

platform::Image vignette_pixels() {
    constexpr int W = 180, H = 144;
    const double inner = 0.3 * std::min(W, H);
    const double outer = 0.75 * std::max(W, H);
    const double cx = 90, cy = 0.47 * H;
    platform::Image image(W, H);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // Clear up to 43.2 pixels from the centre, then darkening toward a distance of 135.
            // The corners lie nearer than that, so the full 0.55 is not reached.
            const double t = clamp01((d - inner) / (outer - inner));
            image.set_pixel(x, y, Color{0, 0, 0.04f, static_cast<float>(0.55 * t)});
        }
    }
    return image;
}

}  // namespace BoardSprites
