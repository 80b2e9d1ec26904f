// How the effects look at an age: the curves of the floating texts, banners and
// shockwaves, and the jagged path of a lightning bolt. t is the age fraction, 0 when
// an effect is made and 1 when it expires.
#pragma once

#include <functional>
#include <vector>

#include "platform/geometry.h"

namespace FxLooks {

struct TextLook {
    double alpha;
    double size;  // whole font size
};
// Full for 70 % of its life, then fading; popping from 70 % to full size in its first 12 %.
TextLook float_text(double t, double scale);

struct BannerLook {
    double alpha;
    double zoom;  // the banner's scale on top of its own
};
// Pops from 0.4 past 1.2 back to 1 in its first 20 % (not under reduced motion), fades
// over its last 40 %.
BannerLook banner(double t, double scale, bool reduced_motion);

// The front's radius: from 8 out to the full radius, fast at first.
double shockwave_radius(double t, double radius);

// a, then segs - 1 points displaced along the normal by up to amp (most mid-way, by
// signed_unit() in [-1, 1] each), then b.
std::vector<platform::Vec2> jagged(platform::Vec2 a, platform::Vec2 b, int segs, double amp,
                                   const std::function<double()>& signed_unit);

}  // namespace FxLooks
