#include "game/board_patterns.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "game/board.h"

namespace Board {

namespace {

constexpr double PI = std::numbers::pi;

using Points = std::vector<Point>;

bool is_odd(std::int64_t n) { return n % 2 != 0; }

std::int64_t whole(double v) { return static_cast<std::int64_t>(v); }

// The right half of a row from the centre outward, then the left half from the
// centre outward. x moves by repeated addition, never as offset plus a multiple of
// the step: the accumulated rounding is part of the layout.
template <typename Visit>
void centre_out_row(double step, double offset, Visit&& visit) {
    for (double x = CX + offset; x <= PEG_X_MAX; x += step) visit(x);
    for (double x = CX + offset - step; x >= PEG_X_MIN; x -= step) visit(x);
}

// Staggered rows; the first draw chooses 8 or 9 rows before k stretches them.
Points lattice(Rng& rng, double k) {
    const double base = rng.next() < 0.5 ? 8 : 9;
    const std::int64_t rows = whole(_js_round(base / k));
    const double dx = 62 * k;
    const double y0 = PEG_Y_MIN + 6;
    const double dy = (PEG_Y_MAX - 6 - y0) / static_cast<double>(rows - 1);
    Points out;
    for (std::int64_t r = 0; r < rows; ++r) {
        const double y = y0 + static_cast<double>(r) * dy;
        centre_out_row(dx, is_odd(r) ? dx / 2 : 0, [&](double x) { out.push_back({x, y}); });
    }
    return out;
}

// A hub, three rings each turned by a seeded nudge, and a lattice outside them.
Points rings(Rng& rng) {
    constexpr double RING_CX = 450, RING_CY = 400;
    Points out{{RING_CX, RING_CY}};
    for (const double radius : {90.0, 170.0, 250.0}) {
        const std::int64_t n = whole(_js_round((PI * 2 * radius) / 54));
        const double magnitude = rng.next();
        const double sign = rng.next() < 0.5 ? -1 : 1;
        const double nudge = (0.05 + magnitude * 0.05) * sign * (250 / radius);
        for (std::int64_t j = 0; j < n; ++j) {
            const double t = -PI / 2 + nudge + (static_cast<double>(j) / static_cast<double>(n)) * PI * 2;
            out.push_back({RING_CX + radius * std::cos(t), RING_CY + radius * std::sin(t)});
        }
    }
    const double s = 58 / SQRT2;
    for (double y = PEG_Y_MIN + 4; y <= PEG_Y_MAX; y += s) {
        const std::int64_t row = whole(_js_round((y - PEG_Y_MIN) / s));
        for (double x = is_odd(row) ? PEG_X_MIN + s : PEG_X_MIN; x <= PEG_X_MAX; x += 2 * s) {
            if (_hypot(x - RING_CX, y - RING_CY) >= 294) out.push_back({x, y});
        }
    }
    return out;
}

// A 45° lattice whose odd rows are clipped to a diamond; the clipped points still
// advance the walk.
Points diamond(double k) {
    const double s = (60 * k) / SQRT2;
    const double a = (W / 2) * 1.4;
    const double b = (H / 2) * 1.4;
    Points out;
    std::int64_t r = 0;
    for (double y = PEG_Y_MIN + 4; y <= PEG_Y_MAX; y += s, ++r) {
        const bool clipped = is_odd(r);
        centre_out_row(2 * s, clipped ? s : 0, [&](double x) {
            if (!clipped || std::fabs(x - CX) / a + std::fabs(y - CY) / b <= 1) {
                out.push_back({x, y});
            }
        });
    }
    return out;
}

// Rows bent into sine waves of a seeded wavelength and phase.
Points waves(Rng& rng, double k) {
    const std::int64_t rows = whole(_js_round(8 / k));
    const double amp = 28;
    const double dx = 60 * k;
    const double w = (PI * 2) / (360 + rng.next() * 120);
    const double phase = rng.next() * PI * 2;
    const double y0 = PEG_Y_MIN + amp;
    const double dy = (PEG_Y_MAX - amp - y0) / static_cast<double>(rows - 1);
    Points out;
    for (std::int64_t r = 0; r < rows; ++r) {
        const double o = is_odd(r) ? dx / 2 : 0;
        const double ph = is_odd(r) ? phase - w * o + 0.3 : phase - w * o - 0.3;
        const double row_y = y0 + static_cast<double>(r) * dy;
        centre_out_row(dx, o, [&](double x) { out.push_back({x, row_y + amp * std::sin(w * (x - CX) + ph)}); });
    }
    return out;
}

// Four V shapes of two lines each, the arms rising toward the sides, and a
// column down each side.
Points chevrons() {
    const double step = 58;
    const double slope = 0.36;
    const double half_width = 340;
    const double band = (PEG_Y_MAX - PEG_Y_MIN) / 4;
    Points out;
    for (int c = 0; c < 4; ++c) {
        const double vy = PEG_Y_MIN + 4 + c * band + slope * 340;
        for (int line = 0; line < 2; ++line) {
            const double yv = vy + line * step;
            for (double d = line == 0 ? 0 : step / 2; d <= half_width + 1; d += step) {
                const double ax = d / _hypot(1, slope);
                const double y = yv - ax * slope;
                out.push_back({CX + ax, y});
                if (d > 0) out.push_back({CX - ax, y});
            }
        }
    }
    for (double y = PEG_Y_MIN + 20; y <= PEG_Y_MAX; y += step) {
        out.push_back({PEG_X_MIN + 8, y});
        out.push_back({PEG_X_MAX - 8, y});
    }
    return out;
}

// Two Archimedean arms, points about one step apart along each, and four corner
// pegs. The arms overrun the field; the filter drops what falls outside.
Points spiral(Rng& rng, double k) {
    constexpr double SPIRAL_CX = 450, SPIRAL_CY = 390;
    const double step = 58 * k;
    const double b = step / PI;
    const double rot = rng.next() * PI * 2;
    Points out;
    for (int arm = 0; arm < 2; ++arm) {
        for (double theta = 32 / b; b * theta < 500;) {
            const double r = b * theta;
            const double t = theta + rot + arm * PI;
            out.push_back({SPIRAL_CX + r * std::cos(t), SPIRAL_CY + r * std::sin(t)});
            theta += step / _hypot(r, b);
        }
    }
    out.push_back({PEG_X_MIN + 10, PEG_Y_MIN + 10});
    out.push_back({PEG_X_MAX - 10, PEG_Y_MIN + 10});
    out.push_back({PEG_X_MIN + 10, PEG_Y_MAX - 10});
    out.push_back({PEG_X_MAX - 10, PEG_Y_MAX - 10});
    return out;
}

// Darts at a seeded spacing until they stop landing, then closer darts up to 105.
Points scatter(Rng& rng) {
    const double spacing = 54 + rng.next() * 6;
    const Points first = poisson_fill({}, spacing, 400, rng);
    return poisson_fill(first, FILL_SPACING, 105, rng);
}

// Seven zig-zag columns, alternately raised and lowered, and two cross rows.
Points pillars() {
    Points out;
    for (int i = 0; i < 7; ++i) {
        const double cx = PEG_X_MIN + 10 + (i * (W - 20)) / 6;
        const bool even = !is_odd(i);
        const double top = even ? PEG_Y_MIN + 4 : PEG_Y_MIN + 64;
        const double bottom = even ? PEG_Y_MAX - 64 : PEG_Y_MAX;
        out.push_back({cx, top});
        std::int64_t j = 0;
        for (double y = top + 40; y <= bottom; y += 30, ++j) {
            out.push_back({is_odd(j) ? cx + 26 : cx - 26, y});
        }
    }
    for (const double height : {300.0, 520.0}) {
        for (int i = 0; i < 6; ++i) {
            out.push_back({PEG_X_MIN + 10 + (i + 0.5) * ((W - 20) / 6), height});
        }
    }
    return out;
}

}  // namespace

bool is_k_scaled(std::int64_t pattern) {
    return std::find(K_SCALED.begin(), K_SCALED.end(), pattern) != K_SCALED.end();
}

double _js_round(double v) { return std::floor(v + 0.5); }

double _hypot(double a, double b) { return std::sqrt(a * a + b * b); }

std::vector<Point> _run_pattern(std::int64_t index, Rng& rng, double k) {
    assert(k > 0 && k <= 1);
    switch (index) {
        case 0:
            return lattice(rng, k);
        case 1:
            return rings(rng);
        case 2:
            return diamond(k);
        case 3:
            return waves(rng, k);
        case 4:
            return chevrons();
        case 5:
            return spiral(rng, k);
        case 6:
            return scatter(rng);
        default:
            return pillars();
    }
}

}  // namespace Board
