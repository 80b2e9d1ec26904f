#include "kit/button.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace kit {

using platform::Vec2;

namespace {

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

ButtonState Button::state() const {
    if (disabled) return ButtonState::disabled;
    if (_down) return _inside ? ButtonState::pressed : ButtonState::normal;
    if (hovered()) return ButtonState::hover;
    return ButtonState::normal;
}

static std::string_view state_item(ButtonState s) {
    switch (s) {
        case ButtonState::normal: return "normal";
        case ButtonState::hover: return "hover";
        case ButtonState::pressed: return "pressed";
        case ButtonState::hover_pressed: return "hover_pressed";
        case ButtonState::disabled: return "disabled";
    }
    return "normal";
}

const StyleBox* Button::box(ButtonState s) const { return theme().stylebox(style_type(), state_item(s)); }

platform::Color Button::text_color(ButtonState s) const {
    static constexpr std::string_view items[] = {"font_color", "font_hover_color", "font_pressed_color",
                                                 "font_hover_pressed_color", "font_disabled_color"};
    const auto& th = theme();
    return th.color(style_type(), items[static_cast<int>(s)])
        .value_or(th.color(style_type(), "font_color").value_or(platform::WHITE));
}

platform::Font Button::font() const {
    return font_override ? *font_override : theme().font_or_default(style_type());
}
double Button::font_size() const { return size_override ? *size_override : theme().font_size_or_default(style_type()); }

void Button::press() {
    if (!disabled && on_pressed) on_pressed();
}

Vec2 Button::content_min_size() const {
    const StyleBox* b = box(ButtonState::normal);
    const double size = font_size();
    const platform::Font f = font();
    const auto lines = text_lines(text);
    double w = 0;
    if (!clip_text) {
        for (const auto line : lines) w = std::max(w, f.width(line, size));
    }
    double h = f.line_height(size) * static_cast<double>(lines.size());
    if (icon) {
        const Vec2 is = icon_size.x > 0 ? icon_size : Vec2{double(icon.width()), double(icon.height())};
        w += is.x + (text.empty() ? 0 : 6);
        h = std::max(h, is.y);
    }
    if (b) {
        w += b->pad_h();
        h += b->pad_v();
    }
    return {std::ceil(w), std::ceil(h)};
}

void Button::draw(platform::Canvas& canvas) {
    const ButtonState s = state();
    const platform::Rect r{0, 0, rect.w, rect.h};
    if (const StyleBox* b = box(s)) b->draw(canvas, r);
    if (custom_draw) {
        custom_draw(canvas, r, s);
    } else {
        const platform::Font f = font();
        const double size = font_size();
        const auto lines = text_lines(text);
        double tw = 0;
        for (const auto line : lines) tw = std::max(tw, f.width(line, size));
        Vec2 is;
        if (icon) is = icon_size.x > 0 ? icon_size : Vec2{double(icon.width()), double(icon.height())};
        const double gap = icon && !text.empty() ? 6 : 0;
        double x = (rect.w - (tw + is.x + gap)) / 2;
        if (icon) {
            canvas.picture(icon, {x, (rect.h - is.y) / 2, is.x, is.y});
            x += is.x + gap;
        }
        if (clip_text) canvas.push_clip(r);
        const double line_h = f.line_height(size);
        double base = (rect.h - line_h * static_cast<double>(lines.size())) / 2 + f.ascent(size);
        for (const auto line : lines) {
            const double lx = x + (tw - f.width(line, size)) / 2;
            canvas.text(f, size, line, {lx, base}, text_color(s));
            base += line_h;
        }
        if (clip_text) canvas.pop_clip();
    }
    if (has_focus() && !disabled) {
        if (const StyleBox* ring = theme().stylebox(style_type(), "focus")) ring->draw(canvas, r);
    }
}

bool Button::on_pointer(const platform::PointerEvent& e) {
    _inside = has_point(e.pos);
    if (!e.primary) return true;
    switch (e.kind) {
        case platform::PointerKind::press:
            _down = !disabled;
            break;
        case platform::PointerKind::release: {
            const bool fire = _down && _inside;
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
    if (!e.pressed || e.repeat || disabled) return false;
    if (e.key == platform::Key::enter || (e.key == platform::Key::space && space_presses)) {
        press();
        return true;
    }
    return false;
}

}  // namespace kit
