// The shop with the keyboard alone: Tab from the board into the tabs, the arrows to a
// row, Enter to buy; the focus stays with its row when the purchase rebuilds the
// page; and the Controls list of the settings names every key the game binds.
#include <gtest/gtest.h>

#include "kit/text_area.h"
#include "platform/key_map.h"
#include "tests/ui/shop_fixture.h"
#include "ui/controls_list.h"

namespace {

using platform::Key;

platform::KeyEvent press(Key k, std::string action = {}) {
    platform::KeyEvent e;
    e.key = k;
    e.action = std::move(action);
    return e;
}

TEST(ShopKeyboard, TabEntersTheTabsArrowsReachARowEnterBuysAndTheFocusSurvivesTheRebuild) {
    ShopFixture f;
    f.set_coins(1000);
    f.play(0.5);
    ASSERT_TRUE(f.root.key(press(Key::tab)));
    EXPECT_EQ(f.root.focused(), f.panel->tab_button("upgrades"));
    // Down goes to the buy amount's chips at the top of the page, then to the top row.
    for (const char* reached : {"buy amount:", "buy:"}) {
        ASSERT_TRUE(f.root.key(press(Key::down)));
        const kit::Widget* w = f.root.focused();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->focus_key.rfind(reached, 0), 0u) << w->focus_key;
    }

    // Space is the board's fire key even here; Enter buys.
    UpgradeRow* aim = f.row("aim");
    ASSERT_NE(aim, nullptr);
    f.root.move_focus(&aim->buy_button());
    EXPECT_FALSE(f.root.key(press(Key::space, "fire")));
    EXPECT_EQ(GB::level(f.game.state, "aim"), 0);
    const int builds = f.panel->rebuild_count();
    EXPECT_TRUE(f.root.key(press(Key::enter, "fire")));
    EXPECT_EQ(GB::level(f.game.state, "aim"), 1);
    // The purchase revealed Low Gravity: the page was built anew, and the focus went
    // with the Aim row to its new buy button.
    f.play(0.5);
    EXPECT_GT(f.panel->rebuild_count(), builds);
    ASSERT_NE(f.row("lowGravity"), nullptr);
    EXPECT_EQ(f.root.focused(), &f.row("aim")->buy_button());

    // Right from the last shown tab is nowhere; Escape hands the keys back to the board.
    f.root.move_focus(f.panel->tab_button("stats"));
    f.root.key(press(Key::right));
    EXPECT_EQ(f.root.focused(), f.panel->tab_button("stats"));
    EXPECT_TRUE(f.root.key(press(Key::enter, "fire")));
    EXPECT_EQ(f.panel->current_tab(), "stats");
    EXPECT_TRUE(f.root.key(press(Key::escape, "ui_cancel")));
    EXPECT_EQ(f.root.focused(), nullptr);
}

// Presses Tab until the focus is on a widget `is` accepts; false when it never is.
bool tab_to(ShopFixture& f, const std::function<bool(const kit::Widget&)>& is) {
    for (int i = 0; i < 200; ++i) {
        f.root.key(press(Key::tab));
        f.frame();
        if (const kit::Widget* w = f.root.focused(); w && is(*w)) return true;
    }
    return false;
}
std::function<bool(const kit::Widget&)> button_starting(const std::string& text) {
    return [text](const kit::Widget& w) {
        const auto* b = dynamic_cast<const kit::Button*>(&w);
        return b && b->text.rfind(text, 0) == 0;
    };
}

// Whatever a pointer reaches on the Prestige and Stats pages, Tab reaches too, and
// Enter does what a click does: the gem shop, the board picker, the reshape, the
// export, and the import with the text typed into its field.
TEST(ShopKeyboard, TheGemShopBoardPickerReshapeExportAndImportNeedNoPointer) {
    ShopFixture f;
    f.unlock("prestige");
    f.set_gem_level("gBlueprints", 1);
    f.game.state.prestiges = 2;
    f.game.state.wallet.gems = 100;
    f.game.state.wallet.run_coins = GB::prestige_threshold();
    f.panel->select_tab("prestige");
    f.play(0.5);

    ASSERT_TRUE(tab_to(f, [](const kit::Widget& w) { return w.focus_key == "buy:gCheaper"; }));
    f.root.key(press(Key::enter, "fire"));
    EXPECT_EQ(GB::prestige_level(f.game.state, "gCheaper"), 1);
    f.play(0.5);
    const std::string first_board = std::string(GB::pattern_name(0)) + "\n";
    ASSERT_TRUE(tab_to(f, button_starting(first_board)));
    f.root.key(press(Key::enter, "fire"));
    EXPECT_EQ(f.game.state.board_choice, 0);
    ASSERT_TRUE(tab_to(f, button_starting("Reshape the board")));
    f.root.key(press(Key::enter, "fire"));
    EXPECT_EQ(f.game.calls, std::vector<std::string>{"prestige"});

    f.root.move_focus(f.panel->tab_button("stats"));
    f.root.key(press(Key::enter, "fire"));
    ASSERT_TRUE(tab_to(f, button_starting("Export")));
    f.root.key(press(Key::enter, "fire"));
    const std::string saved = f.clipboard;
    ASSERT_FALSE(saved.empty());

    f.game.state.wallet.gems = 0;  // to see the import bring them back
    ASSERT_TRUE(tab_to(f, [](const kit::Widget& w) {
        const auto* field = dynamic_cast<const kit::TextArea*>(&w);
        return field && field->placeholder == "Paste a save string to import";
    }));
    f.root.text(saved);
    f.root.key(press(Key::tab));  // out of the field, onto Paste beside Import
    ASSERT_TRUE(button_starting("Paste")(*f.root.focused()));
    f.root.key(press(Key::tab));
    ASSERT_TRUE(button_starting("Import")(*f.root.focused()));
    f.root.key(press(Key::enter, "fire"));
    ASSERT_TRUE(f.game.replace_on_import);  // the controller's question, answered Replace
    f.game.replace_on_import();
    f.play(0.2);
    EXPECT_GT(f.game.state.wallet.gems, 0);
    ASSERT_NE(f.label("Save imported."), nullptr);
    EXPECT_TRUE(f.label("Save imported.")->visible);
    // The page was built anew; the focus found the new Import button.
    EXPECT_TRUE(button_starting("Import")(*f.root.focused()));
}

// Every control the keyboard reaches on every page shows the keyboard's ring.
TEST(ShopKeyboard, EveryReachableControlHasARing) {
    ShopFixture f;
    for (const char* tab : {"pegs", "minions", "prestige"}) f.unlock(tab);
    f.set_level("aim", 1);  // Low Gravity's switch
    f.set_gem_level("gBlueprints", 1);
    f.game.state.prestiges = 2;
    for (const auto& tab : ShopPanel::TABS) {
        f.panel->select_tab(tab.id);
        f.play(0.2);
        std::vector<const kit::Widget*> all;
        all_widgets(*f.panel, all);
        int reached = 0;
        for (const kit::Widget* w : all) {
            const auto* b = dynamic_cast<const kit::Button*>(w);
            if (!b || !b->focusable) continue;
            ++reached;
            EXPECT_NE(b->theme().stylebox(b->style_type(), "focus_visible"), nullptr) << tab.id << ": " << b->focus_key;
        }
        EXPECT_GT(reached, 5) << tab.id;
    }
}

TEST(ShopKeyboard, AClickOnAShopButtonLeavesTheKeysToTheBoard) {
    ShopFixture f;
    f.set_coins(1000);
    f.play(0.5);
    f.click(f.row("aim")->buy_button());
    EXPECT_EQ(GB::level(f.game.state, "aim"), 1);
    EXPECT_EQ(f.root.focused(), nullptr);  // Enter and Space still fire
}

TEST(ShopKeyboard, TheControlsListNamesEveryBoundKeyUnderItsAction) {
    ShopFixture f;
    f.panel->select_tab("stats");
    ASSERT_NE(f.label("CONTROLS"), nullptr);
    auto keys_of = [&](const char* caption) {
        kit::Label* label = f.label(caption);
        return label ? dynamic_cast<kit::Label&>(*label->parent()->children().back()).text() : "?";
    };
    EXPECT_EQ(keys_of("Fire"), "Space, Enter, Keypad Enter");
    EXPECT_EQ(keys_of("Turn the aim left"), "Left arrow");
    EXPECT_EQ(keys_of("Move through the shop"), "Tab, Shift+Tab");
    // Every key the game answers to is listed, under a described action.
    for (const platform::KeyBinding& b : platform::key_bindings()) {
        const std::string what = ControlsList::describe(b.action);
        EXPECT_NE(what, b.action) << b.action << " has no description";
        EXPECT_NE(keys_of(what.c_str()).find(b.name), std::string::npos) << b.name;
    }
    ASSERT_NE(f.label("GAMEPAD"), nullptr);
    EXPECT_EQ(keys_of("Go to the shop"), "Start");
}

}  // namespace
