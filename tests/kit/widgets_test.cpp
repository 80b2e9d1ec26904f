/*
 * Drives buttons, scroll areas and text areas through a real Root: events go in at the root, and
 * the tests read back widget state, callbacks and whether the event was consumed. That return
 * value matters as much as the state, since an unconsumed event is left for the game. Hit tests
 * rely on the rects from the latest layout, so widgets are laid out before the first event is
 * sent. Keys and text go to the focused widget, so those tests take the focus first.
 */
#include <gtest/gtest.h>

#include "kit/button.h"
#include "kit/lists.h"
#include "kit/panel.h"
#include "kit/root.h"
#include "kit/scroll_area.h"
#include "kit/text_area.h"

using namespace kit;
using platform::PointerEvent;
using platform::PointerKind;

namespace {

PointerEvent at(PointerKind k, double x, double y) { return {k, {x, y}, true}; }

// Gives each button state its own background colour, so a test can tell from the colour alone
// which box was chosen. The theme is declared before the root that points to it, so it is built
// first and destroyed last.
struct Fixture {
    Theme theme;
    Root root{&theme};
    Fixture() {
        StyleBox normal, hover, pressed, disabled;
        normal.bg = {1, 0, 0, 1};
        hover.bg = {0, 1, 0, 1};
        pressed.bg = {0, 0, 1, 1};
        disabled.bg = {0.5f, 0.5f, 0.5f, 1};
        theme.set_stylebox("Button", "normal", normal);
        theme.set_stylebox("Button", "hover", hover);
        theme.set_stylebox("Button", "pressed", pressed);
        theme.set_stylebox("Button", "disabled", disabled);
        root.resize({400, 300});
    }
    Button& button(platform::Rect r) {
        auto& b = root.add<Button>("Buy");
        b.align_h = b.align_v = Align::begin;
        b.min_size = {r.w, r.h};
        root.update_and_layout(0);
        // Written after the layout pass, which would otherwise place this begin-aligned button at
        // the window's corner instead of at the rect asked for.
        b.rect = r;
        return b;
    }
};

}  // namespace

TEST(ButtonInput, StatesFollowThePointerAndOnlyAReleaseInsideFires) {
    Fixture f;
    auto& b = f.button({10, 10, 100, 40});
    int fired = 0;
    b.on_pressed = [&] { ++fired; };
    EXPECT_EQ(b.state(), ButtonState::normal);
    f.root.pointer(at(PointerKind::motion, 20, 20));
    EXPECT_EQ(b.state(), ButtonState::hover);
    EXPECT_EQ(b.box(b.state())->bg, (platform::Color{0, 1, 0, 1}));
    EXPECT_TRUE(f.root.pointer(at(PointerKind::press, 20, 20)));
    EXPECT_EQ(b.state(), ButtonState::pressed);
    f.root.pointer(at(PointerKind::motion, 300, 200));  // dragged off: no longer pressed
    EXPECT_EQ(b.state(), ButtonState::normal);
    // The press began inside, but the release decides: let go out here, it must not fire.
    f.root.pointer(at(PointerKind::release, 300, 200));
    EXPECT_EQ(fired, 0);
    f.root.pointer(at(PointerKind::press, 20, 20));
    f.root.pointer(at(PointerKind::release, 20, 20));
    EXPECT_EQ(fired, 1);
    b.disabled = true;
    // The count stays at 1 from the click before, so a disabled button swallows or ignores the
    // click but never fires.
    f.root.pointer(at(PointerKind::press, 20, 20));
    f.root.pointer(at(PointerKind::release, 20, 20));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(b.box(b.state())->bg, (platform::Color{0.5f, 0.5f, 0.5f, 1}));
    // Outside every stopping widget the event passes through to the game.
    EXPECT_FALSE(f.root.pointer(at(PointerKind::press, 300, 200)));
}

TEST(ButtonInput, TooltipAppearsAfterTheDelay) {
    Fixture f;
    auto& b = f.button({10, 10, 100, 40});
    b.tooltip = "Capped";
    f.root.pointer(at(PointerKind::motion, 20, 20));
    f.root.update_and_layout(0.3);
    EXPECT_FALSE(f.root.tooltip_showing());
    // The two steps add up to 0.55 s, so the delay must end somewhere after 0.3 s and no later
    // than that.
    f.root.update_and_layout(0.25);
    EXPECT_TRUE(f.root.tooltip_showing());
    // Leaving the button hides the tooltip at once, with no update in between.
    f.root.pointer(at(PointerKind::motion, 300, 200));
    EXPECT_FALSE(f.root.tooltip_showing());
}

TEST(ButtonInput, PivotScaleMovesTheHitArea) {
    Fixture f;
    auto& b = f.button({100, 100, 100, 100});
    b.scale = 0.5;
    b.pivot = {50, 50};  // now covers 125..175
    // This point is inside the unscaled rect, which starts at 100, but outside the scaled one,
    // which starts at 125.
    EXPECT_FALSE(f.root.pointer(at(PointerKind::press, 110, 110)));
    f.root.pointer(at(PointerKind::release, 110, 110));
    EXPECT_TRUE(f.root.pointer(at(PointerKind::press, 130, 130)));
    f.root.pointer(at(PointerKind::release, 130, 130));
    b.visible = false;  // hidden widgets are not hit
    // The point is the pivot itself, which the button covers at any scale, so only the visibility
    // can make this miss.
    EXPECT_FALSE(f.root.pointer(at(PointerKind::press, 150, 150)));
}

TEST(ButtonInput, CentredPivotFollowsTheRectLayoutGives) {
    // The scale starts while the widget has no size yet (it was hidden); the first
    // layout after it decides where the middle is.
    Fixture f;
    auto& b = f.root.add<Button>("Pegs");
    b.pivot_at_centre = true;
    b.scale = 2;
    b.align_h = b.align_v = Align::begin;
    b.min_size = {100, 40};
    f.root.update_and_layout(0);
    // The middle of a 100 x 40 button is {50, 20}, and scaling about it leaves it in place. Scaled
    // by 2 about the corner instead, it would land on {100, 40}.
    const platform::Vec2 mid = b.global_transform().apply({50, 20});
    EXPECT_DOUBLE_EQ(mid.x, 50);
    EXPECT_DOUBLE_EQ(mid.y, 20);
    // Grown by 50 and 20 on every side: -50..150 across, -20..60 down.
    EXPECT_TRUE(f.root.pointer(at(PointerKind::press, 140, 55)));
    f.root.pointer(at(PointerKind::release, 140, 55));
    EXPECT_FALSE(f.root.pointer(at(PointerKind::press, 160, 55)));
}

TEST(ButtonInput, RootWantsThePointingHandOverButtonsAClickWouldPress) {
    Fixture f;
    auto& b = f.button({100, 100, 100, 40});
    auto& inner = b.add<Widget>();  // something drawn inside the button that the pointer hits
    inner.mouse_filter = MouseFilter::stop;
    inner.free_placement = true;
    // The rect is relative to the button at {100, 100}, so the child covers 110 to 130 both ways
    // and the case at 115, 115 lands on it.
    inner.rect = {10, 10, 20, 20};
    using platform::Cursor;
    struct Case {
        double x, y;
        bool disabled;
        Cursor want;
    };
    const Case cases[] = {
        {150, 120, false, Cursor::pointing_hand},
        {115, 115, false, Cursor::pointing_hand},  // on the button's child
        {150, 120, true, Cursor::arrow},
        {20, 20, false, Cursor::arrow},  // nothing there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) + (c.disabled ? " disabled" : ""));
        // The cases share one button, so the flag is set every time, and before the motion that
        // the cursor is read after.
        b.disabled = c.disabled;
        f.root.pointer(at(PointerKind::motion, c.x, c.y));
        EXPECT_EQ(f.root.wanted_cursor(), c.want);
    }
}

TEST(Disposal, AButtonMayDisposeItsOwnPageWhileItsHandlerRuns) {
    Fixture f;
    auto& page = f.root.add<VList>();
    auto& b = page.add<Button>("Rebuild");
    b.min_size = {100, 40};
    bool ran = false;
    // The handler goes on using its captures and the button after dispose(), so the page may only
    // be destroyed once the handler has returned.
    b.on_pressed = [&] {
        page.dispose();
        ran = true;
        EXPECT_EQ(b.text, "Rebuild");  // still alive until the handler has finished
    };
    f.root.update_and_layout(0);
    f.root.pointer(at(PointerKind::press, 10, 10));
    f.root.pointer(at(PointerKind::release, 10, 10));
    EXPECT_TRUE(ran);
    // By the time the release returns, the page is out of the tree and the root no longer points
    // at the button that was under the pointer.
    EXPECT_TRUE(f.root.children().empty());
    EXPECT_EQ(f.root.hovered_widget(), nullptr);
}

// A 200 x 100 scroll area at the window's corner over a 500 high child.
template <class Child>
Child& tall_child(Fixture& f, ScrollArea*& area_out) {
    auto& area = f.root.add<ScrollArea>();
    area.align_h = area.align_v = Align::begin;
    area.min_size = {200, 100};
    auto& child = area.add<Child>();
    child.min_size = {0, 500};
    f.root.update_and_layout(0);
    area_out = &area;
    return child;
}

TEST(Scrolling, OffsetStaysInRangeWhenTheContentShrinks) {
    Fixture f;
    ScrollArea* scroll = nullptr;
    Widget& content = tall_child<Widget>(f, scroll);
    ScrollArea& area = *scroll;
    // The range is the content's height less the area's: 500 - 100 = 400.
    EXPECT_EQ(area.max_offset(), 400);
    // A negative wheel step scrolls down, so three of them raise the offset.
    f.root.wheel({{50, 50}, 0, -3});
    EXPECT_EQ(area.offset(), 3 * ScrollArea::WHEEL_STEP);
    // 390 is valid for the tall content, but 150 high content leaves only 150 - 100 = 50, so the
    // next layout has to pull the offset back and place the content at -50.
    area.set_offset(390);
    content.min_size = {0, 150};
    f.root.update_and_layout(0);
    EXPECT_EQ(area.offset(), 50);
    EXPECT_EQ(content.rect.y, -50);
    // At 80 the content fits inside the 100 high area: there is nothing to scroll, and the bar
    // goes away.
    content.min_size = {0, 80};
    f.root.update_and_layout(0);
    EXPECT_EQ(area.offset(), 0);
    EXPECT_FALSE(area.bar_shown());
}

TEST(Scrolling, WheelOverACardThatStopsClicksStillScrollsItsList) {
    Fixture f;
    ScrollArea* area = nullptr;
    // The test means something only if the panel really stops clicks, so this is required before
    // the wheel is tried.
    ASSERT_EQ(tall_child<Panel>(f, area).mouse_filter, MouseFilter::stop);
    EXPECT_TRUE(f.root.wheel({{50, 50}, 0, -2}));
    EXPECT_EQ(area->offset(), 2 * ScrollArea::WHEEL_STEP);
    EXPECT_TRUE(f.root.pointer(at(PointerKind::press, 50, 50)));  // clicks still stop at the card
}

TEST(TextEditing, InsertSelectDeleteAndStayOnCharacterBoundaries) {
    Fixture f;
    auto& ta = f.root.add<TextArea>();
    ta.min_size = {300, 100};
    f.root.update_and_layout(0);
    ta.grab_focus();
    f.root.text("h\xC3\xA9llo");  // "héllo"
    EXPECT_EQ(ta.text(), "h\xC3\xA9llo");
    platform::KeyEvent left;
    left.key = platform::Key::left;
    for (int i = 0; i < 3; ++i) f.root.key(left);
    // The caret counts bytes. The text is 6 bytes long, and three steps left go 6, 5, 4, 3, which
    // is just after the é at bytes 1 and 2.
    EXPECT_EQ(ta.caret(), 3u);  // after the two-byte é
    platform::KeyEvent back;
    back.key = platform::Key::backspace;
    // Both bytes of the é must go together; removing one would leave invalid UTF-8.
    f.root.key(back);
    EXPECT_EQ(ta.text(), "hllo");
    platform::KeyEvent all;
    all.key = platform::Key::a;
    all.ctrl = true;
    f.root.key(all);
    EXPECT_EQ(ta.selected_text(), "hllo");
    // With everything selected, the insertion replaces the text instead of adding to it.
    ta.insert("pasted\ntext");
    EXPECT_EQ(ta.text(), "pasted\ntext");
    EXPECT_EQ(ta.rows().size(), 2u);
    ta.read_only = true;
    ta.insert("x");
    EXPECT_EQ(ta.text(), "pasted\ntext");
}

namespace {

// The action is the game command bound to the key, so one event can mean something to both a field
// and the game.
platform::KeyEvent key(platform::Key k, std::string action = {}) {
    platform::KeyEvent e;
    e.key = k;
    e.action = std::move(action);
    return e;
}

}  // namespace

// Typing is the field's, never the game's: the digits that set the speed and Space
// that fires stay in the field while it has the focus, and reach the game once
// Escape has left it, text and all. Tab is the interface's too: it leaves the field
// for the next control (the navigation tests follow it there).
TEST(TextEditing, AFocusedFieldTakesEveryKeyAndEscapeLeavesIt) {
    Fixture f;
    auto& ta = f.root.add<TextArea>();
    ta.min_size = {300, 100};
    f.root.update_and_layout(0);
    using platform::Key;
    const platform::KeyEvent game_keys[] = {
        key(Key::other, "speed_1"), key(Key::other, "speed_2"), key(Key::other, "speed_4"),
        key(Key::space, "fire"),    key(Key::enter, "fire"),    key(Key::other),
    };
    ta.grab_focus();
    for (const auto& e : game_keys) EXPECT_TRUE(f.root.key(e)) << e.action;
    // Characters arrive through text(), not key(). Of the keys above only Enter changed the field,
    // so the result is one line break followed by this text.
    f.root.text("24 ");
    EXPECT_EQ(ta.text(), "\n24 ");  // Enter made a new line

    EXPECT_TRUE(f.root.key(key(Key::escape, "ui_cancel")));
    EXPECT_FALSE(ta.has_focus());
    EXPECT_EQ(ta.text(), "\n24 ");
    // The same events now come back unconsumed, which is what lets the game act on them.
    for (const auto& e : game_keys) EXPECT_FALSE(f.root.key(e)) << e.action;
    EXPECT_FALSE(f.root.text("4"));
    EXPECT_EQ(ta.text(), "\n24 ");

    ta.grab_focus();
    EXPECT_TRUE(f.root.key(key(Key::tab)));
    EXPECT_FALSE(ta.has_focus());
    EXPECT_EQ(ta.text(), "\n24 ");
}

TEST(ButtonInput, FocusedEnterPressesItAndSpaceOnlyWhereAllowed) {
    Fixture f;
    Button& b = f.button({0, 0, 100, 40});
    b.focusable = true;
    int pressed = 0;
    b.on_pressed = [&] { ++pressed; };
    using platform::Key;
    const struct {
        bool space_presses;
        platform::KeyEvent e;
        int presses;
    } cases[] = {
        {true, key(Key::enter, "fire"), 1},  {true, key(Key::space, "fire"), 1},    {false, key(Key::enter, "fire"), 1},
        {false, key(Key::space, "fire"), 0}, {true, key(Key::other, "speed_2"), 0},
    };
    for (const auto& c : cases) {
        pressed = 0;
        b.space_presses = c.space_presses;
        // Focus is taken anew for each case, so none depends on what the previous key did to it.
        b.grab_focus();
        // A key that presses the button is consumed, and one that does not is left for others.
        EXPECT_EQ(f.root.key(c.e), c.presses > 0) << int(c.e.key) << c.space_presses;
        EXPECT_EQ(pressed, c.presses) << int(c.e.key) << c.space_presses;
    }
    // A held Enter must not press again and again. The zero expected below relies on the table's
    // last case, which resets the count and presses nothing.
    platform::KeyEvent held = key(Key::enter, "fire");
    held.repeat = true;
    EXPECT_FALSE(f.root.key(held));
    EXPECT_EQ(pressed, 0);
}
