/*
 * Measures and places the children of four containers: a stacking list, a flowing row, a grid and
 * a centring box. The height a container reports for a width and the rectangles it hands out at
 * that width rest on the same arithmetic, so children fit a parent that grants the height asked
 * for. FlowRow and Grid do this with one routine that runs with or without an output vector. Child
 * rectangles are relative to the container, whose own rect must be set before layout runs.
 */
#include "kit/lists.h"

#include <algorithm>

namespace kit {

using platform::Rect;
using platform::Vec2;

namespace {

// Hidden children take no room and no gap in lists, flow rows and grids, because counts and
// indices there come from this vector. The pointers are borrowed from the tree.
std::vector<Widget*> shown(const Widget& w) {
    std::vector<Widget*> out;
    for (const auto& c : w.children()) {
        if (c->visible) out.push_back(c.get());
    }
    return out;
}

// Gaps stand only between items: three items with a gap of 8 need 16. The test also keeps n - 1
// from wrapping round when n is 0.
double gaps(double gap, std::size_t n) { return n > 1 ? gap * static_cast<double>(n - 1) : 0; }

// Offsets `used` of `room` by the packing when nothing expands.
double pack_offset(Align pack, double room, double used) {
    // With 100 of room and 60 used, center gives 20 and end gives 40. If more is used than there
    // is room, both turn negative and the content starts before the edge.
    if (pack == Align::center) return (room - used) / 2;
    if (pack == Align::end) return room - used;
    return 0;
}

}  // namespace

double List::gap() const {
    // A separation of 0 counts as set, since the test is for a value being present.
    if (separation) return *separation;
    return theme().constant(style_type(), "separation").value_or(8);
}

// Sizes add up along the list and the largest counts across it. Children of 30x10 and 50x20 with a
// gap of 8 need 50x38 in a vertical list and 88x20 in a horizontal one.
Vec2 List::content_min_size() const {
    const auto kids = shown(*this);
    Vec2 m;
    for (Widget* c : kids) {
        const Vec2 cm = c->combined_min_size();
        if (_vertical) {
            m.x = std::max(m.x, cm.x);
            m.y += cm.y;
        } else {
            m.x += cm.x;
            m.y = std::max(m.y, cm.y);
        }
    }
    (_vertical ? m.y : m.x) += gaps(gap(), kids.size());
    return m;
}

// Widths of the visible children of a horizontal list `width` wide.
std::vector<double> List::_widths_for(double width) const {
    const auto kids = shown(*this);
    std::vector<double> w;
    double used = gaps(gap(), kids.size());
    int expanders = 0;
    for (Widget* c : kids) {
        w.push_back(c->combined_min_size().x);
        used += w.back();
        expanders += c->expand_h ? 1 : 0;
    }
    // Spare width is shared equally on top of the minimum widths. At 200 wide with a gap of 8 and
    // minimums of 40 and 60, 108 is used; if only the second expands, the widths become 40 and
    // 152. Without spare width the minimums stand and the row overflows.
    if (expanders > 0 && width > used) {
        const double share = (width - used) / expanders;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            if (kids[i]->expand_h) w[i] += share;
        }
    }
    return w;
}

double List::height_for_width(double width) const {
    const auto kids = shown(*this);
    double h = 0;
    if (_vertical) {
        for (Widget* c : kids) {
            // A child that does not fill is measured at its own narrower width, since wrapped text
            // gets taller as it narrows. layout uses the same expression, and the two must change
            // together.
            const double cw = c->align_h == Align::fill ? width : std::min(width, c->combined_min_size().x);
            h += c->height_for_width(cw);
        }
        h += gaps(gap(), kids.size());
    } else {
        const auto w = _widths_for(width);
        // Heights are taken at the widths after expansion, the ones layout gives out.
        for (std::size_t i = 0; i < kids.size(); ++i) h = std::max(h, kids[i]->height_for_width(w[i]));
    }
    return std::max(h, min_size.y);
}

void List::layout() {
    const auto kids = shown(*this);
    const double g = gap();
    if (_vertical) {
        std::vector<double> heights;
        double used = gaps(g, kids.size());
        int expanders = 0;
        for (Widget* c : kids) {
            const double cw = c->align_h == Align::fill ? rect.w : std::min(rect.w, c->combined_min_size().x);
            heights.push_back(c->height_for_width(cw));
            used += heights.back();
            expanders += c->expand_v ? 1 : 0;
        }
        double y = 0;
        if (expanders > 0 && rect.h > used) {
            const double share = (rect.h - used) / expanders;
            for (std::size_t i = 0; i < kids.size(); ++i) {
                if (kids[i]->expand_v) heights[i] += share;
            }
        } else {
            y = pack_offset(pack, rect.h, used);
        }
        for (std::size_t i = 0; i < kids.size(); ++i) {
            // place() only gets to decide the position and size across the list. Along it the slot
            // is put back, because y advances by the slot's height and the next child must start
            // after it.
            Rect r = place(*kids[i], {0, y, rect.w, heights[i]});
            r.y = y;
            r.h = heights[i];
            kids[i]->rect = r;
            y += heights[i] + g;
        }
    } else {
        const auto w = _widths_for(rect.w);
        double used = gaps(g, kids.size());
        bool any_expands = false;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            used += w[i];
            any_expands = any_expands || kids[i]->expand_h;
        }
        // An expanding child has already taken the spare width in _widths_for, so packing has
        // nothing left to move.
        double x = any_expands ? 0 : pack_offset(pack, rect.w, used);
        for (std::size_t i = 0; i < kids.size(); ++i) {
            Rect r = place(*kids[i], {x, 0, w[i], rect.h});
            r.x = x;
            r.w = w[i];
            kids[i]->rect = r;
            x += w[i] + g;
        }
    }
}

double FlowRow::_flow(double width, std::vector<Rect>* out) const {
    const auto kids = shown(*this);
    double x = 0, y = 0, line_h = 0;
    std::size_t line_start = 0;
    auto finish_line = [&](std::size_t end) {
        if (out && centered && end > line_start) {
            // x already includes the gap after the last child, which is taken off before centring.
            // Two children of 30 with a gap of 8 in a width of 100 leave x at 76, so the content
            // is 68 and the shift 16.
            const double shift = (width - (x - h_gap)) / 2;
            for (std::size_t i = line_start; i < end; ++i) (*out)[i].x += shift;
        }
    };
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const Vec2 m = kids[i]->combined_min_size();
        // The x > 0 test keeps a child wider than the row on the line it starts, instead of
        // leaving an empty line before it.
        if (x > 0 && x + m.x > width) {
            // The line must be finished before x and line_start are reset, as the shift is worked
            // out from both.
            finish_line(i);
            line_start = i;
            x = 0;
            y += line_h + v_gap;
            line_h = 0;
        }
        const double h = kids[i]->height_for_width(m.x);
        if (out) out->push_back({x, y, m.x, h});
        x += m.x + h_gap;
        line_h = std::max(line_h, h);
    }
    finish_line(kids.size());
    return kids.empty() ? 0 : y + line_h;
}

Vec2 FlowRow::content_min_size() const {
    double w = 0;
    for (Widget* c : shown(*this)) w = std::max(w, c->combined_min_size().x);
    return {w, _flow(w, nullptr)};
}

double FlowRow::height_for_width(double width) const { return std::max(min_size.y, _flow(width, nullptr)); }

void FlowRow::layout() {
    std::vector<Rect> places;
    _flow(rect.w, &places);
    const auto kids = shown(*this);
    // _flow pushes one place for each visible child in the same order, so the indices match.
    // Hidden children keep the rect they had.
    for (std::size_t i = 0; i < kids.size(); ++i) kids[i]->rect = places[i];
}

double Grid::_cell_width(double width) const {
    const int cols = std::max(1, columns);
    // The gaps come off before the division: 100 wide with three columns and a gap of 8 gives
    // cells of 28. A column count below 1 is treated as 1, which also rules out dividing by zero.
    return (width - gaps(h_gap, static_cast<std::size_t>(cols))) / cols;
}

double Grid::_rows_height(double width, std::vector<Rect>* out) const {
    const auto kids = shown(*this);
    const std::size_t cols = static_cast<std::size_t>(std::max(1, columns));
    const double cw = _cell_width(width);
    double y = 0;
    for (std::size_t row = 0; row * cols < kids.size(); ++row) {
        double h = 0;
        // The last row may be partly filled, hence the bound on the child count. Each cell of a
        // row gets the height of its tallest child.
        for (std::size_t i = row * cols; i < std::min(kids.size(), (row + 1) * cols); ++i) {
            h = std::max(h, kids[i]->height_for_width(cw));
        }
        if (out) {
            for (std::size_t i = row * cols; i < std::min(kids.size(), (row + 1) * cols); ++i) {
                const double x = static_cast<double>(i - row * cols) * (cw + h_gap);
                out->push_back({x, y, cw, h});
            }
        }
        y += h + v_gap;
    }
    // Each row added a gap below itself, and the one after the last row is taken back here.
    return kids.empty() ? 0 : y - v_gap;
}

Vec2 Grid::content_min_size() const {
    double w = 0;
    for (Widget* c : shown(*this)) w = std::max(w, c->combined_min_size().x);
    const int cols = std::max(1, columns);
    // This is _cell_width turned round: a widest child of 28 in three columns with a gap of 8 asks
    // for 100, which gives cells of 28 again.
    const double width = w * cols + gaps(h_gap, static_cast<std::size_t>(cols));
    return {width, _rows_height(width, nullptr)};
}

double Grid::height_for_width(double width) const { return std::max(min_size.y, _rows_height(width, nullptr)); }

void Grid::layout() {
    std::vector<Rect> places;
    _rows_height(rect.w, &places);
    const auto kids = shown(*this);
    for (std::size_t i = 0; i < kids.size(); ++i) kids[i]->rect = places[i];
}

void Center::layout() {
    for (const auto& c : children()) {
        const Vec2 m = c->combined_min_size();
        // The width is held to the box but the height is not, so a child that is too tall sticks
        // out equally above and below.
        const double w = std::min(rect.w, m.x);
        const double h = c->height_for_width(w);
        c->rect = {(rect.w - w) / 2, (rect.h - h) / 2, w, h};
    }
}

}  // namespace kit
