/*
 * Blends two colours channel by channel; t is not clamped, so values outside 0..1 extrapolate.
 */
#include "platform/color.h"

namespace platform {

Color mix(Color c1, Color c2, double t) {
    const auto lerp = [t](float x, float y) { return static_cast<float>(x + (y - x) * t); };
    return {lerp(c1.r, c2.r), lerp(c1.g, c2.g), lerp(c1.b, c2.b), lerp(c1.a, c2.a)};
}

}  // namespace platform
