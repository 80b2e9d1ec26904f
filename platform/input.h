// Pointer and key input as the game sees it. Positions are in the window's logical
// units (the canvas's units before any transform). Touch arrives as the primary
// button. Keys the game binds arrive with their action name.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace platform {

enum class PointerKind { press, release, motion };

struct PointerEvent {
    PointerKind kind = PointerKind::motion;
    Vec2 pos;
    bool primary = true;  // the left button or a touch; false for other buttons
};

struct WheelEvent {
    Vec2 pos;       // where the pointer is
    double dx = 0;  // notches, positive to the right
    double dy = 0;  // notches, positive away from the player (scroll up)
};

// Keys the toolkit's text areas and dialogs need besides the named actions.
enum class Key {
    other,
    enter,
    space,
    escape,
    backspace,
    delete_key,
    left,
    right,
    up,
    down,
    home,
    end,
    tab,
    a,
    c,
    v,
    x
};

struct KeyEvent {
    // "fire" (Space, Enter), "aim_left", "aim_right" (the arrows), "speed_1",
    // "speed_2", "speed_4" (1, 2, 4 and the keypad), "ui_cancel" (Escape), "quit"
    // (Ctrl+Q, Cmd+Q on a Mac); empty for a key bound to no action. The table is
    // key_bindings() of platform/key_map.h.
    std::string action;
    Key key = Key::other;
    bool pressed = true;  // false on release
    bool repeat = false;  // an auto-repeat of a held key
    bool ctrl = false;
    bool shift = false;
};

// The pointer's shape over the window: the arrow, or the pointing hand over what a
// click would press.
enum class Cursor { arrow, pointing_hand };

// Whether the primary button (or a touch) is held now.
bool primary_held();

}  // namespace platform
