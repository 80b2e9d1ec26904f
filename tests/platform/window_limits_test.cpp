// The real game's window under Xvfb keeps to the size its renderer can draw into: a
// window of 32767 x 32767 crashed Mesa's software driver.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/platform/xvfb_session.h"

namespace {

using namespace xvfb;

TEST(WindowLimits, TheWindowGrowsNoLargerThanTheRendererCanDraw) {
    if (const std::string missing = missing_tools(); !missing.empty()) GTEST_SKIP() << missing;
    if (!on_path("xprop")) GTEST_SKIP() << "needs xprop";
    Session game("window-limits");
    game.start();
    // The window manager's hint, which a desktop holds the window to.
    const std::string hints = game.x_output("xprop -id $W WM_NORMAL_HINTS");
    std::smatch most;
    ASSERT_TRUE(std::regex_search(hints, most, std::regex("program specified maximum size: (\\d+) by (\\d+)")))
        << hints;
    const int most_w = std::stoi(most[1]), most_h = std::stoi(most[2]);
    EXPECT_GE(most_w, 1280);
    EXPECT_LE(most_w, 16384);
    EXPECT_LE(most_h, 16384);

    // Without a window manager nothing holds the window to the hint: the game puts it
    // back itself. (20000 rather than 32767: a frame drawn at that size in the moment
    // before the game hears of it can still bring down the driver.)
    game.x("xdotool windowsize $W 20000 20000");
    const auto width = [&] {
        std::smatch size;
        const std::string geometry = game.x_output("xdotool getwindowgeometry $W");
        return std::regex_search(geometry, size, std::regex("Geometry: (\\d+)x(\\d+)")) ? std::stoi(size[1]) : -1;
    };
    EXPECT_TRUE(game.wait_until([&] { return width() == most_w; }, 20)) << width() << "\n" << game.log();
    game.x("xdotool key --window $W ctrl+q");
    EXPECT_EQ(game.finish(), 0) << game.log();
    EXPECT_TRUE(std::filesystem::exists(game.data / "save.json"));
}

}  // namespace
