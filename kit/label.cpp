/*
 * Measures and draws a text, both by way of _lines_for(), which keeps the last wrapping it made.
 * content_min_size() gives the least room, height_for_width() the height at a width being
 * considered, and draw() uses the lines for the width the label really has.
 */
#include "kit/label.h"

#include <algorithm>
#include <cmath>

#include "kit/text_layout.h"

namespace kit {

using platform::Vec2;

Label::Label(std::string text, std::string variation_name) : _text(std::move(text)) {
    variation = std::move(variation_name);
    mouse_filter = MouseFilter::ignore;
}

void Label::set_text(std::string text) {
    // Setting the same text again keeps the lines already wrapped.
    if (text == _text) return;
    _text = std::move(text);
    _lines_dirty = true;
}

platform::Font Label::font() const { return font_override ? *font_override : theme().font_or_default(style_type()); }
double Label::font_size() const { return size_override ? *size_override : theme().font_size_or_default(style_type()); }
platform::Color Label::color() const {
    if (color_override) return *color_override;
    return theme().color(style_type(), "font_color").value_or(platform::WHITE);
}

// Holds one result, remade when the text, width, font or size differs from the last call. The
// reference points at that single store, so a call with another width changes what it shows.
// Without `wrap` the width counts as 0, so resizing the label does not lay the text out again.
const std::vector<std::string>& Label::_lines_for(double width) const {
    const double w = wrap ? width : 0;
    const platform::Font f = font();
    const double size = font_size();
    if (_lines_dirty || w != _lines_width || !(f == _lines_font) || size != _lines_size) {
        _lines = wrap_text(f, size, _text, w);
        _lines_width = w;
        _lines_font = f;
        _lines_size = size;
        _lines_dirty = false;
    }
    return _lines;
}

const std::vector<std::string>& Label::lines() const {
    const StyleBox* bg = _background();
    // Wraps inside the background's padding: a label 200 wide with 16 of padding breaks its lines
    // at 184.
    return _lines_for(rect.w - (bg ? bg->pad_h() : 0));
}

void Label::add_layout_inputs(LayoutKey& key) const {
    key.add(std::string_view(_text)).add(wrap).add(size_override);
    key.add(font_override ? &font_override->faces() : nullptr);
}

const StyleBox* Label::_background() const { return theme().stylebox(style_type(), "normal"); }

Vec2 Label::content_min_size() const {
    const platform::Font f = font();
    const double size = font_size();
    const StyleBox* bg = _background();
    const double ph = bg ? bg->pad_h() : 0, pv = bg ? bg->pad_v() : 0;
    if (wrap) {
        // A wrapped text asks for no width, and its height follows the width it is
        // drawn at (height_for_width); the least it needs is a line per paragraph.
        // Measuring it at whatever width it had last would keep a card one line
        // taller after the panel widened.
        const auto lines = 1 + std::count(_text.begin(), _text.end(), '\n');
        return {std::ceil(ph), std::ceil(f.line_height(size) * static_cast<double>(lines) + pv)};
    }
    double w = 0;
    const auto& ls = _lines_for(0);
    for (const auto& l : ls) w = std::max(w, f.width(l, size));
    return {std::ceil(w + ph), std::ceil(f.line_height(size) * static_cast<double>(ls.size()) + pv)};
}

// `width` includes the background's padding, which is taken off before wrapping; the vertical
// padding is added back after. Three lines of 20 with 8 of padding give 68, but a `min_size.y` of
// 80 would win.
double Label::height_for_width(double width) const {
    const platform::Font f = font();
    const double size = font_size();
    const StyleBox* bg = _background();
    const double ph = bg ? bg->pad_h() : 0, pv = bg ? bg->pad_v() : 0;
    const double h = f.line_height(size) * static_cast<double>(_lines_for(width - ph).size()) + pv;
    return std::max(min_size.y, std::ceil(h));
}

void Label::draw(platform::Canvas& canvas) {
    platform::Rect area{0, 0, rect.w, rect.h};
    if (const StyleBox* bg = _background()) {
        bg->draw(canvas, area);
        // The background fills the whole label; the text is then placed in what its padding
        // leaves.
        area = bg->content_rect(area);
    }
    const platform::Font f = font();
    const double size = font_size();
    const auto& ls = lines();
    const double line_h = f.line_height(size);
    const double block = line_h * static_cast<double>(ls.size());
    // A block of 40 in an area of 60 starts 10 down; one taller than the area sticks out equally
    // above and below.
    double y = area.y + (center_vertically ? (area.h - block) / 2 : 0);
    for (const auto& l : ls) {
        const double w = f.width(l, size);
        const double x = area.x + (align == TextAlign::left     ? 0
                                   : align == TextAlign::center ? (area.w - w) / 2
                                                                : area.w - w);
        // Text is placed by its baseline, so the ascent is added to the top of the line.
        const Vec2 base{x, y + f.ascent(size)};
        // The shadow goes first so that the text lies over it.
        if (shadow_color) canvas.text(f, size, l, base + shadow_offset, *shadow_color);
        canvas.text(f, size, l, base, color());
        y += line_h;
    }
}

}  // namespace kit
