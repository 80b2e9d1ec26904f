/*
 * Draws a style box and lays its children over one another inside the box's margins. Measuring,
 * placing and drawing all ask box() for the style, so the margins added to the size are the ones
 * layout takes off again.
 */
#include "kit/panel.h"

#include <algorithm>

namespace kit {

using platform::Vec2;

Panel::Panel(std::string variation_name) {
    variation = std::move(variation_name);
    mouse_filter = MouseFilter::stop;
}

// Null when there is no override and the theme has no such box; callers then use no margins and
// draw nothing.
const StyleBox* Panel::box() const { return box_override ? &*box_override : theme().stylebox(style_type(), "panel"); }

Vec2 Panel::content_min_size() const {
    const StyleBox* b = box();
    const Vec2 inner = Widget::content_min_size();
    return b ? Vec2{inner.x + b->pad_h(), inner.y + b->pad_v()} : inner;
}

double Panel::height_for_width(double width) const {
    const StyleBox* b = box();
    const double ph = b ? b->pad_h() : 0, pv = b ? b->pad_v() : 0;
    double h = 0;
    for (const auto& c : children()) {
        // The children share one area, so the tallest sets the height instead of the sum.
        if (c->visible) h = std::max(h, c->height_for_width(width - ph));
    }
    return std::max({min_size.y, h + pv, combined_min_size().y});
}

void Panel::add_layout_inputs(LayoutKey& key) const {
    key.add(box_override.has_value());
    if (box_override) {
        // Of the override's fields only the paddings go in, as they are what the measuring here
        // reads from it.
        key.add(box_override->pad_left)
            .add(box_override->pad_right)
            .add(box_override->pad_top)
            .add(box_override->pad_bottom);
    }
}

void Panel::layout() {
    const StyleBox* b = box();
    const platform::Rect outer{0, 0, rect.w, rect.h};
    const platform::Rect inner = b ? b->content_rect(outer) : outer;
    for (const auto& c : children()) c->rect = place(*c, inner);
}

void Panel::draw(platform::Canvas& canvas) {
    if (const StyleBox* b = box()) b->draw(canvas, {0, 0, rect.w, rect.h});
}

}  // namespace kit
