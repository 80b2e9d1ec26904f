/*
 * Drives a widget tree: it updates, lays out and draws it each frame and routes pointer, wheel,
 * key and text input to its widgets. Pointer events go to the widget hit, or to the one holding
 * the primary press, and climb through its parents; keys start at the focused widget. The hovered,
 * pressed and focused widgets are held as plain pointers, so forget must be told of a widget
 * before it goes away. Keyboard focus that is lost this way is noted and given to a nearby control
 * at the next frame or key.
 */
#include "kit/root.h"

#include <algorithm>

#include "kit/focus_nav.h"
#include "kit/scroll_area.h"
#include "kit/text_layout.h"

namespace kit {

using platform::PointerEvent;
using platform::PointerKind;
using platform::Vec2;

Root::Root(const Theme* theme) {
    own_theme = theme;
    mouse_filter = MouseFilter::ignore;
}

// Negative sizes become 0, so the root's width and height are never below zero.
void Root::resize(Vec2 size) { rect = {0, 0, std::max(0.0, size.x), std::max(0.0, size.y)}; }

void Root::update_and_layout(double dt) {
    update_tree(dt);
    _note_layout_changes();
    layout_tree();
    // A focused control hidden by an update goes the way of one that was removed.
    if (_focus && _keyboard_focus && !focus::shown(*_focus)) _lose_focus(true);
    // Comes after layout so that the control is chosen and revealed with this frame's positions.
    _restore_focus();
    // The time counts only while the pointer rests on a widget with a tooltip and nothing is
    // pressed; pointer() sets it back to 0 on each event.
    if (_hover && !_hover->tooltip.empty() && !_pressed) {
        _hover_time += dt;
        _tooltip_shown = _hover_time >= TOOLTIP_DELAY;
    } else {
        _tooltip_shown = false;
    }
    flush_disposed();
}

void Root::frame(double dt, platform::Canvas& canvas) {
    update_and_layout(dt);
    draw_tree(canvas);
    _draw_tooltip(canvas);
}

Widget* Root::_hit(Widget& w, Vec2 pos) {
    // Like a tint, opacity does not change what the pointer hits: a dialog fading in
    // already owns the screen.
    if (!w.visible) return nullptr;
    // Without clip_children a child that sticks out of its parent can still be hit there.
    const bool inside = w.has_point(w.to_local(pos));
    if (!w.clip_children || inside) {
        // Children are tried last to first and before the widget itself, so a later sibling wins
        // over an earlier one and a child over its parent.
        for (std::size_t i = w._children.size(); i-- > 0;) {
            if (Widget* found = _hit(*w._children[i], pos)) return found;
        }
    }
    // A widget that ignores the pointer lets the hit fall through to what lies behind, though its
    // children were still tried above.
    return inside && w.mouse_filter != MouseFilter::ignore ? &w : nullptr;
}

void Root::_set_hover(Widget* w) {
    if (w == _hover) return;
    if (_hover) {
        _hover->_hovered = false;
        _hover->on_hover(false);
    }
    _hover = w;
    _hover_time = 0;
    if (_hover) {
        _hover->_hovered = true;
        _hover->on_hover(true);
    }
}

bool Root::_deliver_pointer(Widget* target, const PointerEvent& e) {
    for (Widget* w = target; w && w != this; w = w->parent()) {
        PointerEvent local = e;
        // Converted afresh from the event's own position for each widget on the way up, since
        // to_local expects that and not a position already made local.
        local.pos = w->to_local(e.pos);
        // A widget set to stop ends the climb even if its handler declined. The root itself is not
        // asked, so an event that nothing takes is reported as unused.
        if (w->on_pointer(local) || w->mouse_filter == MouseFilter::stop) return true;
    }
    return false;
}

bool Root::pointer(const PointerEvent& e) {
    _pointer = e.pos;
    _tooltip_shown = false;
    _hover_time = 0;
    bool used = false;
    if (e.kind == PointerKind::motion) {
        // While the primary button is held, motion goes to the pressed widget even outside its
        // bounds, and the hover stays as it was.
        if (_pressed) {
            used = _deliver_pointer(_pressed, e);
        } else {
            Widget* target = _hit(*this, e.pos);
            _set_hover(target);
            used = _deliver_pointer(target, e);
        }
    } else if (e.kind == PointerKind::press) {
        Widget* target = _hit(*this, e.pos);
        _set_hover(target);
        if (e.primary) _pressed = target;
        Widget* focus = target;
        while (focus && !focus->focusable) focus = focus->parent();
        // If the nearest focusable widget does not take focus from the pointer, the focus is
        // cleared; the search does not go on to its parents.
        if (focus && !focus->focus_by_pointer) focus = nullptr;
        set_focus(focus);
        // A press settles where the focus goes, so a pending restore must not override it later.
        _lost.pending = false;
        used = _deliver_pointer(target, e);
    } else {
        Widget* target = _pressed && e.primary ? _pressed : _hit(*this, e.pos);
        if (e.primary) _pressed = nullptr;
        used = _deliver_pointer(target, e);
        // Hit again after delivery, because the pointer may have left the pressed widget during a
        // drag or the handler may have changed the tree.
        _set_hover(_hit(*this, e.pos));
    }
    flush_disposed();
    return used;
}

bool Root::wheel(const platform::WheelEvent& e) {
    // A card or a button that stops clicks still lets the wheel scroll the list that
    // holds it: the event climbs to the first widget that uses it.
    bool used = false;
    for (Widget* w = _hit(*this, e.pos); w && w != this; w = w->parent()) {
        platform::WheelEvent local = e;
        local.pos = w->to_local(e.pos);
        // Marks the event as used but keeps climbing, unlike _deliver_pointer, which ends at such
        // a widget.
        if (w->mouse_filter == MouseFilter::stop) used = true;
        if (w->on_wheel(local)) {
            used = true;
            break;
        }
    }
    flush_disposed();
    return used;
}

bool Root::key(const platform::KeyEvent& e) {
    // A key can arrive before the next frame, so a lost focus is restored first and the key
    // reaches the new control.
    _restore_focus();
    bool used = false;
    for (Widget* w = _focus; w && w != this && !used; w = w->parent()) used = w->on_key(e);
    // After the focused widget and its parents, the root's children are asked from last to first.
    // Built-in navigation comes last, so a widget can claim Tab or the arrows for itself.
    for (std::size_t i = _children.size(); i-- > 0 && !used;) used = _children[i]->on_key(e);
    if (!used && e.pressed) used = _navigate(e);
    flush_disposed();
    return used;
}

Widget& Root::_focus_scope() {
    // The last visible layer that traps focus confines navigation to itself; without one the whole
    // tree is open.
    for (std::size_t i = _children.size(); i-- > 0;) {
        Widget& layer = *_children[i];
        if (layer.traps_focus && layer.visible) return layer;
    }
    return *this;
}

// Counts a widget as within itself, and a null w as within nothing, so callers need no check of
// their own.
static bool within(const Widget* w, const Widget& ancestor) {
    for (; w; w = w->parent()) {
        if (w == &ancestor) return true;
    }
    return false;
}

bool Root::_navigate(const platform::KeyEvent& e) {
    using platform::Key;
    Widget& scope = _focus_scope();
    // Focus left outside the scope, say under a newly shown trapping layer, counts as none, so Tab
    // starts afresh inside the scope.
    Widget* from = within(_focus, scope) ? _focus : nullptr;
    if (e.key == Key::tab) {
        move_focus(focus::step(scope, from, e.shift ? -1 : 1, &scope != this));
        return true;
    }
    // Without a focused control the arrows, Enter and Escape are the game's.
    if (!from) return false;
    focus::Direction d{};
    switch (e.key) {
        case Key::left:
            d = focus::Direction::left;
            break;
        case Key::right:
            d = focus::Direction::right;
            break;
        case Key::up:
            d = focus::Direction::up;
            break;
        case Key::down:
            d = focus::Direction::down;
            break;
        case Key::enter:
            return !e.repeat;  // a disabled control's: it must not fire a shot
        case Key::escape:
            // Inside a trapping layer Escape is reported as unused and the focus stays.
            if (&scope != this) return false;
            set_focus(nullptr);
            return true;
        default:
            return false;
    }
    if (Widget* to = focus::neighbour(scope, *from, d)) {
        move_focus(to);
    } else if (d == focus::Direction::up || d == focus::Direction::down) {
        // Past the last control of a list the arrow shows the rest of it.
        for (Widget* up = from->parent(); up; up = up->parent()) {
            auto* scroll = dynamic_cast<ScrollArea*>(up);
            // An area whose scroll_step returns false passes the step on to the next one further
            // out.
            if (scroll && scroll->scroll_step(d == focus::Direction::up ? -1 : 1)) break;
        }
    }
    // An arrow counts as used even when nothing moved, as a control still has the focus.
    return true;
}

void Root::move_focus(Widget* w) {
    set_focus(w);
    // Must follow set_focus, which clears this flag.
    _keyboard_focus = w != nullptr;
    _lost.pending = false;
    if (w) focus::reveal(*w);
}

void Root::_lose_focus(bool notify) {
    // The position is taken while the widget is still in the tree. Focus that came from a pointer
    // press is not remembered.
    if (_keyboard_focus && _focus) _lost = {true, _focus->focus_key, focus::position(_focus_scope(), *_focus)};
    if (notify) {
        set_focus(nullptr);
    } else {
        _focus = nullptr;  // it is leaving the tree: nothing more is said to it
        _keyboard_focus = false;
    }
}

void Root::_restore_focus() {
    if (!_lost.pending) return;
    // Cleared before the checks, so a restore is tried once even if nothing can take the focus.
    _lost.pending = false;
    if (_focus) return;
    const std::vector<Widget*> all = focus::order(_focus_scope());
    if (all.empty()) return;
    // The control now at the lost one's place is taken, or the last if the list got shorter: index
    // 4 among three controls becomes 2. A control with the same non-empty focus_key goes before
    // both.
    Widget* to = all[std::min(_lost.index, all.size() - 1)];
    if (!_lost.key.empty()) {
        const auto same = std::find_if(all.begin(), all.end(), [this](Widget* w) { return w->focus_key == _lost.key; });
        if (same != all.end()) to = *same;
    }
    move_focus(to);
}

bool Root::text(std::string_view utf8) {
    const bool used = _focus && _focus->on_text(utf8);
    flush_disposed();
    return used;
}

platform::Cursor Root::wanted_cursor() const {
    for (const Widget* w = _hover; w; w = w->parent()) {
        // A widget with the plain arrow defers to its parents, so the innermost other cursor wins.
        if (const platform::Cursor c = w->cursor(); c != platform::Cursor::arrow) return c;
    }
    return platform::Cursor::arrow;
}

void Root::set_focus(Widget* w) {
    // Cleared even when w already has the focus, so clicking a control reached by keyboard ends
    // its keyboard focus.
    _keyboard_focus = false;
    if (w == _focus) return;
    Widget* old = _focus;
    _focus = w;
    if (old) old->on_focus(false);
    if (_focus) _focus->on_focus(true);
}

// Also covers descendants of w, which within finds by climbing parent links; those links must
// still be whole when this is called.
void Root::forget(const Widget& w) {
    if (within(_hover, w)) {
        _hover = nullptr;
        _tooltip_shown = false;
    }
    if (within(_pressed, w)) _pressed = nullptr;
    if (within(_focus, w)) _lose_focus(false);
}

void Root::_draw_tooltip(platform::Canvas& canvas) {
    if (!_tooltip_shown || !_hover) return;
    // In the tree's own units, like everything under the root's scale.
    canvas.push();
    canvas.scale(scale);
    const Vec2 pointer = to_local(_pointer);
    const Theme& th = theme();
    const platform::Font f = th.font_or_default("TooltipLabel");
    const double size = th.font_size("TooltipLabel", "font_size").value_or(14);
    const auto lines = wrap_text(f, size, _hover->tooltip, 280);
    double w = 0;
    for (const auto& l : lines) w = std::max(w, f.width(l, size));
    StyleBox box;
    if (const StyleBox* b = th.stylebox("TooltipPanel", "panel")) {
        box = *b;
    } else {
        box.bg = {0.06f, 0.08f, 0.18f, 0.96f};
        box.radius = 8;
        box.set_pad(10, 6);
    }
    const double line_h = f.line_height(size);
    platform::Rect r{pointer.x + 14, pointer.y + 18, w + box.pad_h(),
                     line_h * static_cast<double>(lines.size()) + box.pad_v()};
    // Keep the tooltip inside the window.
    r.x = std::clamp(r.x, 0.0, std::max(0.0, rect.w - r.w));
    // A tooltip that would pass the bottom goes above the pointer. With the pointer at 580, a
    // height of 30 and a window of 600, it would end at 628, so its top moves to 544.
    if (r.y + r.h > rect.h) r.y = std::max(0.0, pointer.y - r.h - 6);
    box.draw(canvas, r);
    const platform::Color c = th.color("TooltipLabel", "font_color").value_or(platform::WHITE);
    // Text is placed by its baseline, so the first line starts one ascent below the padding.
    double y = r.y + box.pad_top + f.ascent(size);
    for (const auto& l : lines) {
        canvas.text(f, size, l, {r.x + box.pad_left, y}, c);
        y += line_h;
    }
    canvas.pop();
}

}  // namespace kit
