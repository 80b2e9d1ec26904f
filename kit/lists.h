// Containers that arrange their children: a vertical or horizontal list, a row that
// flows onto further lines, a grid of equal columns and a centring box.
#pragma once

#include <optional>

#include "kit/widget.h"

namespace kit {

// Children one after another with a gap between them; spare room goes to the
// children that expand, else the group sits at `pack`'s end of the list.
class List : public Widget {
public:
    explicit List(bool vertical) : _vertical(vertical) { mouse_filter = MouseFilter::ignore; }
    std::string_view kind() const override { return _vertical ? "VBox" : "HBox"; }
    std::optional<double> separation;
    Align pack = Align::begin;
    double gap() const;

    platform::Vec2 content_min_size() const override;
    double height_for_width(double width) const override;
    void layout() override;

protected:
    void add_layout_inputs(LayoutKey& key) const override { key.add(separation).add(pack); }

private:
    std::vector<double> _widths_for(double width) const;
    bool _vertical;
};

struct VList : List {
    VList() : List(true) {}
};
struct HList : List {
    HList() : List(false) {}
};

// Children at their minimum size left to right, continuing on a new line when the
// next one does not fit.
class FlowRow : public Widget {
public:
    FlowRow() { mouse_filter = MouseFilter::ignore; }
    std::string_view kind() const override { return "FlowRow"; }
    double h_gap = 8;
    double v_gap = 8;
    bool centered = false;

    platform::Vec2 content_min_size() const override;
    double height_for_width(double width) const override;
    void layout() override;

protected:
    void add_layout_inputs(LayoutKey& key) const override { key.add(h_gap).add(v_gap).add(centered); }

private:
    // The height the rows take at `width`, with each visible child's place in `out`.
    double _flow(double width, std::vector<platform::Rect>* out) const;
};

// Children in rows of `columns` cells of equal width.
class Grid : public Widget {
public:
    explicit Grid(int columns = 2) : columns(columns) { mouse_filter = MouseFilter::ignore; }
    std::string_view kind() const override { return "Grid"; }
    int columns;
    double h_gap = 8;
    double v_gap = 8;

    platform::Vec2 content_min_size() const override;
    double height_for_width(double width) const override;
    void layout() override;

protected:
    void add_layout_inputs(LayoutKey& key) const override { key.add(columns).add(h_gap).add(v_gap); }

private:
    double _cell_width(double width) const;
    double _rows_height(double width, std::vector<platform::Rect>* out) const;
};

// Its children at their minimum size in the middle of it.
class Center : public Widget {
public:
    Center() { mouse_filter = MouseFilter::ignore; }
    void layout() override;
};

}  // namespace kit
