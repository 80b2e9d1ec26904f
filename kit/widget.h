// The node of the retained interface tree: a rectangle in its parent's units with
// children, a minimum size, a look from the theme, opacity, scale about a pivot,
// short animations and input handlers. Containers place their children in layout().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/layout_key.h"
#include "kit/theme.h"
#include "kit/tween.h"
#include "platform/canvas.h"
#include "platform/input.h"

namespace kit {

class Root;

// How a pointer event treats a widget: it stops there, passes on to the widget's
// parent after the widget saw it, or the widget is not hit at all.
enum class MouseFilter { stop, pass, ignore };

// Where a child sits in the room its container gives it along one axis.
enum class Align { fill, begin, center, end };

class Widget {
public:
    Widget();
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    // How many widgets have been made so far on this thread: a retained screen that
    // only updates in place makes none.
    static std::uint64_t made_count();

    // --- the tree ---
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        add_child(std::move(child));
        return ref;
    }
    Widget& add_child(std::unique_ptr<Widget> child);
    // Takes the widget out of its parent; the caller owns it from then on.
    std::unique_ptr<Widget> detach();
    // Takes the widget out of the tree now and deletes it once the handler or frame
    // that is running has finished, so a button may dispose of its own page.
    void dispose();
    void dispose_children();
    // Moves a child to another index (the back of the list draws on top).
    void move_child(Widget& child, std::size_t index);
    Widget* parent() const { return _parent; }
    const std::vector<std::unique_ptr<Widget>>& children() const { return _children; }
    Root* root();

    // --- geometry, in interface units ---
    platform::Rect rect;      // in the parent's units, set by the parent's layout
    platform::Vec2 min_size;  // the caller's minimum
    bool expand_h = false;    // takes a share of a list's spare room
    bool expand_v = false;
    Align align_h = Align::fill;
    Align align_v = Align::fill;
    // Placed by its owner rather than by its parent's layout (the HUD over the board).
    bool free_placement = false;

    // The least room the content needs (text, style margins, children).
    virtual platform::Vec2 content_min_size() const;
    platform::Vec2 combined_min_size() const;
    // The height this widget needs when it is `width` wide (wrapped text grows).
    virtual double height_for_width(double width) const;
    // Places the children inside rect; the default gives each child the whole widget.
    virtual void layout();
    // Lays out the widgets of the subtree whose layout is out of date or whose size
    // changed since their last layout; the others keep their children where they are.
    void layout_tree();
    // Something the widget's size or its children's places depend on changed: it and
    // its ancestors are laid out again. Changes of the fields the widgets mix into
    // their layout keys are found each frame without it; kinds with state of their
    // own call it.
    void invalidate_layout();
    bool layout_dirty() const { return _layout_dirty; }
    // The rectangle a child gets in `room` by its alignment and minimum size.
    static platform::Rect place(const Widget& child, platform::Rect room);
    platform::Vec2 size() const { return {rect.w, rect.h}; }

    // --- look ---
    bool visible = true;
    double opacity = 1;
    double scale = 1;
    platform::Vec2 pivot;  // in the widget's own units
    // Scales about the middle of the widget wherever layout puts it, instead of
    // `pivot`: a widget that was hidden has no size yet when its animation starts.
    bool pivot_at_centre = false;
    platform::Vec2 scale_pivot() const;
    std::string variation;  // a named style of the theme; empty for the kind's own
    std::string tooltip;
    MouseFilter mouse_filter = MouseFilter::pass;
    bool focusable = false;
    // False for a control the keyboard reaches but a click does not focus: clicking it
    // leaves the keys to the game, as a click anywhere else does.
    bool focus_by_pointer = true;
    // Names the control across rebuilds of its page: the focus goes back to the new
    // widget of the same name when the one it was on is replaced.
    std::string focus_key;
    // Whether keyboard focus may land on the widget itself (not looking at ancestors).
    virtual bool accepts_focus() const { return focusable; }
    // Brings `r`, in the widget's own units, into view if the widget scrolls.
    virtual void reveal(platform::Rect r) { (void)r; }
    // Set on a layer that keeps the keyboard inside it while it is shown (a dialog).
    bool traps_focus = false;
    // Children are drawn and hit only inside the widget (scroll areas).
    bool clip_children = false;
    // Set on a widget to give it and its subtree their own theme.
    const Theme* own_theme = nullptr;
    const Theme& theme() const;
    // The theme type to look items up under: the variation, else the kind.
    std::string_view style_type() const;
    virtual std::string_view kind() const { return "Control"; }

    // Drawing, in the widget's own units (origin at its top-left corner).
    virtual void draw(platform::Canvas& canvas) { (void)canvas; }
    // After the children, for things that sit on top of them.
    virtual void draw_over(platform::Canvas& canvas) { (void)canvas; }
    void draw_tree(platform::Canvas& canvas);

    // Input, in the widget's own units; true when the event was used.
    virtual bool on_pointer(const platform::PointerEvent& e) {
        (void)e;
        return false;
    }
    virtual bool on_wheel(const platform::WheelEvent& e) {
        (void)e;
        return false;
    }
    virtual bool on_key(const platform::KeyEvent& e) {
        (void)e;
        return false;
    }
    virtual bool on_text(std::string_view utf8) {
        (void)utf8;
        return false;
    }
    virtual void on_hover(bool inside) { (void)inside; }
    virtual void on_focus(bool focused) { (void)focused; }
    // The pointer's shape over this widget; the arrow leaves it to the widget's parent.
    virtual platform::Cursor cursor() const { return platform::Cursor::arrow; }
    bool hovered() const { return _hovered; }
    bool has_focus() const;
    void grab_focus();

    // Per frame: animations first, then update() of the widget and its subtree.
    virtual void update(double dt) { (void)dt; }
    void update_tree(double dt);
    // Animates a property through `apply`; `done` runs once at the end.
    Tween& animate(double from, double to, double duration, Ease curve, std::function<void(double)> apply,
                   std::function<void()> done = {});
    bool animating() const { return !_tweens.empty(); }

    // Maps between the window's units and the widget's own.
    platform::Transform local_transform() const;  // own units -> parent units
    platform::Transform global_transform() const;
    platform::Vec2 to_local(platform::Vec2 window_pos) const;
    bool has_point(platform::Vec2 local) const;

protected:
    // Mixes in the fields of the kind that its size or its layout read, beyond the
    // common ones (minimum size, visibility, expansion, alignment, placement, style).
    virtual void add_layout_inputs(LayoutKey& key) const { (void)key; }
    // The layout of the widget or of something inside it is out of date: a kind that
    // keeps measurements drops them.
    virtual void layout_invalidated() {}

private:
    friend class Root;
    // Compares each widget's layout key with the one it had at the last frame,
    // down the shown part of the tree, and invalidates the layout where one differs.
    void _note_layout_changes();
    // Whether the widget, drawn where it is, may reach into the box {0, 0, w, h} of
    // its parent: a clipping parent skips the children that cannot.
    bool _near_box(double w, double h) const;
    std::uint64_t _compute_layout_key() const;
    void _invalidate_subtree();
    std::uint64_t _layout_key = 0;
    const Theme* _keyed_theme = nullptr;
    bool _layout_dirty = true;
    platform::Vec2 _laid_size{-1, -1};
    Widget* _parent = nullptr;
    std::vector<std::unique_ptr<Widget>> _children;
    std::vector<Tween> _tweens;
    bool _hovered = false;
};

// Widgets disposed during a handler or frame, deleted when it has finished.
void flush_disposed();

}  // namespace kit
