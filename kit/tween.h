// Short property animations: a value carried from one number to another over a
// duration with an easing curve, applied through a setter every frame.
#pragma once

#include <functional>

namespace kit {

enum class Ease { linear, sine, back_out };

// Progress t in [0, 1] through the curve: sine eases in and out; back-out overshoots a
// little before it settles.
double ease(Ease curve, double t);

struct Tween {
    double from = 0;
    double to = 1;
    double duration = 0;
    Ease curve = Ease::linear;
    std::function<void(double)> apply;
    std::function<void()> done;
    double elapsed = 0;

    // Advances by dt and applies the value; true once it has ended (done has run).
    bool advance(double dt);
};

}  // namespace kit
