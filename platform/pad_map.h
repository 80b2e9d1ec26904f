// Which key a gamepad button stands for, and how far a stick is pushed.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/input.h"

namespace platform {

// `sdl_button` an SDL_GameControllerButton; none for a button the game leaves alone.
std::optional<KeyEvent> pad_key_event(int sdl_button, bool pressed);

// A stick axis's raw value (-32768..32767) as -1..1, 0 inside the dead zone, from
// where the push grows again from 0 so a slight push turns slowly.
double stick_push(std::int16_t raw);

}  // namespace platform
