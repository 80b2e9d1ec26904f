// Keyboard navigation over a small panel: a row of tabs above a scrolling list of
// rows, each with a buy button and a switch, as the shop has them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/button.h"
#include "kit/lists.h"
#include "kit/root.h"
#include "kit/scroll_area.h"

namespace kit {
namespace {

using platform::Key;

platform::KeyEvent press(Key k, bool shift = false, std::string action = {}) {
    platform::KeyEvent e;
    e.key = k;
    e.shift = shift;
    e.action = std::move(action);
    return e;
}

struct Panel {
    Theme theme;
    Root root{&theme};
    std::vector<Button*> tabs;
    ScrollArea* scroll = nullptr;
    VList* rows = nullptr;

    Panel() {
        root.resize({400, 300});
        auto& frame = root.add<VList>();
        auto& tab_row = frame.add<HList>();
        for (const char* name : {"Shop", "Pegs", "Minions", "Stats"}) {
            Button& b = tab_row.add<Button>(name);
            b.min_size = {60, 40};
            b.keyboard_reachable(std::string("tab:") + name);
            tabs.push_back(&b);
        }
        scroll = &frame.add<ScrollArea>();
        scroll->min_size.y = 150;
        rows = &scroll->add<VList>();
        build_rows({"a", "b", "c", "d", "e", "f"});
        layout();
    }
    // One row per id: a buy button and its switch, 60 high.
    void build_rows(const std::vector<std::string>& ids) {
        rows->dispose_children();
        for (const std::string& id : ids) {
            auto& row = rows->add<HList>();
            Button& buy = row.add<Button>("buy " + id);
            buy.min_size = {100, 60};
            buy.keyboard_reachable("buy:" + id);
            Button& sw = row.add<Button>("switch " + id);
            sw.min_size = {60, 60};
            sw.keyboard_reachable("switch:" + id);
        }
    }
    void layout() { root.update_and_layout(0); }
    Button& buy(std::size_t row) const { return *static_cast<Button*>(rows->children()[row]->children()[0].get()); }
    Button& toggle(std::size_t row) const { return *static_cast<Button*>(rows->children()[row]->children()[1].get()); }
    std::string focused() const {
        const auto* b = dynamic_cast<const Button*>(root.focused());
        return b ? b->text : "(board)";
    }
    std::vector<std::string> walk(int presses, bool shift) {
        std::vector<std::string> seen;
        for (int i = 0; i < presses; ++i) {
            EXPECT_TRUE(root.key(press(Key::tab, shift)));
            seen.push_back(focused());
        }
        return seen;
    }
    // The focused control lies inside the scroll area's window.
    bool focus_in_view() const {
        const Widget* f = root.focused();
        const platform::Vec2 top = scroll->to_local(f->global_transform().apply({0, 0}));
        return top.y >= 0 && top.y + f->rect.h <= scroll->rect.h;
    }
};

TEST(FocusOrder, TabWalksTheShownEnabledControlsInReadingOrderAndPassesTheBoard) {
    Panel p;
    p.tabs[2]->visible = false;              // a tab not unlocked yet
    p.buy(0).disabled = true;                // an upgrade the coins do not pay for
    p.rows->children()[1]->visible = false;  // a row not shown
    for (std::size_t i = 3; i < 6; ++i) p.rows->children()[i]->visible = false;
    p.layout();

    const std::vector<std::string> forward = {"Shop",  "Pegs",     "Stats",   "switch a",
                                              "buy c", "switch c", "(board)", "Shop"};
    EXPECT_EQ(p.walk(8, false), forward);
    p.root.set_focus(nullptr);
    const std::vector<std::string> back = {"switch c", "buy c", "switch a", "Stats", "Pegs", "Shop", "(board)"};
    EXPECT_EQ(p.walk(7, true), back);
}

TEST(FocusOrder, ArrowsMoveAlongTheTabsAndBetweenRowsScrollingTheFocusIntoView) {
    Panel p;
    p.tabs[1]->visible = false;
    p.layout();
    // Without a focused control the arrows are the game's (the board aims with them).
    EXPECT_FALSE(p.root.key(press(Key::right)));

    p.root.move_focus(p.tabs[0]);
    EXPECT_TRUE(p.root.key(press(Key::right)));
    EXPECT_EQ(p.focused(), "Minions");  // past the hidden tab
    EXPECT_TRUE(p.root.key(press(Key::left)));
    EXPECT_EQ(p.focused(), "Shop");
    EXPECT_TRUE(p.root.key(press(Key::left)));  // nothing further left: kept, and not the game's
    EXPECT_EQ(p.focused(), "Shop");

    EXPECT_TRUE(p.root.key(press(Key::down)));
    EXPECT_EQ(p.focused(), "buy a");
    EXPECT_TRUE(p.root.key(press(Key::right)));
    EXPECT_EQ(p.focused(), "switch a");
    for (const char* expected : {"switch b", "switch c", "switch d", "switch e", "switch f"}) {
        EXPECT_TRUE(p.root.key(press(Key::down)));
        EXPECT_EQ(p.focused(), expected);
        EXPECT_TRUE(p.focus_in_view()) << expected << " at offset " << p.scroll->offset();
    }
    EXPECT_DOUBLE_EQ(p.scroll->offset(), p.scroll->max_offset());
    for (int i = 0; i < 5; ++i) p.root.key(press(Key::up));
    EXPECT_EQ(p.focused(), "switch a");
    EXPECT_TRUE(p.focus_in_view());
    // Up from the first row leaves the list for the tab above it.
    EXPECT_TRUE(p.root.key(press(Key::up)));
    EXPECT_EQ(p.focused(), "Minions");
}

TEST(FocusOrder, ARowScrolledOutOfAnotherListIsNoArrowTarget) {
    Panel p;
    p.scroll->set_offset(p.scroll->max_offset());
    p.layout();
    // Row a lies above the list's window, level with the tabs; from the last tab the
    // right arrow has nowhere to go rather than jumping into the hidden row.
    p.root.move_focus(p.tabs[3]);
    p.root.key(press(Key::right));
    EXPECT_EQ(p.focused(), "Stats");
    p.root.key(press(Key::down));
    EXPECT_TRUE(p.focus_in_view());
}

TEST(FocusOrder, FocusFollowsItsControlThroughARebuildOrTakesItsPlace) {
    Panel p;
    p.root.move_focus(&p.buy(2));
    // The page is rebuilt: the new "buy c" takes the focus, in view.
    p.build_rows({"a", "b", "c", "d", "e", "f"});
    EXPECT_EQ(p.root.focused(), nullptr);  // no dangling pointer meanwhile
    p.layout();
    EXPECT_EQ(p.focused(), "buy c");
    EXPECT_TRUE(p.focus_in_view());

    // Rebuilt without it: the control now at its place in reading order.
    p.build_rows({"a", "b", "x", "y"});
    p.layout();
    EXPECT_EQ(p.focused(), "buy x");

    // Hidden in place: the focus moves on rather than staying on what is not shown.
    p.rows->children()[2]->visible = false;
    p.layout();
    EXPECT_EQ(p.focused(), "buy y");

    // Disabled in place (bought what the coins paid for): the focus stays, and Enter
    // on it is nobody's, not a shot.
    p.buy(3).disabled = true;
    p.layout();
    EXPECT_EQ(p.focused(), "buy y");
    EXPECT_TRUE(p.root.key(press(Key::enter, false, "fire")));
    // Tab goes on from its place, not from the top.
    EXPECT_TRUE(p.root.key(press(Key::tab)));
    EXPECT_EQ(p.focused(), "switch y");
    p.root.move_focus(&p.buy(3));
    EXPECT_TRUE(p.root.key(press(Key::tab, true)));
    EXPECT_EQ(p.focused(), "switch b");

    // A page emptied of controls leaves the keys to the game.
    p.build_rows({});
    p.tabs.clear();
    p.root.children()[0]->children()[0]->dispose_children();
    p.layout();
    EXPECT_EQ(p.root.focused(), nullptr);
}

TEST(FocusOrder, EscapeGivesTheKeysBackAndAClickNeverFocusesAKeyboardControl) {
    Panel p;
    int pressed = 0;
    p.buy(0).on_pressed = [&] { ++pressed; };
    p.root.move_focus(&p.buy(0));
    EXPECT_FALSE(p.root.key(press(Key::space, false, "fire")));  // Space is the fire key
    EXPECT_TRUE(p.root.key(press(Key::enter, false, "fire")));
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(p.root.key(press(Key::escape, false, "ui_cancel")));
    EXPECT_EQ(p.root.focused(), nullptr);
    EXPECT_FALSE(p.root.key(press(Key::escape, false, "ui_cancel")));  // the game's now

    const platform::Vec2 middle = p.buy(0).global_transform().apply({50, 30});
    p.root.pointer({platform::PointerKind::press, middle, true});
    p.root.pointer({platform::PointerKind::release, middle, true});
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(p.root.focused(), nullptr);
    EXPECT_FALSE(p.root.key(press(Key::enter, false, "fire")));
}

TEST(FocusOrder, ALayerThatTrapsTheFocusKeepsTabInsideItWrapping) {
    Panel p;
    auto& dialog = p.root.add<HList>();
    dialog.traps_focus = true;
    for (const char* name : {"No", "Yes"}) dialog.add<Button>(name).focusable = true;
    p.layout();
    p.root.move_focus(p.tabs[0]);
    EXPECT_EQ(p.walk(3, false), (std::vector<std::string>{"No", "Yes", "No"}));
    EXPECT_FALSE(p.root.key(press(Key::escape, false, "ui_cancel")));  // the dialog's to close
    dialog.visible = false;
    EXPECT_EQ(p.walk(1, false), (std::vector<std::string>{"Shop"}));
}

}  // namespace
}  // namespace kit
