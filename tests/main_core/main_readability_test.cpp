// The readability settings as the controller applies them: the notation of every
// amount it writes, the peg symbols of the board view and the interface size.
#include <gtest/gtest.h>

#include "fakes.h"

namespace {

using Numbers::Notation;

TEST(MainReadability, AmountsTheControllerWritesFollowTheChosenNotation) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved.settings.notation = Notation::Scientific;
    saved.cps = 4e6;
    saved.last_seen = g.system.now - 3600 * 1000;  // an hour at half rate: 7.2e9 coins
    g.start_with(saved);
    ASSERT_EQ(g.dialogs.opened.size(), 1u);
    EXPECT_NE(g.dialogs.opened[0].body.find("+7.2e9 coins"), std::string::npos) << g.dialogs.opened[0].body;
    g.dialogs.press("Collect");

    const Peg peg{0, 100, 200, PegType::Blue};
    Ball ball;
    ball.id = 1;
    g.emit(SimEvent::peg_hit(peg, ball, 12345, 1, true));
    g.main.set_notation(Notation::Engineering);
    g.emit(SimEvent::peg_hit(peg, ball, 12345, 1, true));
    g.emit(SimEvent::peg_hit(peg, ball, 0.4, 1, true));  // a fraction reads the same in any notation
    EXPECT_EQ(g.feedback.log.count("peg_hit 100,200 \"+1.23e4\""), 1u);
    EXPECT_EQ(g.feedback.log.count("peg_hit 100,200 \"+12.3e3\""), 1u);
    EXPECT_EQ(g.feedback.log.count("peg_hit 100,200 \"+0.4\""), 1u);
    g.main.update(0.016);
    EXPECT_EQ(g.hud.frame.notation, Notation::Engineering);
}

TEST(MainReadability, PegSymbolsFollowTheSettingThroughToggleImportAndReset) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved.settings.peg_symbols = true;
    g.start_with(saved);
    EXPECT_TRUE(g.view.peg_symbols);
    g.main.toggle_peg_symbols();
    EXPECT_FALSE(g.view.peg_symbols);
    EXPECT_FALSE(g.state().settings.peg_symbols);
    ASSERT_TRUE(g.main.import_save(GameBridge::export_save(saved)));
    ASSERT_TRUE(g.dialogs.press("Replace"));
    EXPECT_TRUE(g.view.peg_symbols);
    g.main.hard_reset();
    g.dialogs.press("Erase everything");
    EXPECT_FALSE(g.view.peg_symbols);
}

TEST(MainReadability, TheInterfaceSizeScalesTheWindowAndWidensThePanelWithIt) {
    fakes::Game g;
    g.window.size = {2560, 1440};
    GameState saved = g.fresh();
    saved.settings.interface_size = 200;
    g.start_with(saved);
    ASSERT_TRUE(g.window.content_scale);
    EXPECT_DOUBLE_EQ(*g.window.content_scale, 2.0);
    EXPECT_DOUBLE_EQ(g.window.side_min, 420);  // interface units: 840 pixels
    g.main.update(0.016);
    EXPECT_EQ(g.hud.frame.interface_size, 200);

    g.main.set_interface_size(137);  // not a size the game offers
    EXPECT_EQ(g.state().settings.interface_size, 200);
    EXPECT_DOUBLE_EQ(*g.window.content_scale, 2.0);

    g.main.set_interface_size(100);
    EXPECT_DOUBLE_EQ(*g.window.content_scale, 1.0);
    g.window.size = {1280, 720};
    g.main.set_interface_size(200);
    EXPECT_DOUBLE_EQ(g.window.side_min, 320);  // half the window, so the board keeps its room

    // An import brings its own size along.
    GameState other = g.fresh();
    other.settings.interface_size = 125;
    ASSERT_TRUE(g.main.import_save(GameBridge::export_save(other)));
    ASSERT_TRUE(g.dialogs.press("Replace"));
    EXPECT_DOUBLE_EQ(*g.window.content_scale, 1.25);
}

}  // namespace
