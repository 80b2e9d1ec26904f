#include "kit/focus_nav.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kit::focus {

using platform::Rect;
using platform::Vec2;

namespace {

void collect(Widget& w, std::vector<Widget*>& out) {
    if (!w.visible) return;
    if (w.accepts_focus()) out.push_back(&w);
    for (const auto& child : w.children()) collect(*child, out);
}

// The widget's box in window units.
Rect window_rect(const Widget& w) {
    const platform::Transform t = w.global_transform();
    const Vec2 a = t.apply({0, 0}), b = t.apply({w.rect.w, w.rect.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

const Widget* clipping_ancestor(const Widget& w) {
    for (const Widget* up = w.parent(); up; up = up->parent())
        if (up->clip_children) return up;
    return nullptr;
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Some of the widget shows inside every clipping ancestor.
bool in_sight(const Widget& w) {
    const Rect r = window_rect(w);
    for (const Widget* up = w.parent(); up; up = up->parent())
        if (up->clip_children && !overlaps(r, window_rect(*up))) return false;
    return true;
}

// How far apart two spans of one axis are; 0 when they overlap.
double apart(double a0, double a1, double b0, double b1) { return std::max({0.0, b0 - a1, a0 - b1}); }

// Counts the controls before `target` in pre-order; true once it is reached.
bool count_before(const Widget& w, const Widget& target, std::size_t& count) {
    if (&w == &target) return true;
    if (!w.visible) return false;
    if (w.accepts_focus()) ++count;
    for (const auto& child : w.children())
        if (count_before(*child, target, count)) return true;
    return false;
}

}  // namespace

std::size_t position(Widget& scope, const Widget& w) {
    std::size_t count = 0;
    for (const Widget* up = w.parent(); up; up = up->parent()) {
        // A hidden ancestor hides the target from the walk: count up to that ancestor.
        if (!up->visible) return position(scope, *up);
    }
    count_before(scope, w, count);
    return count;
}

bool shown(const Widget& w) {
    for (const Widget* up = &w; up; up = up->parent())
        if (!up->visible) return false;
    return true;
}

bool can_land(const Widget& w) { return w.accepts_focus() && shown(w); }

std::vector<Widget*> order(Widget& scope) {
    std::vector<Widget*> out;
    collect(scope, out);
    return out;
}

Widget* step(Widget& scope, const Widget* from, int step, bool wrap) {
    const std::vector<Widget*> all = order(scope);
    if (all.empty()) return nullptr;
    const auto n = static_cast<std::ptrdiff_t>(all.size());
    std::ptrdiff_t i = 0;
    if (!from || !shown(*from)) {
        i = step > 0 ? 0 : n - 1;
    } else if (const auto at = std::find(all.begin(), all.end(), from); at != all.end()) {
        i = (at - all.begin()) + (step > 0 ? 1 : -1);
    } else {
        // A control that became disabled under the focus: on from its place.
        const auto place = static_cast<std::ptrdiff_t>(position(scope, *from));
        i = step > 0 ? place : place - 1;
    }
    if (i < 0 || i >= n) {
        if (!wrap) return nullptr;
        i = (i + n) % n;
    }
    return all[static_cast<std::size_t>(i)];
}

Widget* neighbour(Widget& scope, const Widget& from, Direction d) {
    const Rect f = window_rect(from);
    const Widget* scroller = clipping_ancestor(from);
    const bool across = d == Direction::left || d == Direction::right;
    const double sign = d == Direction::right || d == Direction::down ? 1 : -1;
    Widget* best = nullptr;
    double best_score = std::numeric_limits<double>::infinity();
    for (Widget* c : order(scope)) {
        if (c == &from) continue;
        if (clipping_ancestor(*c) != scroller && !in_sight(*c)) continue;
        const Rect r = window_rect(*c);
        // Along the direction: the candidate's middle lies beyond ours.
        const double along = across ? (r.x + r.w / 2) - (f.x + f.w / 2) : (r.y + r.h / 2) - (f.y + f.h / 2);
        if (along * sign <= 0.5) continue;
        const double gap = across ? apart(f.x, f.x + f.w, r.x, r.x + r.w) : apart(f.y, f.y + f.h, r.y, r.y + r.h);
        const double off = across ? apart(f.y, f.y + f.h, r.y, r.y + r.h) : apart(f.x, f.x + f.w, r.x, r.x + r.w);
        // Left and right keep to the line they are on (tabs, chips, a row's buttons);
        // up and down go to the next line wherever its controls stand.
        if (across && off > 0) continue;
        // Straight ahead beats diagonal: the sideways offset weighs more than the gap,
        // and among equals the nearer middle wins.
        const double score = gap + 3 * off + 0.001 * std::abs(along);
        if (score < best_score) {
            best_score = score;
            best = c;
        }
    }
    return best;
}

void reveal(Widget& w) {
    for (Widget* up = w.parent(); up; up = up->parent()) {
        // Measured afresh for each ancestor: an inner scroll has moved the widget.
        const Rect now = window_rect(w);
        const Vec2 a = up->to_local({now.x, now.y}), b = up->to_local({now.x + now.w, now.y + now.h});
        up->reveal({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
}

}  // namespace kit::focus
