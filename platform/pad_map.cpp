/*
 * Maps gamepad buttons to the same KeyEvent a keyboard gives, and raw stick readings to a push
 * between -1 and 1.
 */
#include "platform/pad_map.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A worn stick rests a little off its centre.
constexpr double DEAD_ZONE = 0.25;

}  // namespace

// A button may carry a key, an action or both: the D-pad leaves the action empty, while Start and
// the shoulders leave the key at Key::other.
std::optional<KeyEvent> pad_key_event(int sdl_button, bool pressed) {
    KeyEvent e;
    e.pressed = pressed;
    switch (sdl_button) {
        case SDL_CONTROLLER_BUTTON_A:
            e.key = Key::enter;
            e.action = "fire";
            break;
        case SDL_CONTROLLER_BUTTON_B:
            e.key = Key::escape;
            e.action = "ui_cancel";
            break;
        case SDL_CONTROLLER_BUTTON_START:
            e.action = "focus_shop";
            break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            e.action = "speed_down";
            break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            e.action = "speed_up";
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            e.key = Key::up;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            e.key = Key::down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            e.key = Key::left;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            e.key = Key::right;
            break;
        default:
            return std::nullopt;
    }
    return e;
}

double stick_push(std::int16_t raw) {
    // -32768 / 32767 falls just below -1, hence the limit. Rescaling what lies past the dead zone
    // lets the push start from 0: raw 16384 is about 0.5 and gives 0.25 / 0.75, or 0.33, while raw
    // 8000 (0.24) gives 0.
    const double v = std::max(-1.0, raw / 32767.0);
    const double past = (std::abs(v) - DEAD_ZONE) / (1 - DEAD_ZONE);
    return past <= 0 ? 0.0 : std::copysign(past, v);
}

}  // namespace platform
