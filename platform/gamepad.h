// Gamepads as the game sees them. Their buttons arrive as keys (input.h): A as
// Enter and "fire", B as Escape and "ui_cancel", the d-pad as the arrow keys, Start
// as "focus_shop", the shoulder buttons as "speed_down" and "speed_up", the right
// trigger as "fire". Their left sticks and d-pads are read for the aim every frame.
#pragma once

namespace platform {

struct PadAim {
    // The left stick's sideways push past its dead zone, -1 (full left) to 1.
    double stick = 0;
    // The d-pad held left (-1), right (1) or neither (0).
    int dpad = 0;
};

// What the connected gamepads ask of the aim now; nothing without one.
PadAim pad_aim();

}  // namespace platform
