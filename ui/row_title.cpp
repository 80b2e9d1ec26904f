#include "ui/row_title.h"

#include <algorithm>

using platform::Rect;
using platform::Vec2;

namespace {

// Wide enough for the name and every part on a single line.
constexpr double ONE_LINE = 1e6;

std::vector<kit::Widget*> shown(const kit::Widget& w) {
    std::vector<kit::Widget*> out;
    for (const auto& c : w.children()) {
        if (c->visible) out.push_back(c.get());
    }
    return out;
}

}  // namespace

double RowTitle::_arrange(double width, std::vector<Rect>* out) const {
    const auto kids = shown(*this);
    if (kids.empty()) return 0;
    std::vector<Vec2> mins;
    for (const kit::Widget* k : kids) mins.push_back(k->combined_min_size());

    // The parts that fit beside the name at its narrowest share its line.
    std::size_t first_line = 1;
    double beside = 0;
    while (first_line < kids.size() && mins[0].x + beside + h_gap + mins[first_line].x <= width) {
        beside += h_gap + mins[first_line].x;
        ++first_line;
    }
    const double name_w = std::max(mins[0].x, width - beside);
    double line_h = kids[0]->height_for_width(name_w);
    for (std::size_t i = 1; i < first_line; ++i) line_h = std::max(line_h, kids[i]->height_for_width(mins[i].x));
    if (out) {
        out->push_back({0, 0, name_w, line_h});
        double x = width - beside;
        for (std::size_t i = 1; i < first_line; ++i) {
            const double h = kids[i]->height_for_width(mins[i].x);
            out->push_back({x + h_gap, (line_h - h) / 2, mins[i].x, h});
            x += h_gap + mins[i].x;
        }
    }

    // The rest flow in lines of their own, each pushed to the right end.
    double y = line_h;
    std::size_t i = first_line;
    while (i < kids.size()) {
        std::size_t end = i;
        double used = 0, h = 0;
        while (end < kids.size() && (end == i || used + h_gap + mins[end].x <= width)) {
            used += (end == i ? 0 : h_gap) + mins[end].x;
            h = std::max(h, kids[end]->height_for_width(mins[end].x));
            ++end;
        }
        y += v_gap;
        if (out) {
            double x = width - used;
            for (std::size_t k = i; k < end; ++k) {
                const double kh = kids[k]->height_for_width(mins[k].x);
                out->push_back({x, y + (h - kh) / 2, mins[k].x, kh});
                x += mins[k].x + h_gap;
            }
        }
        y += h;
        i = end;
    }
    return y;
}

Vec2 RowTitle::content_min_size() const {
    // The height depends on the width given; the least it can be is one line.
    double w = 0;
    for (const kit::Widget* c : shown(*this)) w = std::max(w, c->combined_min_size().x);
    return {w, _arrange(ONE_LINE, nullptr)};
}

double RowTitle::height_for_width(double width) const { return std::max(min_size.y, _arrange(width, nullptr)); }

void RowTitle::layout() {
    std::vector<Rect> places;
    _arrange(rect.w, &places);
    const auto kids = shown(*this);
    for (std::size_t i = 0; i < kids.size(); ++i) kids[i]->rect = places[i];
}
