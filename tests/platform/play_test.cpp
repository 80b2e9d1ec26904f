// Playing the real game in a window under Xvfb, driven by xdotool as a player
// would, and reading the save it leaves behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/platform/shell.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

double now_ms() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

class Play : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("pegfall-play-" + std::to_string(::getpid()));
    void SetUp() override {
        if (!on_path("xvfb-run") || !on_path("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool";
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Starts the game in a fresh X server, waits for its window, runs `moves` (shell
    // commands with $w the window and $pid the game) and waits for the game to end.
    int play(const std::string& moves) const {
        const fs::path script = dir / "play.sh";
        std::ofstream(script) << "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 PEGFALL_DATA_DIR=" << dir.string()
                              << " " << PEGFALL_APP_PATH << " 2>/dev/null & pid=$!\n"
                              << "w=$(xdotool search --sync --onlyvisible --name '^Pegfall$' | head -n 1)\n"
                              << "xdotool windowmove --sync $w 0 0 windowfocus --sync $w\nsleep 1.5\n"
                              << moves << "\nwait $pid\n";
        return run("timeout 120 xvfb-run -a -s '-screen 0 1280x800x24' sh " + script.string() + " >/dev/null 2>&1");
    }

    Json save(const char* name = "save.json") const {
        std::ifstream in(dir / name);
        std::ostringstream text;
        text << in.rdbuf();
        return Json::parse(text.str(), nullptr, false);
    }
};

// Escape leaves the game at once when no dialog is open, and the game saves on the way out.
TEST_F(Play, AFreshPlayerFiresAndQuitsAndTheSaveHoldsTheShots) {
    ASSERT_EQ(play("for i in 1 2 3 4 5 6 7 8 9 10; do xdotool key --window $w space; sleep 0.6; done\n"
                   "xdotool key --window $w Escape"),
              0);
    const Json saved = save();
    ASSERT_TRUE(saved.is_object()) << "no save after quitting";
    // One ball at a time on a fresh board: a press while it falls is refused, so
    // the count of shots depends on the board the fresh game drew.
    const double shots = saved["stats"]["shots"];
    EXPECT_GE(shots, 1);
    EXPECT_LE(shots, 10);
    EXPECT_GT(saved["stats"]["playTime"].get<double>(), 0);
    EXPECT_EQ(saved["coins"], saved["lifetimeCoins"]);
    EXPECT_EQ(saved["coins"], saved["runCoins"]);
}

// Two hours away at 10 coins a second and the fresh rate of one half: the
// "Welcome back!" dialog pays 36000 coins. Its Escape closes the dialog and only the
// second one leaves the game.
TEST_F(Play, ASaveLastSeenTwoHoursAgoWelcomesThePlayerBack) {
    const double two_hours_ago = now_ms() - 2 * 3600 * 1000;
    std::ofstream(dir / "save.json") << Json{{"version", 1}, {"lastSeen", two_hours_ago}, {"cps", 10}}.dump();
    ASSERT_EQ(play("xdotool key --window $w Escape\nsleep 1\nkill -0 $pid || exit 3\n"
                   "xdotool key --window $w Escape"),
              0)
        << "the first Escape should only close the dialog";
    const Json saved = save();
    ASSERT_TRUE(saved.is_object());
    EXPECT_GE(saved["coins"].get<double>(), 36000);
    EXPECT_LT(saved["coins"].get<double>(), 36000 + 5 * 60 * 10 * 0.5);  // a few minutes of slack
    EXPECT_GT(saved["lastSeen"].get<double>(), two_hours_ago + 2 * 3600 * 1000 - 1000);
}

// The panel's controls where a 1280 x 720 window at the screen's corner shows them,
// the Stats tab scrolled to its end.
constexpr const char* TOP_ROW_BUY = "1205 217";
constexpr const char* STATS_TAB = "1182 119";
constexpr const char* EXPORT = "1085 357";
constexpr const char* IMPORT_TEXT = "1085 509";
constexpr const char* IMPORT = "1085 577";
constexpr const char* HARD_RESET = "1085 643";
constexpr const char* ERASE_EVERYTHING = "698 406";

std::string click(const char* spot) { return std::string("xdotool mousemove ") + spot + " click 1; sleep 0.7\n"; }
// The wheel over the panel until its end shows; the page grows as the export appears.
std::string to_the_end() { return "xdotool mousemove 1080 500 click --repeat 15 --delay 30 5; sleep 0.7\n"; }

// With coins to spend: buy three upgrade levels from the top row, export from the Stats tab, erase
// everything through the confirmation, paste the export back and quit. The save
// right after the reset is a fresh one; the last holds the bought levels again.
TEST_F(Play, BuyExportHardResetAndImportBackThroughThePanel) {
    std::ofstream(dir / "save.json") << Json{{"version", 1}, {"coins", 1000}, {"lifetimeCoins", 1000},
                                               {"runCoins", 1000}, {"lastSeen", now_ms()}}
                                            .dump();
    const std::string moves = click(TOP_ROW_BUY) + click(TOP_ROW_BUY) + click(TOP_ROW_BUY) +
                              click(STATS_TAB) + to_the_end() + click(EXPORT) + to_the_end() + click(HARD_RESET) +
                              click(ERASE_EVERYTHING) +
                              "cp " + (dir / "save.json").string() + " " + (dir / "after_reset.json").string() + "\n" +
                              click(STATS_TAB) + to_the_end() + click(IMPORT_TEXT) + "xdotool key ctrl+v; sleep 0.5\n" +
                              click(IMPORT) + "xdotool key Escape";
    ASSERT_EQ(play(moves), 0);

    const Json reset = save("after_reset.json");
    ASSERT_TRUE(reset.is_object()) << "no save after the hard reset";
    EXPECT_EQ(reset["coins"], 0);
    EXPECT_TRUE(reset["upgrades"].empty()) << reset["upgrades"];

    const Json saved = save();
    ASSERT_TRUE(saved.is_object());
    // The shop orders its rows by price, so the top row may change between clicks.
    double levels = 0;
    for (const auto& [id, level] : saved["upgrades"].items()) levels += level.get<double>();
    EXPECT_EQ(levels, 3) << saved["upgrades"];
    EXPECT_GE(saved["upgrades"]["pegValue"], 1) << saved["upgrades"];
    EXPECT_LT(saved["coins"].get<double>(), 1000);
    EXPECT_EQ(saved["lifetimeCoins"], 1000);
}

}  // namespace
}  // namespace platform
