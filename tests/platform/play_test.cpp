// A whole session of the real game under Xvfb, played with xdotool as a player
// would: the shots, the shop, the Stats tab's export, hard reset and import, the
// clipboard read from outside the game and the save file after every step. The game
// runs with its control map on, which says where each button is drawn.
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

using Play = MappedGame;

// A new player with a gift. The three cheapest levels cost 90 coins (Peg Value at
// 10 and 40, Combo at 40), and ten shots on a fresh board earn anywhere from some
// 20 to 80 by the board and the bounces; so the save starts with Combo's price twice
// and the shots pay for the first Peg Value level.
TEST_F(Play, ANewPlayerShootsBuysExportsResetsAndImportsItAllBack) {
    if (!on_path("xclip")) GTEST_SKIP() << "needs xclip";
    const json first_save = gift_save();
    const double gift = first_save["coins"].get<double>();
    std::ofstream(game->data / "save.json") << first_save.dump();
    ASSERT_NO_FATAL_FAILURE(start());

    // Ten shots. A fresh board holds one ball at a time and refuses a press while it
    // falls, so each press is followed by a look at the save until it counts one more.
    // Pointing at different spots of the board aims each ball elsewhere.
    for (int shot = 1; shot <= 10; ++shot) {
        ASSERT_TRUE(press_until_shot(shot, "xdotool mousemove " + std::to_string(150 + 60 * shot) + " 400 key space"))
            << "shot " << shot << " never fired\n"
            << game->log();
    }
    const json shot_ten = save_now();
    const double coins = shot_ten["coins"];
    EXPECT_GE(coins, gift + GameBridge::next_cost(Save::default_state(), "pegValue"));
    EXPECT_EQ(shot_ten["lifetimeCoins"], coins);
    EXPECT_TRUE(shot_ten["upgrades"].empty()) << shot_ten["upgrades"];

    // Three levels bought with the gift and what the shots earned, each from the top
    // row that can be afforded as the price order shows them now. The rows move as
    // the prices and the coins change: a press that bought nothing is made again.
    for (int bought = 1; bought <= 3; ++bought) {
        json after;
        ASSERT_TRUE(press_until([](const Control& c) { return c.variation == "BuyButton" && c.enabled; },
                                [&] { return levels(after = save_now()) >= bought; }))
            << "no affordable row for level " << bought << " with " << after["coins"] << " of " << coins << " coins\n"
            << game->log();
        EXPECT_EQ(levels(after), bought) << after["upgrades"];
    }
    const json shopped = save_now();
    EXPECT_LT(shopped["coins"].get<double>(), coins);
    EXPECT_EQ(shots(shopped), 10);

    // The export in the Stats tab lands on the clipboard, where any other program
    // reads it: the game's own text of this very save. A ball still falling on a busy
    // machine may pay a little more while it is made, so its coins lie between those
    // of a save before and one after.
    ASSERT_TRUE(open_tab("Stats")) << game->log();
    const json ahead = save_now();
    std::string clipboard;
    ASSERT_TRUE(press_until("Export (copy to clipboard)", [&] {
        return !(clipboard = game->x_output("xclip -o -selection clipboard")).empty();
    })) << game->log();
    const std::optional<GameState> read_back = GameBridge::import_save(clipboard);
    ASSERT_TRUE(read_back) << "not an export: " << clipboard;
    const json exported = json::parse(Save::serialize(*read_back)), kept = save_now();
    EXPECT_GE(exported["coins"].get<double>(), ahead["coins"].get<double>());
    EXPECT_LE(exported["coins"].get<double>(), kept["coins"].get<double>());
    EXPECT_EQ(exported["upgrades"], kept["upgrades"]);
    EXPECT_EQ(shots(exported), 10);

    // The hard reset asks first; once confirmed, the save is a fresh player's.
    ASSERT_TRUE(press_until("Hard reset", [this] { return shown("Erase everything"); })) << game->log();
    json erased;
    ASSERT_TRUE(press_until("Erase everything", [&] { return shots(erased = save_now()) == 0; })) << erased.dump();
    EXPECT_EQ(erased["coins"], 0);
    EXPECT_EQ(levels(erased), 0) << erased["upgrades"];

    // The export pasted back into the import field brings it all back, once the
    // player says it replaces the game. Pasted over whatever the field holds, so a
    // paste made again is the same text.
    json imported;
    ASSERT_TRUE(retry(
        [&] {
            if (!shown("Replace")) {
                click(find("Paste a save string to import"));
                game->x("xdotool key ctrl+a key ctrl+v");
                click(find("Import"));
            }
            click(find("Replace"));
        },
        [&] { return levels(imported = save_now()) == 3; }))
        << imported.dump() << game->log();
    EXPECT_EQ(imported["upgrades"], kept["upgrades"]);
    EXPECT_EQ(shots(imported), 10);

    // Ctrl+Q quits, saving on the way out.
    game->x("xdotool key ctrl+q");
    ASSERT_EQ(game->finish(), 0) << game->log();
    const json last = save();
    EXPECT_EQ(last["upgrades"], kept["upgrades"]);
    EXPECT_EQ(shots(last), 10);
    EXPECT_GE(last["coins"].get<double>(), exported["coins"].get<double>());
}

// Two hours away at 10 coins a second and the fresh rate of one half: the
// "Welcome back!" dialog pays 36000 coins, already in the save it shows with.
// Collect closes it; Ctrl+Q then quits.
TEST_F(Play, ASaveLastSeenTwoHoursAgoWelcomesThePlayerBack) {
    const double two_hours_ago = now_ms() - 2 * 3600 * 1000;
    std::ofstream(game->data / "save.json") << json{{"version", 1}, {"lastSeen", two_hours_ago}, {"cps", 10}}.dump();
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(find("Collect")) << "no welcome-back dialog\n" << game->log();
    const json welcomed = save();
    EXPECT_GE(welcomed["coins"].get<double>(), 36000);
    EXPECT_LT(welcomed["coins"].get<double>(), 36000 + 5 * 60 * 10 * 0.5);  // a few minutes of slack
    EXPECT_GT(welcomed["lastSeen"].get<double>(), two_hours_ago + 2 * 3600 * 1000 - 60 * 1000);

    ASSERT_TRUE(click(find("Collect")));
    EXPECT_TRUE(game->wait_until([this] { return !shown("Collect"); }, 30)) << "the dialog stayed open";
    game->x("xdotool key ctrl+q");
    ASSERT_EQ(game->finish(), 0) << game->log();
    EXPECT_EQ(save()["coins"], welcomed["coins"]);
}

}  // namespace
