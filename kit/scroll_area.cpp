/*
 * Keeps one child shifted up by an offset in pixels. Layout measures the child and stores its
 * height; the wheel, keys, drags and reveal then all go through set_offset, which clamps to the
 * range that height allows and moves the child. Whether the bar shows follows from the same range,
 * so it also decides whether wheel and keys are taken or passed on.
 */
#include "kit/scroll_area.h"

#include <algorithm>

#include "kit/focus_nav.h"
#include "kit/root.h"

namespace kit {

using platform::Rect;
using platform::Vec2;

ScrollArea::ScrollArea() {
    clip_children = true;
    mouse_filter = MouseFilter::pass;
}

// The first visible child is the content; layout places no other.
Widget* ScrollArea::_content() const {
    for (const auto& c : children()) {
        if (c->visible) return c.get();
    }
    return nullptr;
}

double ScrollArea::max_offset() const { return std::max(0.0, _content_h - rect.h); }

// Before the first layout the range is empty, so an offset set then becomes 0.
void ScrollArea::set_offset(double offset) {
    _offset = std::clamp(offset, 0.0, max_offset());
    if (Widget* c = _content()) c->rect.y = -_offset;
}

// Asks for no height, since tall content scrolls; width cannot scroll, so it comes from the child.
Vec2 ScrollArea::content_min_size() const {
    const Widget* c = _content();
    return {c ? c->combined_min_size().x : 0, 0};
}

double ScrollArea::height_for_width(double width) const {
    const Widget* c = _content();
    return std::max(min_size.y, c ? c->height_for_width(width) : 0.0);
}

void ScrollArea::layout() {
    Widget* c = _content();
    if (!c) {
        _content_h = 0;
        _offset = 0;
        return;
    }
    // The bar takes room only when the content is taller than the area.
    double w = rect.w;
    _content_h = c->height_for_width(w);
    if (_content_h > rect.h) {
        w = std::max(0.0, rect.w - BAR_WIDTH);
        // The content is narrower now and may wrap into more lines, so its height is measured
        // again.
        _content_h = c->height_for_width(w);
    }
    // Short content is stretched to fill the area, while _content_h keeps the measured height.
    c->rect = {0, 0, w, std::max(_content_h, rect.h)};
    _content_h = std::max(_content_h, 0.0);
    // Brings the offset back into range after a change of height and shifts the child, which was
    // just placed at y 0.
    set_offset(_offset);
}

Rect ScrollArea::_grabber() const {
    // Past this check _content_h and max_offset() are above zero, so both can be divided by.
    if (!bar_shown()) return {};
    const double track = rect.h;
    // An area 200 high with content 800 high gets a grabber 50 long; at offset 300 of 600 it
    // starts at 150 * 0.5 = 75.
    const double len = std::max(24.0, track * rect.h / _content_h);
    const double y = (track - len) * (_offset / max_offset());
    return {rect.w - BAR_WIDTH, y, BAR_WIDTH, len};
}

void ScrollArea::draw_over(platform::Canvas& canvas) {
    if (!bar_shown()) return;
    const Theme& th = theme();
    if (const StyleBox* track = th.stylebox("VScrollBar", "scroll")) {
        track->draw(canvas, {rect.w - BAR_WIDTH, 0, BAR_WIDTH, rect.h});
    }
    const char* item = _dragging ? "grabber_pressed" : _over_grabber ? "grabber_highlight" : "grabber";
    const Rect g = _grabber();
    if (const StyleBox* b = th.stylebox("VScrollBar", item)) {
        // The grabber's margins inset its visible bar inside the track.
        b->draw(canvas,
                {g.x + b->pad_left * 0.5, g.y + b->pad_top * 0.5, g.w - b->pad_h() * 0.5, g.h - b->pad_v() * 0.5});
    } else {
        canvas.fill_rounded_rect({g.x + 2, g.y + 2, g.w - 4, g.h - 4}, 4, {1, 1, 1, 0.25f});
    }
}

bool ScrollArea::on_pointer(const platform::PointerEvent& e) {
    const Rect g = _grabber();
    _over_grabber = g.contains(e.pos);
    if (_dragging) {
        if (e.kind == platform::PointerKind::release) _dragging = false;
        const double travel = rect.h - g.h;
        // Works from the press position and the offset at that time, not from the last event: with
        // 150 of travel and a range of 600, moving 15 down adds 60.
        if (travel > 0) set_offset(_drag_offset + (e.pos.y - _drag_from) / travel * max_offset());
        return true;
    }
    if (e.kind == platform::PointerKind::press && bar_shown() && e.pos.x >= rect.w - BAR_WIDTH) {
        if (_over_grabber) {
            _dragging = true;
            _drag_from = e.pos.y;
            _drag_offset = _offset;
        } else {
            // A click on the track moves a page toward the pointer.
            set_offset(_offset + (e.pos.y < g.y ? -rect.h : rect.h));
        }
        return true;
    }
    return false;
}

bool ScrollArea::on_wheel(const platform::WheelEvent& e) {
    // Refusing the wheel lets an outer widget that scrolls have it.
    if (!bar_shown()) return false;
    set_offset(_offset - e.dy * WHEEL_STEP);
    return true;
}

void ScrollArea::reveal(Rect r) {
    // `r` is relative to the area's visible top, so it already includes the current offset.
    if (r.y < REVEAL_MARGIN) {
        set_offset(_offset + r.y - REVEAL_MARGIN);
    } else if (r.y + r.h > rect.h - REVEAL_MARGIN) {
        // A control taller than the area shows its top.
        set_offset(_offset + std::min(r.y - REVEAL_MARGIN, r.y + r.h - rect.h + REVEAL_MARGIN));
    }
}

bool ScrollArea::scroll_step(int direction) {
    if (!bar_shown()) return false;
    set_offset(_offset + direction * KEY_STEP);
    return true;
}

bool ScrollArea::on_key(const platform::KeyEvent& e) {
    if (!e.pressed || !bar_shown()) return false;
    const bool vertical = e.key == platform::Key::up || e.key == platform::Key::down;
    const Root* r = root();
    const Widget* focus = r ? r->focused() : nullptr;
    // Leaves up and down to focus navigation while another control holds the focus; home and end
    // still scroll.
    if (vertical && focus && focus != this && focus::can_land(*focus)) return false;
    switch (e.key) {
        case platform::Key::up:
            set_offset(_offset - KEY_STEP);
            return true;
        case platform::Key::down:
            set_offset(_offset + KEY_STEP);
            return true;
        case platform::Key::home:
            set_offset(0);
            return true;
        case platform::Key::end:
            set_offset(max_offset());
            return true;
        default:
            return false;
    }
}

}  // namespace kit
