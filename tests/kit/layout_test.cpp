/*
 * Checks the sizes and places that layout gives to lists, panels, grids and flow rows, and how
 * text is wrapped, elided and fitted into labels and buttons. Most tests build a small tree under
 * a Root, size it, run update_and_layout and then read the rects, which are relative to the
 * parent. The text tests call wrap_text and elide_text directly and measure the results with the
 * same font.
 */
#include <gtest/gtest.h>

#include "kit/button.h"
#include "kit/label.h"
#include "kit/lists.h"
#include "kit/panel.h"
#include "kit/rich_text.h"
#include "kit/root.h"
#include "kit/text_layout.h"

using namespace kit;
using platform::Rect;

namespace {

// Adds an empty widget with nothing but a minimum size, so the expected rects follow from plain
// sums.
Widget& fixed(Widget& parent, double w, double h) {
    Widget& c = parent.add<Widget>();
    c.min_size = {w, h};
    return c;
}

// Edges may touch; the 1e-9 allows for rounding in the sums.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 1e-9 && inner.y >= outer.y - 1e-9 && inner.x + inner.w <= outer.x + outer.w + 1e-9 &&
           inner.y + inner.h <= outer.y + outer.h + 1e-9;
}

bool ends_with(std::string_view text, std::string_view end) {
    // The length is compared first because the unsigned subtraction would wrap for a text shorter
    // than its ending.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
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
    // 28 is the first child's 20 plus the gap of 8; the height of 25 comes from the taller child,
    // and the shorter one is stretched to it.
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
    // The padding counts on both sides: 50 + 2 × 12 = 74 wide and 20 + 2 × 10 = 40 high.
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
    // Three columns have two gaps of 8 between them, hence the 16.
    const double cell = (300 - 16) / 3.0;
    EXPECT_DOUBLE_EQ(grid.children()[1]->rect.x, cell + 8);
    EXPECT_DOUBLE_EQ(grid.children()[3]->rect.y, 22 + 8);  // the first row is as tall as its tallest
    // The fourth child, 23 high, makes up the second row alone.
    EXPECT_DOUBLE_EQ(grid.rect.h, 22 + 8 + 23);

    auto& flow = root.add<FlowRow>();
    for (int i = 0; i < 3; ++i) fixed(flow, 120, 30);
    // Three children of 120 with two gaps need 376. At 300 only two fit, so there are two rows; at
    // 400 one row holds them all.
    EXPECT_DOUBLE_EQ(flow.height_for_width(300), 30 + 8 + 30);
    EXPECT_DOUBLE_EQ(flow.height_for_width(400), 30);
}

TEST(WidgetLayout, WrappedLabelLinesFitAndLongWordsBreak) {
    const platform::Font font;
    const double size = 16;
    const auto lines = wrap_text(font, size, "a few words that wrap onto several lines here", 90);
    ASSERT_GT(lines.size(), 2u);
    for (const auto& l : lines) EXPECT_LE(font.width(l, size), 90) << l;

    // With no space to wrap at, the word has to be split inside; the joined pieces show that
    // nothing is lost or added, such as a hyphen.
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

TEST(WidgetLayout, ElidedTextFitsItsWidthAndEndsWithAnEllipsis) {
    const platform::Font font;
    const double size = 14;
    const std::string text = "Spiral · not seen yet";
    const double full = font.width(text, size);
    EXPECT_EQ(elide_text(font, size, text, full), text);  // fits: left alone
    // From one unit too narrow down to room for the ellipsis alone, where nothing of the text can
    // be kept.
    for (const double width : {full - 1, full / 2, 30.0, font.width("…", size)}) {
        SCOPED_TRACE(width);
        const std::string cut = elide_text(font, size, text, width);
        ASSERT_TRUE(ends_with(cut, "…")) << cut;
        EXPECT_LE(font.width(cut, size), width);
        // What is kept is the start of the text, cut between whole characters and
        // without the space before the cut.
        const std::string kept = cut.substr(0, cut.size() - std::string("…").size());
        // Searching backwards from position 0 can match only there, so this tests that the text
        // starts with what was kept.
        EXPECT_EQ(text.rfind(kept, 0), 0u) << cut;
        EXPECT_FALSE(ends_with(kept, " ")) << cut;
        EXPECT_FALSE(ends_with(kept, "\xC2")) << cut;  // never half of the "·"
    }
    EXPECT_EQ(elide_text(font, size, text, 2), "");  // not even the ellipsis fits
}

TEST(WidgetLayout, ClippedButtonKeepsItsIconAndTextInsideItsMargins) {
    Theme theme;
    StyleBox box;
    box.set_pad(14, 8);
    theme.set_stylebox("Button", "normal", box);
    Root root{&theme};
    root.resize({400, 100});
    auto& grid = root.add<Grid>(3);
    auto& chip = grid.add<Button>("Spiral\nnot seen yet");
    chip.clip_text = true;
    chip.size_override = 14;
    chip.icon = platform::Picture(platform::Image(12, 14));
    for (int i = 0; i < 2; ++i) grid.add<Button>("Cycle");
    struct Case {
        double width;  // of the grid's three columns
        bool cut;
    };
    // At 300 a column is (300 - 16) / 3, about 94.7, and the side padding of 28 leaves about 66.7
    // for icon and text. At 600 about 166.7 is left, enough for the whole second line.
    for (const Case c : {Case{300, true}, Case{330, true}, Case{600, false}}) {
        SCOPED_TRACE(c.width);
        root.resize({c.width, 100});
        root.update_and_layout(0);
        // Taken anew after each layout, as the room it is checked against follows the button's
        // current rect.
        const Button::Face face = chip.face();
        const Rect room = box.content_rect({0, 0, chip.rect.w, chip.rect.h});
        EXPECT_TRUE(inside(face.icon, room));
        ASSERT_EQ(face.lines.size(), 2u);
        EXPECT_EQ(face.lines[0].text, "Spiral");
        EXPECT_EQ(ends_with(face.lines[1].text, "…"), c.cut) << face.lines[1].text;
        for (const auto& line : face.lines) {
            EXPECT_TRUE(inside(line.rect, room)) << line.text;
            EXPECT_GE(line.rect.x, face.icon.x + face.icon.w) << line.text;  // beside the icon, not over it
        }
    }
}

TEST(WidgetLayout, WrappedTextIsAsTallAsTheWidthItIsDrawnAt) {
    // A card laid out narrow first and wide later (the side panel widening) fits
    // its text at the new width, not at the one it had before.
    Theme theme;
    StyleBox pad;
    pad.set_pad(10, 10);
    theme.set_stylebox("Panel", "panel", pad);
    Root root{&theme};
    auto& page = root.add<VList>();
    auto& label_card = page.add<Panel>();
    auto& label = label_card.add<Label>("Packs five more pegs into every board of the game.");
    label.wrap = true;
    auto& rich_card = page.add<Panel>();
    auto& rich = rich_card.add<RichText>("Packs five more pegs into every board of the game.");
    // Going back to 120 shows that the cards grow again as well as shrink, so no height from an
    // earlier width is kept.
    for (const double width : {120.0, 600.0, 120.0}) {
        SCOPED_TRACE(width);
        root.resize({width, 400});
        root.update_and_layout(0);
        const double line_h = label.font().line_height(label.font_size());
        // The 20 is the panel's padding, 10 above and 10 below.
        EXPECT_EQ(label_card.rect.h, 20 + std::ceil(line_h * static_cast<double>(label.lines().size())));
        // Holds both ways: one line at 600, more than one at 120.
        EXPECT_EQ(label.lines().size() == 1, width == 600);
        EXPECT_EQ(rich_card.rect.h, 20 + rich.height_for_width(rich.rect.w));
        EXPECT_EQ(rich.lines_for(rich.rect.w).size() == 1, width == 600);
    }
}
