/*
 * Draws a recorded game as two stacked log-log panels on one in-memory RGB canvas and saves it as
 * a PNG. write_plot scans the series first for the largest values and the last time, because both
 * panels need their scales before anything is drawn. draw_panel then paints grid, reshape marks,
 * axes, title and curve in that order, each stroke covering what lies beneath it. The disk is
 * touched only when Canvas::write encodes the finished pixels.
 */
#include "tools/play_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>

namespace Play {

namespace {

using Rgb = std::array<std::uint8_t, 3>;

constexpr int WIDTH = 1100, HEIGHT = 760;
// Margins in pixels. LEFT holds the decade labels, and GAP holds the upper panel's time labels as
// well as the lower panel's title.
constexpr int LEFT = 80, RIGHT = 30, TOP = 40, GAP = 60, BOTTOM = 50;
constexpr Rgb BACKGROUND{255, 255, 255}, AXIS{60, 60, 60}, GRID{225, 225, 225}, INCOME{30, 110, 220},
    PURCHASES{230, 120, 30}, RESHAPE{200, 40, 160};

class Canvas {
public:
    Canvas() : _pixels(static_cast<std::size_t>(WIDTH) * HEIGHT * 3) { fill(0, 0, WIDTH, HEIGHT, BACKGROUND); }

    // The far edges x1 and y1 are excluded. Clipping to the canvas happens here, so callers may
    // pass coordinates outside it.
    void fill(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = std::max(0, y0); y < std::min(HEIGHT, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(WIDTH, x1); ++x) _dot(x, y, c);
    }

    // A line `width` pixels thick.
    void line(double x0, double y0, double x1, double y1, Rgb c, int width = 1) {
        // The extra step keeps the division below from being by zero when both ends coincide, and
        // leaves no holes along the longer side: from (0,0) to (3,1) there are 4 steps.
        const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
            const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
            // Width 1 paints the pixel itself; width 2 covers x - 1 and x, and likewise in y.
            fill(x - width / 2, y - width / 2, x - width / 2 + width, y - width / 2 + width, c);
        }
    }

    // Text at twice stb_easy_font's size; `centred` centres it on x.
    void text(int x, int y, const std::string& s, Rgb c, bool centred = false) {
        constexpr int SCALE = 2;
        // Room for sixteen segments, four 16-byte vertices each, per character.
        std::vector<char> quads(s.size() * 1024 + 64);
        std::string copy = s;
        // The library wants a writable string, hence the copy. It returns the number of quads, and
        // its own colour is ignored because fill paints them in c.
        const int count = stb_easy_font_print(0, 0, copy.data(), nullptr, quads.data(), static_cast<int>(quads.size()));
        if (centred) x -= stb_easy_font_width(copy.data()) * SCALE / 2;
        const float* v = reinterpret_cast<const float*>(quads.data());
        for (int q = 0; q < count; ++q, v += 16) {
            // Four vertices of x, y, z and a packed colour; corners 0 and 2 span it.
            fill(x + static_cast<int>(v[0]) * SCALE, y + static_cast<int>(v[1]) * SCALE,
                 x + static_cast<int>(v[8]) * SCALE, y + static_cast<int>(v[9]) * SCALE, c);
        }
    }

    bool write(const std::string& path) const {
        return stbi_write_png(path.c_str(), WIDTH, HEIGHT, 3, _pixels.data(), WIDTH * 3) != 0;
    }

private:
    // Does no bounds check, so it relies on fill's clipping. Pixel (2,1) starts at byte (1100 + 2)
    // * 3 = 3306.
    void _dot(int x, int y, Rgb c) {
        std::copy(c.begin(), c.end(), _pixels.begin() + (static_cast<std::size_t>(y) * WIDTH + x) * 3);
    }

    std::vector<std::uint8_t> _pixels;
};

// Cuts down to whole units rather than rounding: 90 seconds reads "1m" and 36000 reads "10h".
std::string time_label(double seconds) {
    if (seconds < 60) return std::to_string(static_cast<int>(seconds)) + "s";
    if (seconds < 3600) return std::to_string(static_cast<int>(seconds / 60)) + "m";
    if (seconds < 86400) return std::to_string(static_cast<int>(seconds / 3600)) + "h";
    return std::to_string(static_cast<int>(seconds / 86400)) + "d";
}

// One panel: a log-scaled value against log-scaled time.
struct Panel {
    int top, bottom;
    double lo, hi;  // decades of the value
    // Powers of ten of the seconds. They must differ, since x divides by their distance.
    double t_lo, t_hi;

    // Earlier times are pinned to the left edge, which also keeps zero out of the logarithm. With
    // t_lo 1 and t_hi 3, 100 seconds falls halfway, at 80 + 495 = 575.
    double x(double t) const {
        const double f = (std::log10(std::max(t, std::pow(10.0, t_lo))) - t_lo) / (t_hi - t_lo);
        return LEFT + f * (WIDTH - LEFT - RIGHT);
    }
    // Pixel rows grow downwards, so a larger value is subtracted from bottom. Zero lands on the
    // bottom line and an infinite value on the top one.
    double y(double v) const {
        const double f = (std::log10(std::max(v, std::pow(10.0, lo))) - lo) / (hi - lo);
        return bottom - std::clamp(f, 0.0, 1.0) * (bottom - top);
    }
};

void draw_panel(Canvas& c, const Panel& p, const std::string& title, Rgb colour, const PlayResult& r,
                const std::function<double(const Sample&)>& value) {
    for (int d = static_cast<int>(std::ceil(p.lo)); d <= static_cast<int>(p.hi); ++d) {
        const int y = static_cast<int>(p.y(std::pow(10.0, d)));
        c.line(LEFT, y, WIDTH - RIGHT, y, GRID);
        char label[16];
        std::snprintf(label, sizeof label, "1e%d", d);
        c.text(LEFT - 50, y - 6, label, AXIS);
    }
    for (const double t : {10.0, 60.0, 600.0, 3600.0, 36000.0, 86400.0, 864000.0}) {
        if (std::log10(t) < p.t_lo || std::log10(t) > p.t_hi) continue;
        const int x = static_cast<int>(p.x(t));
        c.line(x, p.top, x, p.bottom, GRID);
        c.text(x, p.bottom + 8, time_label(t), AXIS, true);
    }
    for (const double t : r.reshape_times) {
        const int x = static_cast<int>(p.x(t));
        // Each stroke paints five rows, both ends included, and leaves three bare.
        for (int y = p.top; y < p.bottom; y += 8) c.line(x, y, x, y + 4, RESHAPE);
    }
    c.line(LEFT, p.bottom, WIDTH - RIGHT, p.bottom, AXIS);
    c.line(LEFT, p.top, LEFT, p.bottom, AXIS);
    c.text(LEFT + 10, p.top - 28, title, colour);
    // A segment needs two samples, so a shorter series leaves the panel without a curve.
    for (std::size_t i = 1; i < r.series.size(); ++i) {
        const Sample& a = r.series[i - 1];
        const Sample& b = r.series[i];
        c.line(p.x(a.t), p.y(value(a)), p.x(b.t), p.y(value(b)), colour, 2);
    }
}

// At most 308, the last decade a double reaches, so an infinite value still gives a
// grid of so many lines.
double decade_above(double v) { return std::clamp(std::ceil(std::log10(std::max(v, 1.0))), 1.0, 308.0); }

}  // namespace

bool write_plot(const std::string& path, const PlayResult& r) {
    Canvas c;
    // These floors keep the scales usable for an empty or very short game: an end of 60 gives t_hi
    // about 1.78, above t_lo.
    double top_cps = 1, top_purchases = 1, end = 60;
    for (const Sample& s : r.series) {
        top_cps = std::max(top_cps, s.cps);
        top_purchases = std::max<double>(top_purchases, static_cast<double>(s.purchases));
        end = std::max(end, s.t);
    }
    const double t_lo = 1, t_hi = std::log10(end);
    // Each panel gets half of what the margins and gap leave, 305 rows: 40 to 345 and 405 to 710.
    const int mid = TOP + (HEIGHT - TOP - BOTTOM - GAP) / 2;
    const Panel income{TOP, mid, -1, decade_above(top_cps), t_lo, t_hi};
    // Starts at 10^0, so zero purchases and one both sit on the bottom line. Income starts a
    // decade lower to show rates under one coin per second.
    const Panel bought{mid + GAP, HEIGHT - BOTTOM, 0, decade_above(top_purchases), t_lo, t_hi};
    draw_panel(c, income, "coins per second (reshapes dashed)", INCOME, r, [](const Sample& s) { return s.cps; });
    draw_panel(c, bought, "purchases so far", PURCHASES, r,
               [](const Sample& s) { return static_cast<double>(s.purchases); });
    return c.write(path);
}

}  // namespace Play
