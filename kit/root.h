// The top of an interface tree, the size of the window: routes pointer, wheel and key
// input to the widgets, keeps hover, the pressed widget and the focus, shows
// tooltips, advances animations and deletes disposed widgets after each turn.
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
    Widget* hit(Widget& w, platform::Vec2 pos);
    void set_hover(Widget* w);
    bool deliver_pointer(Widget* target, const platform::PointerEvent& e);
    void draw_tooltip(platform::Canvas& canvas);

    Widget* _hover = nullptr;
    Widget* _pressed = nullptr;
    Widget* _focus = nullptr;
    platform::Vec2 _pointer;
    double _hover_time = 0;
    bool _tooltip_shown = false;
};

}  // namespace kit
