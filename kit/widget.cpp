/*
 * Runs the widget tree: ownership, layout, drawing, animation and coordinate mapping. A parent
 * owns its children, and each child points back to it, which is how the root, the theme and window
 * positions are found. Changes mark a widget and its ancestors dirty, either directly or when a
 * layout key differs, and layout_tree then lays out what is dirty or resized, parents before
 * children. Disposed widgets leave the tree at once but stay alive in a shared list until
 * flush_disposed.
 */
#include "kit/widget.h"

#include <algorithm>

#include "kit/root.h"

namespace kit {

using platform::Rect;
using platform::Transform;
using platform::Vec2;

namespace {

std::vector<std::unique_ptr<Widget>>& disposed() {
    static std::vector<std::unique_ptr<Widget>> list;
    return list;
}

const Theme& empty_theme() {
    static const Theme theme;
    return theme;
}

}  // namespace

void flush_disposed() {
    // Deleting a widget may dispose others (a page clearing its rows), so drain in turns.
    while (!disposed().empty()) {
        // The batch is taken out first, so destructors that dispose more widgets append to the
        // shared list and not to the one being cleared.
        auto batch = std::move(disposed());
        disposed().clear();
        batch.clear();
    }
}

namespace {
thread_local std::uint64_t widgets_made = 0;
}  // namespace

Widget::Widget() { ++widgets_made; }
Widget::~Widget() = default;
std::uint64_t Widget::made_count() { return widgets_made; }

Widget& Widget::add_child(std::unique_ptr<Widget> child) {
    // The parent must be set before the subtree is invalidated, so that theme lookups made from
    // there already reach the new ancestors.
    child->_parent = this;
    // A subtree moved from elsewhere may now see another theme.
    child->_invalidate_subtree();
    _children.push_back(std::move(child));
    invalidate_layout();
    return *_children.back();
}

// Returns null for a widget without a parent, which makes dispose do nothing on the top of a tree
// or on a widget already taken out.
std::unique_ptr<Widget> Widget::detach() {
    if (!_parent) return nullptr;
    // Must come while the parent link is intact, since root() climbs through it; the same holds
    // for the parent's invalidation below.
    if (Root* r = root()) r->forget(*this);
    auto& siblings = _parent->_children;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Widget> self = std::move(*it);
    siblings.erase(it);
    _parent->invalidate_layout();
    _parent = nullptr;
    return self;
}

void Widget::dispose() {
    if (auto self = detach()) disposed().push_back(std::move(self));
}

void Widget::dispose_children() {
    while (!_children.empty()) _children.back()->dispose();
}

void Widget::move_child(Widget& child, std::size_t index) {
    const auto it =
        std::find_if(_children.begin(), _children.end(), [&child](const auto& c) { return c.get() == &child; });
    if (it == _children.end()) return;
    std::unique_ptr<Widget> owned = std::move(*it);
    _children.erase(it);
    // The index counts the list without the child: moving A to 1 in A, B, C gives B, A, C. Too
    // large an index puts it last.
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    invalidate_layout();
}

Root* Widget::root() {
    Widget* w = this;
    while (w->_parent) w = w->_parent;
    // Null when the topmost widget is not a Root, as in a subtree that is not attached yet.
    return dynamic_cast<Root*>(w);
}

// Children overlap by default, so the content needs the largest child on each axis, not the sum.
// Hidden children take no room.
Vec2 Widget::content_min_size() const {
    Vec2 m;
    for (const auto& c : _children) {
        if (!c->visible) continue;
        const Vec2 cm = c->combined_min_size();
        m.x = std::max(m.x, cm.x);
        m.y = std::max(m.y, cm.y);
    }
    return m;
}

Vec2 Widget::combined_min_size() const {
    const Vec2 c = content_min_size();
    return {std::max(min_size.x, c.x), std::max(min_size.y, c.y)};
}

double Widget::height_for_width(double width) const {
    double h = 0;
    for (const auto& c : _children) {
        if (c->visible) h = std::max(h, c->height_for_width(width));
    }
    return std::max({h, min_size.y, combined_min_size().y});
}

// Fill keeps the whole room, even below the minimum size. Other alignments take at most the wanted
// length: centring 40 in a room of 100 starts 30 in.
Rect Widget::place(const Widget& child, Rect room) {
    const Vec2 m = child.combined_min_size();
    Rect r = room;
    auto axis = [](Align a, double start, double avail, double want, double& pos, double& len) {
        if (a == Align::fill) return;
        len = std::min(avail, want);
        pos = a == Align::begin ? start : a == Align::center ? start + (avail - len) / 2 : start + avail - len;
    };
    axis(child.align_h, room.x, room.w, m.x, r.x, r.w);
    // The width is settled before the height because wrapped text grows taller as it narrows.
    const double want_h = child.align_h == Align::fill ? child.height_for_width(r.w) : m.y;
    axis(child.align_v, room.y, room.h, want_h, r.y, r.h);
    return r;
}

void Widget::layout() {
    for (auto& c : _children) {
        if (!c->free_placement) c->rect = place(*c, {0, 0, rect.w, rect.h});
    }
}

void Widget::layout_tree() {
    // The size is compared as well as the flag, because a parent's layout may resize a child
    // without marking it dirty.
    if (_layout_dirty || rect.w != _laid_size.x || rect.h != _laid_size.y) {
        // Cleared first: a layout that changes what it depends on runs again next frame.
        _layout_dirty = false;
        layout();
        _laid_size = size();
    }
    // A clean widget's children may still have been resized by their owner.
    for (auto& c : _children) {
        if (c->visible) c->layout_tree();
    }
}

// Ancestors are marked too, since a child's minimum size feeds into theirs.
void Widget::invalidate_layout() {
    for (Widget* w = this; w; w = w->_parent) {
        w->_layout_dirty = true;
        w->layout_invalidated();
    }
}

void Widget::_invalidate_subtree() {
    _layout_dirty = true;
    layout_invalidated();
    for (auto& c : _children) c->_invalidate_subtree();
}

std::uint64_t Widget::_compute_layout_key() const {
    LayoutKey key;
    key.add(min_size).add(visible).add(expand_h).add(expand_v).add(align_h).add(align_v);
    key.add(free_placement).add(std::string_view(variation)).add(own_theme);
    add_layout_inputs(key);
    return key.value();
}

// Finds changes made by plain assignment to public fields. One that differs also marks the
// ancestors, so the layout pass should follow this one.
void Widget::_note_layout_changes() {
    if (const std::uint64_t key = _compute_layout_key(); key != _layout_key) {
        _layout_key = key;
        // Another theme changes the look of everything below.
        if (own_theme != _keyed_theme) _invalidate_subtree();
        _keyed_theme = own_theme;
        invalidate_layout();
    }
    // The widget's own key was compared above, so hiding or showing it is noticed. Below a hidden
    // widget nothing is compared until it is shown again.
    if (!visible) return;
    for (auto& c : _children) c->_note_layout_changes();
}

// The nearest theme up the tree wins; without one, a shared empty theme keeps the reference valid.
const Theme& Widget::theme() const {
    for (const Widget* w = this; w; w = w->_parent) {
        if (w->own_theme) return *w->own_theme;
    }
    return empty_theme();
}

std::string_view Widget::style_type() const { return variation.empty() ? kind() : std::string_view(variation); }

void Widget::draw_tree(platform::Canvas& canvas) {
    if (!visible || opacity <= 0) return;
    canvas.push();
    canvas.translate({rect.x, rect.y});
    if (scale != 1) {
        // Moving the pivot to the origin and back keeps it fixed: with pivot 50 and scale 2, point
        // 50 stays at 50 and point 60 lands at 70.
        const Vec2 p = scale_pivot();
        canvas.translate(p);
        canvas.scale(scale);
        canvas.translate({-p.x, -p.y});
    }
    // Set before draw, so it covers the widget's own drawing and its children together.
    if (opacity < 1) canvas.multiply_opacity(opacity);
    draw(canvas);
    if (clip_children) canvas.push_clip({0, 0, rect.w, rect.h});
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (!clip_children || _children[i]->_near_box(rect.w, rect.h)) _children[i]->draw_tree(canvas);
    }
    if (clip_children) canvas.pop_clip();
    // Runs after the clip is popped, so it may draw outside the rectangle even when the children
    // may not.
    draw_over(canvas);
    canvas.pop();
}

bool Widget::_near_box(double w, double h) const {
    // Shadows and rings may reach a little past a widget's rectangle.
    constexpr double REACH = 64;
    const Transform t = local_transform();
    const Vec2 a = t.apply({0, 0}), b = t.apply({rect.w, rect.h});
    // The scale is included, but only this widget's own rectangle is tested, not those of its
    // descendants.
    return std::max(a.x, b.x) > -REACH && std::min(a.x, b.x) < w + REACH && std::max(a.y, b.y) > -REACH &&
           std::min(a.y, b.y) < h + REACH;
}

bool Widget::has_focus() const {
    Root* r = const_cast<Widget*>(this)->root();
    return r && r->focused() == this;
}

void Widget::grab_focus() {
    if (Root* r = root()) r->set_focus(this);
}

void Widget::update_tree(double dt) {
    if (!_tweens.empty()) {
        // A finishing tween may start new ones or dispose this widget; both are safe
        // because new tweens are appended and disposal is deferred.
        std::vector<Tween> running = std::move(_tweens);
        _tweens.clear();
        std::vector<Tween> kept;
        for (auto& t : running) {
            if (!t.advance(dt)) kept.push_back(std::move(t));
        }
        // Tweens started by callbacks go after the survivors and first advance on the next update.
        kept.insert(kept.end(), std::make_move_iterator(_tweens.begin()), std::make_move_iterator(_tweens.end()));
        _tweens = std::move(kept);
    }
    update(dt);
    // Indexed, with the size read again each turn, because an update may add or remove children
    // and invalidate iterators.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->update_tree(dt);
}

Tween& Widget::animate(double from, double to, double duration, Ease curve, std::function<void(double)> apply,
                       std::function<void()> done) {
    Tween t;
    t.from = from;
    t.to = to;
    t.duration = duration;
    t.curve = curve;
    t.apply = std::move(apply);
    t.done = std::move(done);
    // The start value is applied at once, so a frame drawn before the first update does not show
    // the old one.
    if (t.apply) t.apply(from);
    _tweens.push_back(std::move(t));
    // The reference points into the tween list, so use it before another animate or update on this
    // widget moves the entries.
    return _tweens.back();
}

Vec2 Widget::scale_pivot() const { return pivot_at_centre ? Vec2{rect.w / 2, rect.h / 2} : pivot; }

// Must mirror the translate and scale steps of draw_tree, or pointer positions would not match
// what is drawn.
Transform Widget::local_transform() const {
    Transform t = Transform::translation({rect.x, rect.y});
    if (scale != 1) {
        const Vec2 p = scale_pivot();
        t = t * Transform::translation(p) * Transform::scaling(scale, scale) * Transform::translation({-p.x, -p.y});
    }
    return t;
}

Transform Widget::global_transform() const {
    Transform t = local_transform();
    // Each ancestor multiplies from the left, so a point passes through the widget's own transform
    // first and the topmost one last.
    for (const Widget* w = _parent; w; w = w->_parent) t = w->local_transform() * t;
    return t;
}

Vec2 Widget::to_local(Vec2 p) const {
    const Transform t = global_transform();
    const double det = t.a * t.d - t.b * t.c;
    // A scale of 0 cannot be inverted; the far-off point makes has_point fail.
    if (det == 0) return {-1e9, -1e9};
    const double x = p.x - t.e, y = p.y - t.f;
    // With scale 2 about {0, 0} at {10, 20}, window point {30, 40} leaves {20, 20} after the
    // offset and maps to {10, 10}.
    return {(t.d * x - t.c * y) / det, (-t.b * x + t.a * y) / det};
}

bool Widget::has_point(Vec2 local) const {
    // The right and bottom edges are excluded, so a point on the border of two adjoining widgets
    // hits just one.
    return local.x >= 0 && local.y >= 0 && local.x < rect.w && local.y < rect.h;
}

}  // namespace kit
