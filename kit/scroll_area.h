// A window onto a taller child: the wheel, a drag of the grabber, a click on the
// track and the arrow keys scroll it; the offset stays in range when the content
// shrinks. A control inside that the keyboard moves onto is scrolled into view, and
// while one has the focus the up and down arrows move the focus instead.
#pragma once

#include "kit/widget.h"

namespace kit {

class ScrollArea : public Widget {
public:
    ScrollArea();
    std::string_view kind() const override { return "ScrollArea"; }

    static constexpr double BAR_WIDTH = 10;
    static constexpr double WHEEL_STEP = 48;
    static constexpr double KEY_STEP = 32;

    double offset() const { return _offset; }
    void set_offset(double offset);
    double max_offset() const;
    double content_height() const { return _content_h; }
    bool bar_shown() const { return max_offset() > 0; }

    platform::Vec2 content_min_size() const override;
    double height_for_width(double width) const override;
    void layout() override;
    void draw_over(platform::Canvas& canvas) override;
    bool on_pointer(const platform::PointerEvent& e) override;
    bool on_wheel(const platform::WheelEvent& e) override;
    bool on_key(const platform::KeyEvent& e) override;
    void reveal(platform::Rect r) override;
    // One arrow key's step up (-1) or down (+1); false when there is nothing to scroll.
    bool scroll_step(int direction);
    // Room kept above and below a control scrolled into view.
    static constexpr double REVEAL_MARGIN = 8;

private:
    Widget* _content() const;
    platform::Rect _grabber() const;
    double _offset = 0;
    double _content_h = 0;
    bool _dragging = false;
    double _drag_from = 0;
    double _drag_offset = 0;
    bool _over_grabber = false;
};

}  // namespace kit
