#include <gtest/gtest.h>

#include "kit/lists.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/root.h"
#include "kit/text_layout.h"

using namespace kit;
using platform::Rect;

namespace {

Widget& fixed(Widget& parent, double w, double h) {
    Widget& c = parent.add<Widget>();
    c.min_size = {w, h};
    return c;
}

}  // namespace

TEST(WidgetLayout, NestedListsSpaceChildrenByEight) {
    Root root;
    root.resize({400, 300});
    auto& col = root.add<VList>();
    fixed(col, 50, 20);
    auto& row = col.add<HList>();
    auto& a = fixed(row, 30, 10);
    auto& b = fixed(row, 40, 25);
    b.expand_h = true;
    fixed(col, 10, 10);
    root.update_and_layout(0);

    EXPECT_EQ(col.combined_min_size().y, 20 + 8 + 25 + 8 + 10);
    EXPECT_EQ(row.rect, (Rect{0, 28, 400, 25}));
    EXPECT_EQ(a.rect, (Rect{0, 0, 30, 25}));
    // The expanding child takes the spare room after the gap.
    EXPECT_EQ(b.rect, (Rect{38, 0, 400 - 38, 25}));
    EXPECT_EQ(col.children()[2]->rect.y, 28 + 25 + 8);
}

TEST(WidgetLayout, PanelPutsItsChildInsideTheMargins) {
    Root root;
    root.resize({200, 100});
    auto& panel = root.add<Panel>();
    StyleBox box;
    box.set_pad(12, 10);
    panel.box_override = box;
    panel.align_h = panel.align_v = Align::begin;
    fixed(panel, 50, 20);
    root.update_and_layout(0);
    EXPECT_EQ(panel.rect, (Rect{0, 0, 74, 40}));
    EXPECT_EQ(panel.children()[0]->rect, (Rect{12, 10, 50, 20}));
}

TEST(WidgetLayout, GridAndFlowRowWrapIntoRows) {
    Root root;
    root.resize({300, 300});
    auto& grid = root.add<Grid>(3);
    grid.align_v = Align::begin;
    for (int i = 0; i < 4; ++i) fixed(grid, 10, 20 + i);
    root.update_and_layout(0);
    const double cell = (300 - 16) / 3.0;
    EXPECT_DOUBLE_EQ(grid.children()[1]->rect.x, cell + 8);
    EXPECT_DOUBLE_EQ(grid.children()[3]->rect.y, 22 + 8);  // the first row is as tall as its tallest
    EXPECT_DOUBLE_EQ(grid.rect.h, 22 + 8 + 23);

    auto& flow = root.add<FlowRow>();
    for (int i = 0; i < 3; ++i) fixed(flow, 120, 30);
    EXPECT_DOUBLE_EQ(flow.height_for_width(300), 30 + 8 + 30);
    EXPECT_DOUBLE_EQ(flow.height_for_width(400), 30);
}

TEST(WidgetLayout, WrappedLabelLinesFitAndLongWordsBreak) {
    const platform::Font font;
    const double size = 16;
    const auto lines = wrap_text(font, size, "a few words that wrap onto several lines here", 90);
    ASSERT_GT(lines.size(), 2u);
    for (const auto& l : lines) EXPECT_LE(font.width(l, size), 90) << l;

    const auto broken = wrap_text(font, size, "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo=", 60);
    ASSERT_GT(broken.size(), 2u);
    std::string joined;
    for (const auto& l : broken) joined += l;
    EXPECT_EQ(joined, "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo=");

    EXPECT_EQ(wrap_text(font, size, "one\ntwo", 500), (std::vector<std::string>{"one", "two"}));

    Label label("a few words that wrap onto several lines here");
    label.wrap = true;
    EXPECT_EQ(label.height_for_width(90), std::ceil(font.line_height(16) * static_cast<double>(lines.size())));
}
