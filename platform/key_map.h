// Which game action and editing key an SDL key press stands for. The bindings are
// one table, which the Controls list of the settings shows as well, so the keys the
// game answers to and the keys it lists cannot differ.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/input.h"

namespace platform {

// One key bound to a named action, with the key's name as a player reads it.
struct KeyBinding {
    std::int32_t sdl_key;  // an SDL_Keycode
    bool with_ctrl;        // only with Ctrl (Cmd on a Mac)
    std::string_view action;
    std::string_view name;
};

// In the order the Controls list shows them, an action's keys together.
std::span<const KeyBinding> key_bindings();

// `sdl_key` an SDL_Keycode, `sdl_mods` its SDL_Keymod.
KeyEvent key_event_for(std::int32_t sdl_key, std::uint16_t sdl_mods, bool pressed, bool repeat);

// F11, or Alt+Enter: toggle fullscreen (and the key is nothing else).
bool is_fullscreen_toggle(std::int32_t sdl_key, std::uint16_t sdl_mods);

}  // namespace platform
