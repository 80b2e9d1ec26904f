/*
 * Maps elapsed time through an easing curve and passes the resulting value to a setter on each
 * advance.
 */
#include "kit/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit {

double ease(Ease curve, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (curve) {
        case Ease::linear:
            return t;
        case Ease::sine:
            return -(std::cos(std::numbers::pi * t) - 1.0) / 2.0;
        case Ease::back_out: {
            const double c1 = 1.70158;
            const double c3 = c1 + 1.0;
            const double u = t - 1.0;
            // At t = 0.5, u is -0.5 and the result about 1.088, past the target; at t = 1 it is
            // exactly 1.
            return 1.0 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

bool Tween::advance(double dt) {
    elapsed += dt;
    // A duration of zero or less ends on the first advance.
    const double t = duration > 0 ? elapsed / duration : 1.0;
    if (apply) apply(from + (to - from) * ease(curve, t));
    if (t < 1.0) return false;
    if (done) done();
    return true;
}

}  // namespace kit
