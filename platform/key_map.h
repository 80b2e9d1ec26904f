// Which game action and editing key an SDL key press stands for.
#pragma once

#include <cstdint>

#include "platform/input.h"

namespace platform {

// `sdl_key` an SDL_Keycode, `sdl_mods` its SDL_Keymod.
KeyEvent key_event_for(std::int32_t sdl_key, std::uint16_t sdl_mods, bool pressed, bool repeat);

// F11, or Alt+Enter: toggle fullscreen (and the key is nothing else).
bool is_fullscreen_toggle(std::int32_t sdl_key, std::uint16_t sdl_mods);

}  // namespace platform
