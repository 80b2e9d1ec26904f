/*
 * Turns an effect's age fraction into alpha, size, zoom or radius, and builds a bolt's path from
 * the random source passed in, keeping no state.
 */
#include "render/fx_looks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace FxLooks {

TextLook float_text(double t, double scale) {
    const double alpha = t < 0.7 ? 1.0 : 1.0 - (t - 0.7) / 0.3;
    const double pop = t < 0.12 ? 0.7 + 0.3 * t / 0.12 : 1.0;
    return {alpha, std::round(16.0 * scale * pop)};
}

BannerLook banner(double t, double scale, bool reduced_motion) {
    double k = 1.0;
    if (!reduced_motion) {
        if (t < 0.12) {
            k = 0.4 + 0.8 * t / 0.12;
        } else if (t < 0.2) {
            // Meets the rise at 1.2, so the zoom doesn't jump; at t = 0.16 it is 1.1.
            k = 1.2 - 0.2 * (t - 0.12) / 0.08;
        }
    }
    const double alpha = t < 0.6 ? 1.0 : std::max(0.0, 1.0 - (t - 0.6) / 0.4);
    return {alpha, k * scale};
}

double shockwave_radius(double t, double radius) {
    // Cubic ease-out: at half its life the front has covered 0.875 of the way.
    const double e = 1.0 - std::pow(1.0 - t, 3.0);
    return 8.0 + (radius - 8.0) * e;
}

std::vector<platform::Vec2> jagged(platform::Vec2 a, platform::Vec2 b, int segs, double amp,
                                   const std::function<double()>& signed_unit) {
    const platform::Vec2 d = b - a;
    const double len = std::hypot(d.x, d.y);
    // Coinciding ends have no normal; zero avoids dividing by zero.
    const platform::Vec2 n = len > 0.0 ? platform::Vec2{-d.y / len, d.x / len} : platform::Vec2{};
    std::vector<platform::Vec2> points;
    points.reserve(static_cast<std::size_t>(std::max(segs, 1)) + 1);
    points.push_back(a);
    for (int i = 1; i < segs; ++i) {
        const double t = static_cast<double>(i) / segs;
        // The sine is zero at both ends, so the path joins a and b smoothly.
        points.push_back(a + d * t + n * (signed_unit() * amp * std::sin(std::numbers::pi * t)));
    }
    points.push_back(b);
    return points;
}

}  // namespace FxLooks
