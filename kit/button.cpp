/*
 * Turns a button's text, icon and theme look into a size for layout, a placed face for drawing,
 * and a callback when it is pressed. Pointer events only move `_down` and `_inside`; state()
 * combines those with `disabled` and hovering, and the result picks the style box and text colour.
 * content_min_size() asks for room and face() lays the content out in the room it got, so both
 * must use the same icon gap of 6 and the same line splitting. A pointer release and a key both
 * end in press(), which runs the callback.
 */
#include "kit/button.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "kit/root.h"
#include "kit/text_layout.h"

namespace kit {

using platform::Vec2;

namespace {

// The lines are views into `text`, so they hold only while that string lives unchanged. An empty
// text gives no lines, which leaves an icon-only button without any text height, while "a\n" gives
// "a" and an empty second line that still takes up height.
std::vector<std::string_view> text_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string_view::npos; start = nl + 1) {
        lines.push_back(text.substr(start, nl - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

Button::Button(std::string label, std::string variation_name) : text(std::move(label)) {
    variation = std::move(variation_name);
    mouse_filter = MouseFilter::stop;
}

// The order of the tests decides: `disabled` wins over a held pointer, and a held pointer over
// hovering. A button held while the pointer has slid off looks normal, which matches on_pointer:
// letting go there presses nothing.
ButtonState Button::state() const {
    if (disabled) return ButtonState::disabled;
    if (_down) return _inside ? ButtonState::pressed : ButtonState::normal;
    if (hovered()) return ButtonState::hover;
    return ButtonState::normal;
}

static std::string_view state_item(ButtonState s) {
    switch (s) {
        case ButtonState::normal:
            return "normal";
        case ButtonState::hover:
            return "hover";
        case ButtonState::pressed:
            return "pressed";
        case ButtonState::hover_pressed:
            return "hover_pressed";
        case ButtonState::disabled:
            return "disabled";
    }
    return "normal";
}

const StyleBox* Button::box(ButtonState s) const { return theme().stylebox(style_type(), state_item(s)); }

platform::Color Button::text_color(ButtonState s) const {
    // Indexed by the value of ButtonState, so the names must stay in the enum's order.
    static constexpr std::string_view items[] = {"font_color", "font_hover_color", "font_pressed_color",
                                                 "font_hover_pressed_color", "font_disabled_color"};
    const auto& th = theme();
    // A theme without a colour for this state falls back to its plain "font_color", and without
    // that to white.
    return th.color(style_type(), items[static_cast<int>(s)])
        .value_or(th.color(style_type(), "font_color").value_or(platform::WHITE));
}

platform::Font Button::font() const { return font_override ? *font_override : theme().font_or_default(style_type()); }
double Button::font_size() const { return size_override ? *size_override : theme().font_size_or_default(style_type()); }

platform::Cursor Button::cursor() const { return disabled ? platform::Cursor::arrow : platform::Cursor::pointing_hand; }

void Button::press() {
    // `disabled` is tested here as well as in the event handlers, so a button disabled while it is
    // held down does not fire on release.
    if (!disabled && on_pressed) on_pressed();
}

void Button::keyboard_reachable(std::string key) {
    focusable = true;
    focus_by_pointer = false;
    space_presses = false;
    focus_key = std::move(key);
}

Vec2 Button::content_min_size() const {
    // Measured with the normal box whatever the state, so hovering or pressing never changes the
    // size asked for.
    const StyleBox* b = box(ButtonState::normal);
    const double size = font_size();
    const platform::Font f = font();
    const auto lines = text_lines(text);
    double w = 0;
    // A clipped text adds no width, but its lines still count towards the height below.
    if (!clip_text) {
        for (const auto line : lines) w = std::max(w, f.width(line, size));
    }
    double h = f.line_height(size) * static_cast<double>(lines.size());
    if (icon) {
        const Vec2 is = _icon_extent();
        // The gap is there only between an icon and a text: a 16 wide icon beside a 40 wide text
        // asks for 62, the icon alone for 16.
        w += is.x + (text.empty() ? 0 : 6);
        h = std::max(h, is.y);
    }
    if (b) {
        w += b->pad_h();
        h += b->pad_v();
    }
    return {std::ceil(w), std::ceil(h)};
}

// Holds the button's own fields that content_min_size() reads; a new field that affects the size
// belongs here too. A font override is told apart by the address of its faces, with null standing
// for the theme's font.
void Button::add_layout_inputs(LayoutKey& key) const {
    key.add(std::string_view(text)).add(icon.key()).add(icon_size).add(size_override).add(clip_text);
    key.add(font_override ? &font_override->faces() : nullptr);
}

Vec2 Button::_icon_extent() const {
    if (!icon) return {};
    // Only the width decides: with `icon_size.x` at 0 the picture's own size is used, even if a
    // height was set.
    return icon_size.x > 0 ? icon_size : Vec2{double(icon.width()), double(icon.height())};
}

// Works in two passes, because a line can be centred only once the widest one is known: the first
// cuts and measures the lines, the second gives them their place. Icon, gap and text are centred
// as one group. In a button 100 wide, a 16 wide icon and a 40 wide text make 62, so the icon
// starts at 19 and the text at 41.
Button::Face Button::face() const {
    const platform::Rect r{0, 0, rect.w, rect.h};
    const platform::Font f = font();
    const double size = font_size();
    const Vec2 is = _icon_extent();
    const double gap = icon && !text.empty() ? 6 : 0;
    // A clipped text keeps to the room inside the style box's margins.
    const StyleBox* b = box(state());
    const platform::Rect room = clip_text && b ? b->content_rect(r) : r;
    Face out;
    double tw = 0;
    for (const auto line : text_lines(text)) {
        std::string shown = clip_text ? elide_text(f, size, line, room.w - is.x - gap) : std::string(line);
        const double w = f.width(shown, size);
        tw = std::max(tw, w);
        out.lines.push_back({std::move(shown), {0, 0, w, 0}, 0});
    }
    double x = room.x + (room.w - (tw + is.x + gap)) / 2;
    // When icon and gap alone are wider than the room, centring would start left of it; the group
    // then starts at its left edge.
    if (clip_text) x = std::max(x, room.x);
    if (icon) {
        out.icon = {x, room.y + (room.h - is.y) / 2, is.x, is.y};
        x += is.x + gap;
    }
    const double line_h = f.line_height(size);
    double top = room.y + (room.h - line_h * static_cast<double>(out.lines.size())) / 2;
    for (FaceLine& line : out.lines) {
        line.rect = {x + (tw - line.rect.w) / 2, top, line.rect.w, line_h};
        line.baseline = top + f.ascent(size);
        top += line_h;
    }
    return out;
}

void Button::draw(platform::Canvas& canvas) {
    const ButtonState s = state();
    const platform::Rect r{0, 0, rect.w, rect.h};
    if (const StyleBox* b = box(s)) b->draw(canvas, r);
    if (custom_draw) {
        // Replaces only the icon and text; the state's box is already drawn beneath and the focus
        // ring still follows.
        custom_draw(canvas, r, s);
    } else {
        const Face shown = face();
        if (icon) canvas.picture(icon, shown.icon);
        if (clip_text) canvas.push_clip(r);
        const platform::Font f = font();
        const double size = font_size();
        for (const FaceLine& line : shown.lines) {
            canvas.text(f, size, line.text, {line.rect.x, line.baseline}, text_color(s));
        }
        if (clip_text) canvas.pop_clip();
    }
    if (has_focus()) {
        // The keyboard's focus rings the button more clearly, from just outside it,
        // where a theme gives that look; a focus given by the game keeps the plain one.
        const Root* top = root();
        const StyleBox* outer =
            top && top->keyboard_focus() ? theme().stylebox(style_type(), "focus_visible") : nullptr;
        if (outer) {
            // Grown by the gap on all four sides: a button 100 wide gets a ring 106 wide that
            // starts at -3.
            outer->draw(canvas, {-FOCUS_RING_GAP, -FOCUS_RING_GAP, r.w + 2 * FOCUS_RING_GAP, r.h + 2 * FOCUS_RING_GAP});
        } else if (const StyleBox* ring = theme().stylebox(style_type(), "focus")) {
            ring->draw(canvas, r);
        }
    }
}

bool Button::on_pointer(const platform::PointerEvent& e) {
    // Updated on each event, before the kind is looked at, so a release is judged by its own
    // position and a drag off the button and back shows as pressed again.
    _inside = has_point(e.pos);
    if (!e.primary) return true;
    switch (e.kind) {
        case platform::PointerKind::press:
            _down = !disabled;
            break;
        case platform::PointerKind::release: {
            const bool fire = _down && _inside;
            // Cleared before press(), so a callback that asks for the state no longer finds the
            // button held; `fire` has kept the answer.
            _down = false;
            if (fire) press();
            break;
        }
        case platform::PointerKind::motion:
            break;
    }
    return true;
}

bool Button::on_key(const platform::KeyEvent& e) {
    // Repeats are refused, so holding Enter presses once. A key the button does not use returns
    // false, and so does Space while `space_presses` is off.
    if (!e.pressed || e.repeat || disabled) return false;
    if (e.key == platform::Key::enter || (e.key == platform::Key::space && space_presses)) {
        press();
        return true;
    }
    return false;
}

}  // namespace kit
