/*
 * Drives dialogs and the ending screen the way a player does, by sending pointer, key and text
 * events to a kit::Root and stepping its time. A dialog counts as closed as soon as it starts
 * closing, but its widgets stay in the tree until the fade ends. Tests therefore check is_open()
 * or closing() at once, and run the window on for a few tenths of a second before they expect an
 * empty tree or leave. References from open() are used only before that.
 */
#include <gtest/gtest.h>

#include "kit/root.h"
#include "kit/text_area.h"
#include "platform/offscreen.h"
#include "ui/ending.h"
#include "ui/modal.h"
#include "ui/ui_theme.h"

using platform::PointerKind;

namespace {

// A root with the game's theme and a fixed size, without a real window. Time moves only when a
// test calls run() or update_and_layout().
struct Window {
    kit::Root root{&UiTheme::build()};
    explicit Window(double w = 1280, double h = 720) { root.resize({w, h}); }
    void click(kit::Widget& w) {
        // A layout with no time passing puts a freshly opened dialog's widgets in place; without
        // it the centre worked out below could be out of date.
        root.update_and_layout(0);
        const platform::Vec2 p = w.global_transform().apply({w.rect.w / 2, w.rect.h / 2});
        // Both events go through the root rather than to the widget, so whatever lies on top at
        // that point receives them.
        root.pointer({PointerKind::press, p, true});
        root.pointer({PointerKind::release, p, true});
    }
    void run(double seconds) {
        // Time passes in steps of 0.02 s, so fades go through their stages as they would over many
        // frames.
        for (double t = 0; t < seconds; t += 0.02) root.update_and_layout(0.02);
    }
};

Modal::ButtonSpec button(const char* label, std::function<void()> callback = {}, bool primary = false,
                         bool danger = false) {
    Modal::ButtonSpec b;
    b.label = label;
    b.callback = std::move(callback);
    b.primary = primary;
    b.danger = danger;
    return b;
}

platform::KeyEvent cancel() {
    platform::KeyEvent e;
    e.action = "ui_cancel";
    return e;
}

// Keys as the platform names them.
platform::KeyEvent key(platform::Key k, bool shift = false) {
    // Space and Enter both carry the action "fire", so a dialog can only tell them apart by the
    // key itself. The destructive dialog test depends on that.
    platform::KeyEvent e;
    e.key = k;
    e.action = k == platform::Key::space || k == platform::Key::enter ? "fire" : "";
    e.shift = shift;
    return e;
}
const platform::KeyEvent SPACE = key(platform::Key::space), ENTER = key(platform::Key::enter),
                         TAB = key(platform::Key::tab), BACK_TAB = key(platform::Key::tab, true),
                         LEFT = key(platform::Key::left), RIGHT = key(platform::Key::right);

}  // namespace

TEST(ModalDialog, PrimaryTakesFocusAndOtherButtonsCloseWithoutItsAction) {
    Window win;
    int reshaped = 0, closed = 0;
    Modal& m = Modal::open(win.root, "Reshape the board?", "[b]Sure?[/b]",
                           {button("Not yet"), button(
                                                   "Reshape", [&] { ++reshaped; }, true)});
    m.closed = [&] { ++closed; };
    // The focus is checked only after one update.
    win.root.update_and_layout(0.016);
    EXPECT_TRUE(Modal::is_open());
    EXPECT_EQ(m.primary()->text, "Reshape");
    EXPECT_TRUE(m.primary()->has_focus());
    EXPECT_EQ(m.buttons()[0]->variation, "");
    EXPECT_EQ(m.primary()->variation, "PrimaryButton");
    win.click(*m.buttons()[0]);
    // Closed at once for the rest of the game, although the box is still fading out on screen.
    EXPECT_FALSE(Modal::is_open());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(reshaped, 0);
    win.run(0.3);
    EXPECT_TRUE(win.root.children().empty());  // gone once the fades end
}

TEST(ModalDialog, EachDialogRunsAtMostOneCallback) {
    Window win;
    int ran = 0;
    Modal& m = Modal::open(win.root, "Hard reset?", "x",
                           {button(
                               "Erase", [&] { ++ran; }, false, true)});
    kit::Button& b = *m.buttons()[0];
    EXPECT_EQ(b.variation, "DangerButton");
    win.click(b);
    // The button can still be reached by the pointer, so only the dialog's closing state keeps the
    // callback from running twice.
    win.click(b);  // still on screen while it fades
    EXPECT_EQ(ran, 1);
    win.run(0.3);
}

TEST(ModalDialog, BackdropAndCancelCloseWithoutACallback) {
    Window win;
    int ran = 0;
    Modal& a = Modal::open(win.root, "A", "x",
                           {button(
                               "OK", [&] { ++ran; }, true)});
    win.root.update_and_layout(0);
    // (5, 5) lies in the window's corner, outside the centred box, so the press lands on the
    // backdrop.
    win.root.pointer({PointerKind::press, {5, 5}, true});
    win.root.pointer({PointerKind::release, {5, 5}, true});
    EXPECT_TRUE(a.closing());
    // B opens while A is still fading, so both are in the tree; the cancel key has to reach B.
    Modal& b = Modal::open(win.root, "B", "x",
                           {button(
                               "OK", [&] { ++ran; }, true)});
    win.root.update_and_layout(0);
    EXPECT_TRUE(win.root.key(cancel()));
    EXPECT_TRUE(b.closing());
    EXPECT_FALSE(Modal::is_open());
    EXPECT_EQ(ran, 0);
    win.run(0.3);
}

// Space is the fire key: a player shooting when the reshape dialog opens must not
// confirm it. Nothing has the focus at first, so neither Space nor Enter presses a
// button until the player moves the focus onto one; Space never presses one.
TEST(ModalDialog, ADestructiveDialogConfirmsOnlyWithEnterOnceFocused) {
    using Keys = std::vector<platform::KeyEvent>;
    // With no focus, the first Tab or Right goes to the first button and Left or Shift+Tab to the
    // last. Arrows wrap round: three Rights go Not yet, Reshape, Not yet, and Left from Not yet
    // lands on Reshape.
    const struct {
        Keys moves;
        const char* pressed;  // by Enter after the moves; empty for none
    } cases[] = {
        {{}, ""},
        {{TAB}, "Not yet"},
        {{TAB, TAB}, "Reshape"},
        {{RIGHT, RIGHT, RIGHT}, "Not yet"},  // round the row and back
        {{LEFT}, "Reshape"},
        {{BACK_TAB}, "Reshape"},
        {{TAB, LEFT}, "Reshape"},
    };
    for (const auto& c : cases) {
        Window win;
        std::string ran;
        Modal::ButtonSpec reshape = button(
            "Reshape", [&] { ran += "Reshape"; }, true);
        // This outweighs the primary flag passed above: primary() is null and no button starts
        // with the focus.
        reshape.destructive = true;
        Modal& m = Modal::open(win.root, "Reshape the board?", "x",
                               {button("Not yet", [&] { ran += "Not yet"; }), std::move(reshape)});
        win.root.update_and_layout(0.016);
        EXPECT_EQ(m.primary(), nullptr);
        for (const auto& e : c.moves) EXPECT_TRUE(win.root.key(e));
        // key() returns true although no button is pressed: the dialog swallows Space so that it
        // cannot fire a ball behind it.
        EXPECT_TRUE(win.root.key(SPACE));
        EXPECT_EQ(ran, "") << "Space pressed a button";
        EXPECT_TRUE(win.root.key(ENTER));
        EXPECT_EQ(ran, c.pressed) << c.moves.size() << " moves";
        // Enter without a focused button leaves the dialog open; any pressed button closes it.
        EXPECT_EQ(Modal::is_open(), ran.empty());
        // Needed for the row without moves, where nothing has closed the dialog yet.
        m.close();
        win.run(0.3);
    }
}

// While a dialog is open, no key reaches the game or a text field behind it.
TEST(ModalDialog, AnOpenDialogTakesTheKeysAndTypingFromTheFieldBehindIt) {
    Window win;
    auto& page = win.root.add<kit::Widget>();
    auto& field = page.add<kit::TextArea>();
    win.root.update_and_layout(0);
    // The field must hold the focus before the dialog opens, or the check that it lost it would
    // prove nothing.
    field.grab_focus();
    Modal::ButtonSpec erase = button("Erase everything", {}, false, true);
    erase.destructive = true;
    // One destructive button is enough to make the dialog careful: Cancel is primary here, yet
    // Space does not press it.
    Modal& m = Modal::open(win.root, "Hard reset?", "x", {button("Cancel", {}, true), std::move(erase)});
    win.root.update_and_layout(0.016);
    EXPECT_FALSE(field.has_focus());
    platform::KeyEvent speed;
    speed.action = "speed_2";
    EXPECT_TRUE(win.root.key(speed));
    EXPECT_TRUE(win.root.key(SPACE));
    // Typed text arrives by a separate call from keys, so it has to be held back separately.
    win.root.text("2");
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(Modal::is_open());
    EXPECT_TRUE(win.root.key(cancel()));
    EXPECT_TRUE(m.closing());
    // False means that nobody took the key. The fade is still running, so a closing dialog must
    // already let keys through.
    EXPECT_FALSE(win.root.key(speed));  // the game hears keys again at once
    win.run(0.3);
}

// With one button there is nothing to confirm: Enter and Space both press it.
TEST(ModalDialog, AOneButtonDialogAndTheEndingCloseOnEnterOrSpace) {
    for (const auto& e : {ENTER, SPACE}) {
        Window win;
        int collected = 0;
        Modal::open(win.root, "Welcome back!", "x",
                    {button(
                        "Collect", [&] { ++collected; }, true)});
        win.root.update_and_layout(0.016);
        EXPECT_TRUE(win.root.key(e));
        EXPECT_EQ(collected, 1) << int(e.key);
        EXPECT_FALSE(Modal::is_open());
        win.run(0.3);

        // The ending is opened only after the dialog's fade has run out, so the key can reach
        // nothing else.
        Ending& ending = Ending::open(win.root, {{"Reshapes", "9"}}, true);
        win.root.update_and_layout(0.016);
        EXPECT_TRUE(win.root.key(e));
        EXPECT_TRUE(ending.closing()) << int(e.key);
        win.run(0.4);
    }
}

TEST(ModalDialog, BoxAndBodyNarrowOnASmallWindow) {
    Window win(400, 600);
    Modal& m = Modal::open(win.root, "Welcome back!", "You were away.", {button("OK")});
    win.run(0.3);
    // The box is 40 narrower than the window, and the body 60 narrower than the box. The run
    // before this lets the opening animation finish, so opacity and scale have reached 1.
    EXPECT_EQ(m.box().rect.w, 360);
    EXPECT_EQ(m.body().min_size.x, 300);
    EXPECT_EQ(m.box().opacity, 1);
    EXPECT_EQ(m.box().scale, 1);
    m.close();
    win.run(0.3);
}

TEST(EndingScreen, ConfettiCountFollowsTheWindowArea) {
    // The counts fit one piece per 7000 square units, rounded down: 960 × 720 gives 98.7 and so
    // 98. 640 × 480 would give only 43 and is raised to 80.
    EXPECT_EQ(Ending::target_pieces(960, 720), 98u);
    EXPECT_EQ(Ending::target_pieces(640, 480), 80u);
    EXPECT_EQ(Ending::target_pieces(1400, 1100), 220u);
    Window win(960, 720);
    Ending& e = Ending::open(win.root, {{"Reshapes", "9"}}, false);
    win.root.update_and_layout(0.016);
    EXPECT_EQ(e.pieces().size(), 98u);
    win.root.resize({640, 480});  // pieces are never taken away
    win.root.update_and_layout(0.016);
    EXPECT_EQ(e.pieces().size(), 98u);
    // The ending counts as an open modal too, so it also closes on cancel.
    EXPECT_TRUE(Modal::is_open());
    win.root.key(cancel());
    EXPECT_FALSE(Modal::is_open());
    win.run(0.4);
    EXPECT_TRUE(win.root.children().empty());
}

TEST(EndingScreen, ReducedMotionConfettiStandsStillInsideTheWindow) {
    Window win(1280, 720);
    Ending& e = Ending::open(win.root, {}, true);
    win.root.update_and_layout(0.016);
    // A copy, so that the later positions are compared with the old ones and not with themselves.
    const auto before = e.pieces();
    win.run(0.5);
    // Equal sizes are a precondition of the loop, which indexes both lists.
    ASSERT_EQ(e.pieces().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(e.pieces()[i].pos, before[i].pos);
        EXPECT_GE(e.pieces()[i].pos.y, 0);
        EXPECT_LT(e.pieces()[i].pos.y, 720);
    }
    e.close();
    win.run(0.4);
}

TEST(EndingScreen, ColumnsAndBoxWidthFollowTheWindowWidth) {
    const std::vector<Ending::Row> rows(6, {"Caption", "1.2K"});
    struct Case {
        double width;
        int columns;
        double box;
    };
    // The box is 32 narrower than the window but at most 560: 500 gives 468, while 600 would give
    // 568 and is held at 560. The grid has two columns at 600 and three at 1280.
    for (const Case c : {Case{600, 2, 560}, Case{500, 2, 468}, Case{1280, 3, 560}}) {
        Window win(c.width, 720);
        Ending& e = Ending::open(win.root, rows, true);
        win.run(0.4);
        EXPECT_EQ(e.grid().columns, c.columns) << c.width;
        EXPECT_EQ(e.box().rect.w, c.box) << c.width;
        // One grid child for each row, caption and value together.
        EXPECT_EQ(e.grid().children().size(), 6u);
        e.close();
        win.run(0.4);
    }
}
