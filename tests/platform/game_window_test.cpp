// The real game in a real window under Xvfb, played with xdotool as a player would:
// aim and fire, look at the screen, close and read the save back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <string>

#include "xvfb_session.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace xvfb;

#ifdef PEGFALL_CLOSE_WINDOW_PATH
const char* const CLOSE_WINDOW = PEGFALL_CLOSE_WINDOW_PATH;
#else
const char* const CLOSE_WINDOW = nullptr;
#endif

// Whether most of the board's corner of the screen shows the board's dark blue, which
// neither an empty screen nor the X root's grey pattern has.
bool board_drawn(const Screen& screen) {
    int blue = 0, all = 0;
    for (int y = 0; y < std::min(720, screen.height); y += 4)
        for (int x = 0; x < std::min(900, screen.width); x += 4) {
            const std::uint32_t c = screen.rgb[std::size_t(y) * screen.width + x];
            const int r = c >> 16 & 0xff, b = c & 0xff;
            ++all;
            if (b > r + 12 && b > 18) ++blue;
        }
    return all > 0 && 2 * blue > all;
}

class GameWindow : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("pegfall-window-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path data = dir / "data";
    fs::path frames = dir / "frames";

    void SetUp() override {
        if (!on_path("xvfb-run") || !on_path("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool";
        if (!CLOSE_WINDOW) GTEST_SKIP() << "needs the X11 library for close-window";
        fs::create_directories(data);
        fs::create_directories(frames);
    }
    void TearDown() override { remove_folder(dir); }

    // Starts the game on a fresh X screen, waits for its window, moves it to the
    // screen's corner (1280 x 720 of a 1280 x 800 screen), runs `steps` and waits
    // for the game to end. In the steps $W is the window, $P the game's process,
    // `snap NAME` keeps the screen as it is now, `fire X Y` drags from the middle
    // of the board to that point and lets go, and `close` presses the window's close
    // button.
    int play(const std::string& steps) {
        const std::string script =
            "snap() { cp " + frames.string() + "/Xvfb_screen0 " + dir.string() + "/$1.xwd; }\n"
            "fire() { xdotool mousemove 450 300 mousedown 1 sleep 0.2 mousemove $1 $2 sleep 0.2 mouseup 1; }\n"
            "close() { " + CLOSE_WINDOW + " $W; }\n"
            // The real window (not the tests' dummy video driver). X display drivers keep a
            // little memory to the end; the leak check of our own code is in the other tests.
            "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 PEGFALL_DATA_DIR=" + data.string() + " " +
            PEGFALL_APP_PATH + " & P=$!\n"
            "W=$(xdotool search --sync --onlyvisible --name '^Pegfall$' | head -n 1)\n"
            "xdotool windowmove --sync $W 0 0 windowfocus --sync $W\n"
            "touch " + (dir / "moved").string() + "\n"
            "while [ ! -f " + (dir / "drawn").string() + " ]; do sleep 0.05; done\n"
            "sleep 0.5\n" +
            steps +
            "\nwait $P\n";
        const fs::path file = dir / "steps.sh";
        std::ofstream(file) << script;
        // The steps begin once the game has drawn its board where the window now
        // stands: a slow machine may take a while over its first frames there.
        std::future<int> game = std::async(std::launch::async, [&] {
            return run("timeout 120 xvfb-run -a -s '-screen 0 1280x800x24 -fbdir " + frames.string() + "' sh " +
                       file.string() + " >" + (dir / "log.txt").string() + " 2>&1");
        });
        for (int i = 0; i < 600; ++i) {
            if (game.wait_for(std::chrono::milliseconds(100)) == std::future_status::ready) break;
            if (fs::exists(dir / "moved") && board_drawn(Screen::read(frames / "Xvfb_screen0"))) break;
        }
        std::ofstream(dir / "drawn") << "\n";
        return game.get();
    }

    json save() const { return json::parse(read_file(data / "save.json"), nullptr, false); }
    std::string log() const { return read_file(dir / "log.txt"); }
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
    const Screen before = Screen::read(dir / "before.xwd"), settled = Screen::read(dir / "settled.xwd"),
                 after = Screen::read(dir / "after.xwd");
    ASSERT_EQ(before.width, 1280);
    const int hint_before = before.light_pixels(290, 480, 610, 550);
    EXPECT_GT(hint_before, 300);
    EXPECT_LT(after.light_pixels(290, 480, 610, 550), hint_before / 4);

    // The button shook where it stands and came back to rest there.
    const auto [x0, y0, x1, y1] = SPEED_BOX;
    int moved = 0;
    for (int i = 1; i <= 8; ++i)
        moved = std::max(moved, Screen::read(dir / ("wobble" + std::to_string(i) + ".xwd"))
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
    std::ofstream(data / "save.json") << json{{"version", 1},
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
                   "xdotool key Escape"),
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
                  "xdotool key Escape"),
              0)
        << log();
    const json state = save();
    ASSERT_TRUE(state.is_object()) << log();
    EXPECT_EQ(state["stats"]["shots"], 1);
}

}  // namespace
