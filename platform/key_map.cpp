/*
 * Translates SDL key codes and modifier bits into the game's own KeyEvent. The named action comes
 * from a table and the editing key from a switch, and the two lookups are independent: Space
 * yields both "fire" and Key::space, while Up yields a key and no action. Nothing here keeps
 * state, so the same input gives the same result.
 */
#include "platform/key_map.h"

#include <SDL.h>

namespace platform {

namespace {

constexpr KeyBinding BINDINGS[] = {
    {SDLK_SPACE, false, "fire", "Space"},
    {SDLK_RETURN, false, "fire", "Enter"},
    {SDLK_KP_ENTER, false, "fire", "Keypad Enter"},
    {SDLK_LEFT, false, "aim_left", "Left arrow"},
    {SDLK_RIGHT, false, "aim_right", "Right arrow"},
    {SDLK_1, false, "speed_1", "1"},
    {SDLK_KP_1, false, "speed_1", "Keypad 1"},
    {SDLK_2, false, "speed_2", "2"},
    {SDLK_KP_2, false, "speed_2", "Keypad 2"},
    {SDLK_4, false, "speed_4", "4"},
    {SDLK_KP_4, false, "speed_4", "Keypad 4"},
    {SDLK_ESCAPE, false, "ui_cancel", "Escape"},
    {SDLK_q, true, "quit", "Ctrl+Q"},
};

// The first matching row wins. Ctrl is required only where with_ctrl is set and ignored otherwise,
// so Ctrl+1 still gives "speed_1" while a plain Q gives an empty action. The view points at a
// string literal and stays valid for the whole run.
std::string_view action_for(SDL_Keycode key, std::uint16_t mods) {
    const bool ctrl = (mods & (KMOD_CTRL | KMOD_GUI)) != 0;
    for (const KeyBinding& b : BINDINGS)
        if (b.sdl_key == key && (!b.with_ctrl || ctrl)) return b.action;
    return {};
}

Key key_for(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::enter;
        case SDLK_SPACE:
            return Key::space;
        case SDLK_ESCAPE:
            return Key::escape;
        case SDLK_BACKSPACE:
            return Key::backspace;
        case SDLK_DELETE:
            return Key::delete_key;
        case SDLK_LEFT:
            return Key::left;
        case SDLK_RIGHT:
            return Key::right;
        case SDLK_UP:
            return Key::up;
        case SDLK_DOWN:
            return Key::down;
        case SDLK_HOME:
            return Key::home;
        case SDLK_END:
            return Key::end;
        case SDLK_TAB:
            return Key::tab;
        case SDLK_a:
            return Key::a;
        case SDLK_c:
            return Key::c;
        case SDLK_v:
            return Key::v;
        case SDLK_x:
            return Key::x;
        default:
            return Key::other;
    }
}

}  // namespace

std::span<const KeyBinding> key_bindings() { return BINDINGS; }

KeyEvent key_event_for(std::int32_t sdl_key, std::uint16_t sdl_mods, bool pressed, bool repeat) {
    KeyEvent e;
    e.action = std::string(action_for(sdl_key, sdl_mods));
    e.key = key_for(sdl_key);
    e.pressed = pressed;
    e.repeat = repeat;
    e.ctrl = (sdl_mods & (KMOD_CTRL | KMOD_GUI)) != 0;
    e.shift = (sdl_mods & KMOD_SHIFT) != 0;
    return e;
}

// Alt+Enter has to be tested here before the event is used as a game key, because the bindings
// ignore Alt and key_event_for reports it as "fire".
bool is_fullscreen_toggle(std::int32_t sdl_key, std::uint16_t sdl_mods) {
    if (sdl_key == SDLK_F11) return true;
    return (sdl_key == SDLK_RETURN || sdl_key == SDLK_KP_ENTER) && (sdl_mods & KMOD_ALT) != 0;
}

}  // namespace platform
