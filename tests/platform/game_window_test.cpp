// The real game in a real window under Xvfb, played with xdotool as a player would:
// aim and fire, look at the screen, close and read the save back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/platform/xvfb_session.h"

namespace {

using nlohmann::json;
using namespace xvfb;

#ifdef PEGFALL_CLOSE_WINDOW_PATH
const char* const CLOSE_WINDOW = PEGFALL_CLOSE_WINDOW_PATH;
#else
const char* const CLOSE_WINDOW = nullptr;
#endif

class GameWindow : public ::testing::Test {
protected:
    std::optional<Session> game;

    void SetUp() override {
        if (const std::string missing = missing_tools(); !missing.empty()) GTEST_SKIP() << missing;
        if (!CLOSE_WINDOW) GTEST_SKIP() << "needs the X11 library for close-window";
        game.emplace(std::string("window-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // Plays `steps` once the window is up and waits for the game to end. In the
    // steps `snap NAME` keeps the screen as it is now, `fire X Y` drags from the
    // middle of the board to that point and lets go, and `close` presses the
    // window's close button.
    int play(const std::string& steps) {
        game->start("snap() { cp " + game->frames.string() + "/Xvfb_screen0 " + game->dir.string() + "/$1.xwd; }\n"
                    "fire() { xdotool mousemove 450 300 mousedown 1 sleep 0.2 mousemove $1 $2 sleep 0.2 mouseup 1; }\n"
                    "close() { " + std::string(CLOSE_WINDOW) + " $W; }\n"
                    "sleep 0.5\n" + steps);
        return game->finish();
    }

    json save() const { return json::parse(read_file(game->data / "save.json"), nullptr, false); }
    std::string log() const { return game->log(); }
    Screen snap(const std::string& name) const { return Screen::read(game->dir / (name + ".xwd")); }
};

// The speed button's middle and a box around it on a 1280 x 720 window, where the
// board is drawn at scale 1 from the window's corner.
constexpr int SPEED_X = 785, SPEED_Y = 42;
constexpr int SPEED_BOX[] = {735, 10, 835, 76};

TEST_F(GameWindow, AShotIsSavedWithItsPegHitsTheHintGoesAndTheLockedSpeedButtonWobbles) {
    const std::string press_speed = "xdotool mousemove " + std::to_string(SPEED_X) + " " + std::to_string(SPEED_Y) +
                                    " click 1 mousemove 450 650\n";
    // The button is pressed once the game has settled into play, after the shot.
    ASSERT_EQ(play("snap before\n"
                   "fire 470 300\n"
                   "sleep 2\n"
                   "snap after\n" +
                   press_speed +
                   "for i in 1 2 3 4 5 6 7 8; do snap wobble$i; sleep 0.025; done\n"
                   "sleep 1\n"
                   "snap settled\n"
                   "close"),
              0)
        << log();
    const json state = save();
    ASSERT_TRUE(state.is_object()) << log();
    EXPECT_EQ(state["stats"]["shots"], 1);
    EXPECT_GE(state["stats"]["pegsHit"].get<double>(), 1);
    EXPECT_GT(state["coins"].get<double>(), 0);
    EXPECT_EQ(state["settings"].value("speed", 1), 1);  // no faster speed to cycle to

    // The hint box sits in the lower middle of the board until the first shot.
    const Screen before = snap("before"), settled = snap("settled"), after = snap("after");
    ASSERT_EQ(before.width, 1280);
    const int hint_before = before.light_pixels(290, 480, 610, 550);
    EXPECT_GT(hint_before, 300);
    EXPECT_LT(after.light_pixels(290, 480, 610, 550), hint_before / 4);

    // The button shook where it stands and came back to rest there.
    const auto [x0, y0, x1, y1] = SPEED_BOX;
    int moved = 0;
    for (int i = 1; i <= 8; ++i)
        moved = std::max(moved, snap("wobble" + std::to_string(i))
                                    .changed_pixels(settled, x0, y0, x1, y1));
    EXPECT_GT(moved, 40);
    EXPECT_LT(settled.changed_pixels(before, x0, y0, x1, y1), 5);
}

TEST_F(GameWindow, EscapeClosesTheWelcomeBackDialogAndTheSpeedButtonCycles) {
    // Away for an hour with minions earning 5 coins a second: the game opens with
    // its welcome-back dialog, which holds every shot while it is open. The first
    // gem speed-up lets the speed button cycle to double speed.
    const double hour_ago = std::chrono::duration<double, std::milli>(
                                std::chrono::system_clock::now().time_since_epoch() - std::chrono::hours(1))
                                .count();
    std::ofstream(game->data / "save.json") << json{{"version", 1},
                                              {"cps", 5},
                                              {"prestigeUpgrades", {{"gSpeed", 1}}},
                                              {"lastSeen", hour_ago}}
                                             .dump();
    ASSERT_EQ(play("xdotool key Escape\n"
                   "sleep 0.5\n"
                   "xdotool mousemove " + std::to_string(SPEED_X) + " " + std::to_string(SPEED_Y) + " click 1\n"
                   "sleep 0.3\n"
                   "fire 430 300\n"
                   "sleep 1\n"
                   "xdotool key ctrl+q"),
              0)
        << log();
    const json state = save();
    ASSERT_TRUE(state.is_object()) << log();
    EXPECT_GT(state["coins"].get<double>(), 1000);  // the minions' coins were collected
    EXPECT_EQ(state["stats"]["shots"], 1);           // Escape closed the dialog, not the game
    EXPECT_EQ(state["settings"]["speed"], 2);
}

TEST_F(GameWindow, TinyHiddenStalledWindowsAndStrayPointersDoNoHarm) {
    ASSERT_EQ(play(  // A window of one pixel, then hidden and shown again.
                  "xdotool windowsize --sync $W 1 1\n"
                  "sleep 0.5\n"
                  "xdotool windowunmap --sync $W\n"
                  "sleep 0.5\n"
                  "xdotool windowmap --sync $W windowsize --sync $W 1280 720 windowfocus --sync $W\n"
                  // A frame ten seconds long.
                  "kill -STOP $P; sleep 10; kill -CONT $P\n"
                  "sleep 0.5\n"
                  // Presses beside the board and below the window fire nothing, and a drag
                  // that starts beside the board ends nowhere.
                  "xdotool mousemove 1100 300 click 1 mousemove 640 790 click 1\n"
                  "xdotool mousemove 1100 300 mousedown 1 mousemove 450 300 mouseup 1\n"
                  "sleep 0.5\n"
                  "fire 470 300\n"
                  "sleep 1\n"
                  "xdotool key ctrl+q"),
              0)
        << log();
    const json state = save();
    ASSERT_TRUE(state.is_object()) << log();
    EXPECT_EQ(state["stats"]["shots"], 1);
}

}  // namespace
