// The real game in a real window under Xvfb, played with xdotool as a player would:
// aim and fire, look at the screen, close and read the save back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "tests/platform/mapped_game.h"

namespace {

using nlohmann::json;
using namespace xvfb;

#ifdef PEGFALL_CLOSE_WINDOW_PATH
const char* const CLOSE_WINDOW = PEGFALL_CLOSE_WINDOW_PATH;
#else
const char* const CLOSE_WINDOW = nullptr;
#endif

class GameWindow : public MappedGame {
protected:
    void SetUp() override {
        MappedGame::SetUp();
        if (IsSkipped()) return;
        if (!CLOSE_WINDOW) GTEST_SKIP() << "needs the X11 library for close-window";
    }

    // Plays `steps` once the window is up and waits for the game to end. In the
    // steps `fire X Y` drags from the middle of the board to that point and lets go.
    int play(const std::string& steps) {
        game->start("fire() { " + drag("$1", "$2") + "; }\nsleep 0.5\n" + steps);
        return game->finish();
    }

    static std::string drag(const std::string& x, const std::string& y) {
        return "xdotool mousemove 450 300 mousedown 1 sleep 0.2 mousemove " + x + " " + y + " sleep 0.2 mouseup 1";
    }
    // Fires at a spot of the board while the game runs, until the save counts one
    // shot more; a drag the game handled without a shot is made again.
    bool fire(int x, int y) const {
        const double fired = shots(save_now());
        return retry([&] { game->x(drag(std::to_string(x), std::to_string(y))); },
                     [&] { return shots(save_now()) > fired; });
    }

    std::string log() const { return game->log(); }
};

// The speed button as the control map lists it while it shows this speed.
std::function<bool(const Control&)> speed_button(int speed) {
    return [speed](const Control& c) {
        return c.variation == "BarButton" && c.text == std::to_string(speed) + "\xC3\x97";
    };
}

// Pixels that differ between two screens in a box around a button: it is drawn
// elsewhere in one of them.
int changes_around(const Control& button, const Screen& a, const Screen& b) {
    return a.changed_pixels(b, button.x - 50, button.y - 32, button.x + 50, button.y + 34);
}

// The hint box in the lower middle of a 1280 x 720 window, where the board is drawn
// at scale 1 from the window's corner.
constexpr int HINT_BOX[] = {290, 480, 610, 550};
int hint_pixels(const Screen& screen) {
    const auto [x0, y0, x1, y1] = HINT_BOX;
    return screen.light_pixels(x0, y0, x1, y1);
}

TEST_F(GameWindow, AShotIsSavedWithItsPegHitsTheHintGoesAndTheLockedSpeedButtonWobbles) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::optional<Control> speed = find(speed_button(1));
    ASSERT_TRUE(speed) << log();
    // The hint box sits in the lower middle of the board until the first shot.
    Screen before;
    EXPECT_TRUE(game->wait_until([&] { return hint_pixels(before = game->screen()) > 300; }, 30))
        << hint_pixels(before) << " light pixels where the hint stands";
    ASSERT_EQ(before.width, 1280);
    ASSERT_TRUE(fire(470, 300)) << log();
    Screen after;
    EXPECT_TRUE(game->wait_until([&] { return hint_pixels(after = game->screen()) < hint_pixels(before) / 4; }, 30))
        << hint_pixels(after) << " light pixels where the hint stood";

    // The button is pressed once the game has settled into play, after the shot, and
    // the screen is watched closely for the third of a second it shakes. A game too
    // busy to draw it shaking may miss a press's shake: the button is pressed again.
    // At a few frames a second the shake is drawn only at its weaker steps (a frame's
    // step is capped), a shift of three pixels or so: some twenty pixels change then.
    constexpr int SHAKEN = 20;
    int moved = 0;
    for (int press = 0; press < 5 && moved <= SHAKEN; ++press) {
        game->x("xdotool mousemove " + std::to_string(speed->x) + " " + std::to_string(speed->y) +
                " click 1 mousemove 450 650");
        for (const double until = now_ms() + 3000; moved <= SHAKEN && now_ms() < until;)
            moved = std::max(moved, changes_around(*speed, game->screen(), after));
    }
    EXPECT_GT(moved, SHAKEN);
    // It shook where it stands and came back to rest there.
    Screen settled;
    EXPECT_TRUE(game->wait_until([&] { return changes_around(*speed, settled = game->screen(), before) < 5; }, 30))
        << changes_around(*speed, settled, before) << " pixels still differ";

    ASSERT_EQ(game->x(std::string(CLOSE_WINDOW) + " $W"), 0) << log();
    ASSERT_EQ(game->finish(), 0) << log();
    const json state = save();
    ASSERT_TRUE(state.is_object()) << log();
    EXPECT_EQ(state["stats"]["shots"], 1);
    EXPECT_GE(state["stats"]["pegsHit"].get<double>(), 1);
    EXPECT_GT(state["coins"].get<double>(), 0);
    EXPECT_EQ(state["settings"].value("speed", 1), 1);  // no faster speed to cycle to
}

TEST_F(GameWindow, EscapeClosesTheWelcomeBackDialogAndTheSpeedButtonCycles) {
    // Away for an hour with minions earning 5 coins a second: the game opens with
    // its welcome-back dialog, which holds every shot while it is open. The first
    // gem speed-up lets the speed button cycle to double speed.
    std::ofstream(game->data / "save.json") << json{
        {"version", 1},
        {"cps", 5},
        {"prestigeUpgrades", {{"gSpeed", 1}}},
        {"lastSeen", now_ms() - 3600 * 1000}}.dump();
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(find("Collect")) << "no welcome-back dialog\n" << log();
    game->x("xdotool key Escape");
    ASSERT_TRUE(game->wait_until([this] { return !shown("Collect"); }, 30)) << "the dialog stayed open";
    // A dialog still fading out holds the pointer: a press it took is made again.
    EXPECT_TRUE(press_until(speed_button(1), [this] { return save_now()["settings"].value("speed", 1) == 2; }))
        << save_now().dump();
    EXPECT_TRUE(fire(430, 300)) << log();

    game->x("xdotool key ctrl+q");
    ASSERT_EQ(game->finish(), 0) << log();
    const json state = save();
    ASSERT_TRUE(state.is_object()) << log();
    EXPECT_GT(state["coins"].get<double>(), 1000);  // the minions' coins were collected
    EXPECT_EQ(state["stats"]["shots"], 1);          // Escape closed the dialog, not the game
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
