// The real game's window under Xvfb keeps to the size its renderer can draw into: a
// window of 32767 x 32767 crashed Mesa's software driver. And the window appears only
// once its renderer and its limits are set, so nothing moves it after it is shown.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <regex>
#include <string>

#include "platform/app.h"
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

// On X11 a new size limit moves the window back to where SDL last knew it, and a
// renderer may make the window anew: a window shown before them jumped back to the
// middle of the screen after a script (or the player) had moved it, and the window
// tests' clicks landed 40 pixels off, on the board instead of the HUD's buttons.
TEST(WindowLimits, TheWindowIsShownOnlyOnceItsRendererAndLimitsAreSet) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    struct Shown {
        int times = 0;
        bool renderer = false;
        int min_w = 0, max_w = 0;
    } shown;
    const SDL_EventFilter watch = [](void* data, SDL_Event* e) {
        if (e->type != SDL_WINDOWEVENT || e->window.event != SDL_WINDOWEVENT_SHOWN) return 1;
        auto& seen = *static_cast<Shown*>(data);
        SDL_Window* window = SDL_GetWindowFromID(e->window.windowID);
        ++seen.times;
        seen.renderer = SDL_GetRenderer(window) != nullptr;
        int h = 0;
        SDL_GetWindowMinimumSize(window, &seen.min_w, &h);
        SDL_GetWindowMaximumSize(window, &seen.max_w, &h);
        return 1;
    };
    SDL_AddEventWatch(watch, &shown);
    struct OneFrame : platform::App {
        platform::Window* window = nullptr;
        void start(platform::Window& w) override { window = &w; }
        void frame(double, platform::Canvas&) override { window->request_close(); }
    } app;
    EXPECT_EQ(platform::run_window(app), 0);
    SDL_DelEventWatch(watch, &shown);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(shown.times, 1);
    EXPECT_TRUE(shown.renderer);
    EXPECT_EQ(shown.min_w, platform::WindowOptions{}.min_width);
    EXPECT_GT(shown.max_w, 0);
}

}  // namespace
