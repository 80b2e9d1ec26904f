// The keys in the real game's window under Xvfb, pressed with xdotool as a player
// would: Escape never leaves the game, Ctrl+Q does; Space, the fire key, never
// confirms the reshape; digits typed into the import field stay there; and a game
// played with the keyboard alone.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/game_bridge.h"
#include "tests/platform/gift_save.h"
#include "tests/platform/mapped_game.h"

namespace {

using nlohmann::json;
using namespace xvfb;

using KeysWindow = MappedGame;

// The game handles its input in order: once a save asked for after some keys is
// written, those keys have been handled.
TEST_F(KeysWindow, EscapeClosesTheDialogCancelsTheAimAndNeverQuitsButCtrlQDoes) {
    // Away for an hour with minions earning: the game opens with its welcome-back dialog.
    std::ofstream(game->data / "save.json")
        << json{{"version", 1}, {"cps", 5}, {"lastSeen", now_ms() - 3600 * 1000}}.dump();
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(find("Collect")) << "no welcome-back dialog\n" << game->log();

    // The first Escape closes the dialog; the second, at once after it, and a third
    // with nothing open do nothing.
    game->x("xdotool key Escape key Escape sleep 0.3 key Escape");
    EXPECT_TRUE(game->wait_until([this] { return !shown("Collect"); }, 30)) << "the dialog stayed open";
    const json after_escape = save_now();
    ASSERT_FALSE(game->ended()) << "Escape closed the game\n" << game->log();
    EXPECT_GT(after_escape["coins"].get<double>(), 1000);  // collected, not lost

    // Escape while aiming lets go of the aim: the release fires nothing.
    game->x(
        "xdotool mousemove 450 300 mousedown 1 sleep 0.2 mousemove 470 400 sleep 0.2 key Escape sleep 0.2 "
        "mouseup 1");
    EXPECT_EQ(shots(save_now()), 0);
    ASSERT_FALSE(game->ended()) << game->log();

    game->x("xdotool key ctrl+q");
    ASSERT_EQ(game->finish(), 0) << game->log();
    const json last = save();
    EXPECT_GE(last.value("lastSeen", 0.0), after_escape["lastSeen"].get<double>());  // saved on the way out
    EXPECT_EQ(last["coins"], after_escape["coins"]);
    EXPECT_EQ(shots(last), 0);
}

// A player pressing Space to shoot when the reshape dialog opens keeps the run;
// Enter confirms only once the player has moved the focus onto "Reshape".
TEST_F(KeysWindow, SpaceAndEnterNeverConfirmTheReshapeUntilTheFocusIsMovedThere) {
    const double run = 4 * GameBridge::prestige_threshold();  // two gems
    std::ofstream(game->data / "save.json")
        << json{{"version", 1}, {"coins", run}, {"runCoins", run}, {"lifetimeCoins", run}, {"lastSeen", now_ms()}}
               .dump();
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(open_tab("Prestige")) << game->log();
    ASSERT_TRUE(press_until("Reshape the board", [this] { return shown("Reshape"); })) << "no reshape dialog\n"
                                                                                       << game->log();
    ASSERT_TRUE(find("Reshape")) << game->log();

    game->x("xdotool key space sleep 0.1 key space sleep 0.1 key Return sleep 0.1 key KP_Enter");
    const json kept = save_now();
    EXPECT_EQ(kept.value("prestiges", 0), 0);
    EXPECT_EQ(kept["runCoins"], run);
    EXPECT_EQ(shots(kept), 0);  // and the board behind the dialog took no shot
    EXPECT_TRUE(shown("Reshape")) << "the dialog closed";

    // Tab onto "Not yet", then onto "Reshape": Space still does nothing there, Enter reshapes.
    game->x("xdotool key Tab sleep 0.1 key Tab sleep 0.1 key space");
    EXPECT_EQ(save_now().value("prestiges", 0), 0);
    game->x("xdotool key Return");
    json reshaped;
    EXPECT_TRUE(game->wait_until([&] { return (reshaped = save_now()).value("prestiges", 0) == 1; }, 30))
        << reshaped.dump();
    EXPECT_EQ(reshaped["gems"], 2);

    game->x("xdotool key ctrl+q");
    ASSERT_EQ(game->finish(), 0) << game->log();
}

// Digits and Space typed into the import field are its text: the speed stays and no
// shot is fired. Escape leaves the field with its text, and the speed keys work again.
TEST_F(KeysWindow, DigitsTypedIntoTheImportFieldStayThereAndLeaveTheSpeed) {
    if (!on_path("xclip")) GTEST_SKIP() << "needs xclip";
    // Gem speed-ups allow double and quadruple speed.
    std::ofstream(game->data / "save.json")
        << json{{"version", 1}, {"prestigeUpgrades", {{"gSpeed", 2}}}, {"lastSeen", now_ms()}}.dump();
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(open_tab("Stats")) << game->log();
    const std::optional<Control> field = find("Paste a save string to import");
    ASSERT_TRUE(click(field)) << game->log();
    game->x("xdotool type --delay 50 '2 4 1 2'");
    game->x("xdotool key Escape");
    const json typed = save_now();
    EXPECT_EQ(typed["settings"].value("speed", 1), 1);
    EXPECT_EQ(shots(typed), 0);

    // Outside the field the same key sets the speed: the field was what kept it.
    game->x("xdotool key 4");
    json faster;
    EXPECT_TRUE(game->wait_until([&] { return (faster = save_now())["settings"].value("speed", 1) == 4; }, 30))
        << faster.dump();

    // The text is still in the field: selected and copied, it is what was typed.
    ASSERT_TRUE(click(field));
    game->x("xdotool key ctrl+a key ctrl+c");
    std::string clipboard;
    EXPECT_TRUE(game->wait_until(
        [&] { return (clipboard = game->x_output("xclip -o -selection clipboard")) == "2 4 1 2"; }, 30))
        << "the clipboard holds \"" << clipboard << "\"";

    game->x("xdotool key ctrl+q");
    ASSERT_EQ(game->finish(), 0) << game->log();
    EXPECT_EQ(save()["settings"]["speed"], 4);
}

// Ten shots aimed with the arrows and a level bought, and never a pointer: the
// arrows turn the aim, Space fires, Tab enters the shop at its first tab, Down goes
// to the buy amount's chips and Down again to the top row that can be bought, and
// Enter buys it.
TEST_F(KeysWindow, TenShotsAndALevelBoughtWithTheKeyboardAlone) {
    std::ofstream(game->data / "save.json") << gift_save().dump();
    ASSERT_NO_FATAL_FAILURE(start());

    // A fresh board holds one ball at a time: each shot is pressed until the save
    // counts it, the aim turned one way or the other in between.
    for (int shot = 1; shot <= 10; ++shot) {
        game->x(std::string("xdotool keydown ") + (shot % 2 ? "Left" : "Right") + " sleep 0.15 keyup " +
                (shot % 2 ? "Left" : "Right"));
        ASSERT_TRUE(press_until_shot(shot, "xdotool key space")) << "shot " << shot << " never fired\n" << game->log();
    }
    const json shot_ten = save_now();
    EXPECT_TRUE(shot_ten["upgrades"].empty()) << shot_ten["upgrades"];

    // Escape first gives the keys back to the board, should a lost try have left
    // the focus in the shop, so Tab starts again at the first tab.
    json bought;
    ASSERT_TRUE(retry(
        [&] {
            game->x("xdotool key Escape sleep 0.1 key Tab sleep 0.1 key Down sleep 0.1 key Down sleep 0.1 key Return");
        },
        [&] { return levels(bought = save_now()) >= 1; }))
        << "nothing bought with " << shot_ten["coins"] << " coins\n"
        << game->log();
    EXPECT_EQ(levels(bought), 1) << bought["upgrades"];
    EXPECT_LT(bought["coins"].get<double>(), shot_ten["coins"].get<double>());
    EXPECT_EQ(shots(bought), 10);  // Enter on the buy button fired nothing

    game->x("xdotool key ctrl+q");
    ASSERT_EQ(game->finish(), 0) << game->log();
}

}  // namespace
