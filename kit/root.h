// The top of an interface tree, the size of the window: routes pointer, wheel and key
// input to the widgets, keeps hover, the pressed widget and the focus, moves the
// focus with the keyboard, shows tooltips, advances animations and deletes disposed
// widgets after each turn.
//
// Keyboard navigation, for keys no widget took: Tab and Shift+Tab walk the controls
// in reading order and, after the last one, leave the focus to the game (the board),
// from where the next Tab starts again at the first; the arrows move to the nearest
// control in their direction (along a row of tabs or chips, between rows); Enter
// belongs to the focused control; Escape gives the keys back to the game. Inside a
// layer that traps the focus (a dialog) Tab wraps around instead. When the focused
// control leaves the tree or is hidden, the focus moves to its replacement of the
// same focus_key, else to the control that took its place in reading order.
#pragma once

#include "kit/widget.h"

namespace kit {

class Root : public Widget {
public:
    explicit Root(const Theme* theme = nullptr);

    std::string_view kind() const override { return "Root"; }
    void resize(platform::Vec2 size);

    // One frame: animations and updates, layout, then drawing with tooltips on top.
    void frame(double dt, platform::Canvas& canvas);
    void update_and_layout(double dt);

    // True when a widget used the event (a stopping widget was hit); false lets the
    // game below take it. The wheel climbs past stopping widgets to the first one
    // that scrolls.
    bool pointer(const platform::PointerEvent& e);
    bool wheel(const platform::WheelEvent& e);
    // Keys go to the focused widget and its ancestors, then to the top-level layers
    // from front to back, so an open dialog hears "ui_cancel" without the focus.
    bool key(const platform::KeyEvent& e);
    bool text(std::string_view utf8);

    Widget* focused() const { return _focus; }
    void set_focus(Widget* w);
    // Puts the focus on `w` as the keyboard does: it is scrolled into view and, if
    // it is replaced, its replacement takes the focus.
    void move_focus(Widget* w);
    // Whether the keyboard put the focus where it is.
    bool keyboard_focus() const { return _keyboard_focus; }
    Widget* hovered_widget() const { return _hover; }
    // The pointer's shape the hovered widget asks for, else the first of its
    // ancestors that asks for one other than the arrow.
    platform::Cursor wanted_cursor() const;
    // Clears every reference to `w` and its subtree (it is leaving the tree).
    void forget(const Widget& w);

    // Tooltips appear after the pointer rests this long on a widget that has one.
    static constexpr double TOOLTIP_DELAY = 0.5;
    bool tooltip_showing() const { return _tooltip_shown; }

private:
    Widget* _hit(Widget& w, platform::Vec2 pos);
    void _set_hover(Widget* w);
    bool _deliver_pointer(Widget* target, const platform::PointerEvent& e);
    void _draw_tooltip(platform::Canvas& canvas);
    // The front layer that keeps the keyboard inside it, else the whole tree.
    Widget& _focus_scope();
    bool _navigate(const platform::KeyEvent& e);
    // Notes where a focus the keyboard had was, before it goes.
    void _lose_focus(bool notify);
    void _restore_focus();

    Widget* _hover = nullptr;
    Widget* _pressed = nullptr;
    Widget* _focus = nullptr;
    bool _keyboard_focus = false;
    struct LostFocus {
        bool pending = false;
        std::string key;
        std::size_t index = 0;
    } _lost;
    platform::Vec2 _pointer;
    double _hover_time = 0;
    bool _tooltip_shown = false;
};

}  // namespace kit
