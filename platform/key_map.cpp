#include "platform/key_map.h"

#include <SDL.h>

namespace platform {

namespace {

const char* action_for(SDL_Keycode key, std::uint16_t mods) {
    switch (key) {
    case SDLK_q: return (mods & (KMOD_CTRL | KMOD_GUI)) != 0 ? "quit" : "";
    case SDLK_SPACE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "fire";
    case SDLK_1:
    case SDLK_KP_1: return "speed_1";
    case SDLK_2:
    case SDLK_KP_2: return "speed_2";
    case SDLK_4:
    case SDLK_KP_4: return "speed_4";
    case SDLK_ESCAPE: return "ui_cancel";
    default: return "";
    }
}

Key key_for(SDL_Keycode key) {
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_SPACE: return Key::space;
    case SDLK_ESCAPE: return Key::escape;
    case SDLK_BACKSPACE: return Key::backspace;
    case SDLK_DELETE: return Key::delete_key;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_UP: return Key::up;
    case SDLK_DOWN: return Key::down;
    case SDLK_HOME: return Key::home;
    case SDLK_END: return Key::end;
    case SDLK_TAB: return Key::tab;
    case SDLK_a: return Key::a;
    case SDLK_c: return Key::c;
    case SDLK_v: return Key::v;
    case SDLK_x: return Key::x;
    default: return Key::other;
    }
}

}  // namespace

KeyEvent key_event_for(std::int32_t sdl_key, std::uint16_t sdl_mods, bool pressed, bool repeat) {
    KeyEvent e;
    e.action = action_for(sdl_key, sdl_mods);
    e.key = key_for(sdl_key);
    e.pressed = pressed;
    e.repeat = repeat;
    e.ctrl = (sdl_mods & (KMOD_CTRL | KMOD_GUI)) != 0;
    e.shift = (sdl_mods & KMOD_SHIFT) != 0;
    return e;
}

bool is_fullscreen_toggle(std::int32_t sdl_key, std::uint16_t sdl_mods) {
    if (sdl_key == SDLK_F11) return true;
    return (sdl_key == SDLK_RETURN || sdl_key == SDLK_KP_ENTER) && (sdl_mods & KMOD_ALT) != 0;
}

}  // namespace platform
