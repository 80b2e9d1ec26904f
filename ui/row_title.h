// The title line of an upgrade row: the name on the left taking the spare width,
// then the small parts after it (the new tag, the level, the cap hint) at the right
// end. When the card is too narrow for a part beside the name, that part and the
// ones after it move to lines of their own below, still at the right end, so the
// line never asks for more width than the name and its widest part.
#pragma once

#include <vector>

#include "kit/widget.h"

class RowTitle : public kit::Widget {
public:
    RowTitle() { mouse_filter = kit::MouseFilter::ignore; }
    std::string_view kind() const override { return "RowTitle"; }
    double h_gap = 6;
    double v_gap = 2;

    // The first child is the name; the others follow it.
    platform::Vec2 content_min_size() const override;
    double height_for_width(double width) const override;
    void layout() override;

protected:
    void add_layout_inputs(kit::LayoutKey& key) const override { key.add(h_gap).add(v_gap); }

private:
    // The height at `width`, with each shown child's place in `out`.
    double _arrange(double width, std::vector<platform::Rect>* out) const;
};
