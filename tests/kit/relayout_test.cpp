// The tree is laid out only where something changed: every kind of change must give
// the places a tree built with the change from the start gets, and a steady tree
// lays nothing out.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kit/button.h"
#include "kit/label.h"
#include "kit/lists.h"
#include "kit/panel.h"
#include "kit/rich_text.h"
#include "kit/root.h"

using namespace kit;
using platform::Rect;

namespace {

// A list that counts its layouts.
class CountingList : public VList {
public:
    // Counts first and then delegates, so the places are still the ones VList gives. The count is
    // never reset; tests compare it with a value read earlier.
    void layout() override {
        ++layouts;
        VList::layout();
    }
    int layouts = 0;
};

// A small page: a card with a wrapped text and a button beside it, a grid, a flow
// of chips and a rich text, each under lists as the shop nests them.
struct Page {
    Root root;
    Theme theme;
    Theme large;  // every text larger
    CountingList* column = nullptr;
    Panel* card = nullptr;
    HList* card_row = nullptr;
    Label* text = nullptr;
    Button* button = nullptr;
    CountingList* side = nullptr;
    Grid* grid = nullptr;
    FlowRow* chips = nullptr;
    RichText* rich = nullptr;

    // Builds the tree without laying it out, so a test can apply a change either before the first
    // frame() or after it.
    Page() {
        // No widget uses Big while the page is being built; the style and font size cases switch a
        // label to it later.
        theme.set_variation("Big", "Label");
        theme.set_font_size("Big", "font_size", 30);
        large.default_font_size = 26;
        // The root is handed the address of a member, so a Page has to stay where it was built.
        root.own_theme = &theme;
        root.resize({420, 600});
        column = &root.add<CountingList>();
        card = &column->add<Panel>();
        StyleBox box;
        box.set_pad(10, 6);
        card->box_override = box;
        card_row = &card->add<HList>();
        text = &card_row->add<Label>(
            "A card text long enough to wrap onto a second line and a third line inside its narrow card");
        text->wrap = true;
        text->expand_h = true;
        button = &card_row->add<Button>("Buy");
        button->min_size = {80, 40};
        side = &column->add<CountingList>();
        grid = &side->add<Grid>(3);
        for (int i = 0; i < 5; ++i) grid->add<Label>("cell " + std::to_string(i));
        chips = &side->add<FlowRow>();
        for (int i = 0; i < 6; ++i) chips->add<Button>("chip " + std::to_string(i)).min_size = {90, 30};
        rich = &column->add<RichText>("[b]Bold[/b] and plain words after it");
    }
    // A time step of zero brings the layout up to date without letting time pass for animations.
    void frame() { root.update_and_layout(0); }
};

// Walks the tree parent first, in child order. An invisible child is skipped with everything under
// it, so the rects of a hidden branch take no part in a comparison, while an added, removed or
// hidden child also changes the length of the list.
void collect(const Widget& w, std::vector<Rect>& out) {
    out.push_back(w.rect);
    for (const auto& c : w.children()) {
        if (c->visible) collect(*c, out);
    }
}

std::vector<Rect> rects(const Page& page) {
    std::vector<Rect> out;
    collect(page.root, out);
    return out;
}

}  // namespace

TEST(Relayout, EveryChangeGivesThePlacesOfATreeBuiltWithIt) {
    // Each change runs on two separate pages, so it reaches everything through its Page argument
    // and captures nothing.
    const struct {
        const char* what;
        std::function<void(Page&)> change;
    } cases[] = {
        {"a text", [](Page& p) { p.text->set_text("Short"); }},
        {"a button's text", [](Page& p) { p.button->text = "A much longer price"; }},
        {"a visibility", [](Page& p) { p.grid->visible = false; }},
        {"a minimum size",
         [](Page& p) {
             p.button->min_size = {160, 90};
         }},
        {"a minimum height", [](Page& p) { p.chips->children()[2]->min_size.y = 70; }},
        {"an expansion", [](Page& p) { p.text->expand_h = false; }},
        {"an alignment", [](Page& p) { p.card->align_h = Align::end; }},
        {"a style", [](Page& p) { p.text->variation = "Big"; }},
        {"a font size", [](Page& p) { p.grid->children()[1]->variation = "Big"; }},
        {"a theme", [](Page& p) { p.side->own_theme = &p.large; }},
        {"a gap", [](Page& p) { p.side->separation = 30; }},
        {"a grid's columns", [](Page& p) { p.grid->columns = 2; }},
        {"a flow's gap", [](Page& p) { p.chips->h_gap = 40; }},
        {"a box's margins",
         [](Page& p) {
             // The whole box is replaced, so the padding goes from the page's 10 and 6 to 40 and
             // 30.
             StyleBox box;
             box.set_pad(40, 30);
             p.card->box_override = box;
         }},
        {"a markup", [](Page& p) { p.rich->set_markup("[font_size=40]Large[/font_size]"); }},
        {"a child added",
         [](Page& p) {
             p.side->add<Button>("New").min_size = {300, 50};
         }},
        {"a child removed", [](Page& p) { p.card_row->children()[1]->dispose(); }},
        {"a child moved", [](Page& p) { p.column->move_child(*p.rich, 0); }},
        {"the window's size",
         [](Page& p) {
             p.root.resize({260, 500});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Page changed;
        // This frame gives the page places that can go stale. Without it both pages would get
        // their first layout after the change and would agree trivially.
        changed.frame();
        const auto before = rects(changed);
        c.change(changed);
        changed.frame();
        Page fresh;
        c.change(fresh);
        fresh.frame();
        EXPECT_EQ(rects(changed), rects(fresh));
        // Guards the table itself: a change that moved nothing would satisfy the equality above
        // even if no second layout had run.
        EXPECT_NE(rects(changed), before);
    }
}

TEST(Relayout, ASteadyTreeIsNotLaidOutAndAChangeLaysOutOnlyItsBranch) {
    Page page;
    page.frame();
    // The counts after the first frame are the baseline, so the test does not depend on how many
    // passes a first layout takes.
    const int column = page.column->layouts, side = page.side->layouts;
    for (int i = 0; i < 5; ++i) page.frame();
    EXPECT_EQ(page.column->layouts, column);
    EXPECT_EQ(page.side->layouts, side);

    // Setting the same text again changes nothing.
    page.text->set_text(page.text->text());
    page.frame();
    EXPECT_EQ(page.column->layouts, column);

    // The card's text is under the column but beside the side list, which keeps its
    // size and so its layout.
    page.text->set_text("Short");
    page.frame();
    // One change costs the column a single pass, and the further frame below costs none, so a
    // change is used up by the frame that handles it.
    EXPECT_EQ(page.column->layouts, column + 1);
    EXPECT_EQ(page.side->layouts, side);
    page.frame();
    EXPECT_EQ(page.column->layouts, column + 1);
}

TEST(Relayout, AChangeInsideAHiddenBranchShowsWhenItIsShownAgain) {
    Page page;
    page.frame();
    page.side->visible = false;
    // One frame passes with the branch hidden before the changes and another after them, so the
    // changes have to survive a frame that does not show them.
    page.frame();
    page.grid->columns = 1;
    page.chips->children()[0]->min_size = {200, 80};
    page.frame();
    page.side->visible = true;
    page.frame();

    // This page is never hidden and has the changes before its first frame, which makes its places
    // the reference.
    Page fresh;
    fresh.grid->columns = 1;
    fresh.chips->children()[0]->min_size = {200, 80};
    fresh.frame();
    EXPECT_EQ(rects(page), rects(fresh));
}
