// The shop in the real game's window under Xvfb, used with the mouse as a player
// would: find the one buy button that can be pressed, press it, close the game and
// read the level back from the save.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/game_bridge.h"
#include "xvfb_session.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace xvfb;

class ShopWindow : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("pegfall-shop-window-" + std::to_string(::getpid()));
    fs::path data = dir / "data";
    fs::path frames = dir / "frames";

    void SetUp() override {
        if (!on_path("xvfb-run") || !on_path("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool";
        fs::create_directories(data);
        fs::create_directories(frames);
    }
    void TearDown() override { remove_folder(dir); }

    // Runs the game in a 1280 x 720 window at the corner of a fresh X screen. Once
    // the file `click` appears the script clicks where it says ("X Y", or "none"),
    // then closes the game with Escape and waits for it to end.
    int play() {
        const fs::path click = dir / "click";
        const std::string script =
            // The real window, not the tests' dummy video driver; the X libraries keep a
            // little memory to the end, which is not ours to check here.
            "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 PEGFALL_DATA_DIR=" + data.string() + " " +
            PEGFALL_APP_PATH + " & P=$!\n"
            "W=$(xdotool search --sync --onlyvisible --name '^Pegfall$' | head -n 1)\n"
            "xdotool windowmove --sync $W 0 0 windowfocus --sync $W\n"
            "while [ ! -f " + click.string() + " ]; do sleep 0.1; done\n"
            "read X Y < " + click.string() + "\n"
            "if [ \"$X\" != none ]; then xdotool mousemove $X $Y click 1 sleep 0.5; fi\n"
            "xdotool key Escape\n"
            "wait $P\n";
        std::ofstream(dir / "steps.sh") << script;
        return run("timeout 120 xvfb-run -a -s '-screen 0 1280x800x24 -fbdir " + frames.string() + "' sh " +
                   (dir / "steps.sh").string() + " >" + (dir / "log.txt").string() + " 2>&1");
    }
    // Tells the script where to click.
    void click_at(const std::optional<Spot>& spot) {
        const fs::path part = dir / "click.part";
        std::ofstream(part) << (spot ? std::to_string(spot->x) + " " + std::to_string(spot->y) : "none") << "\n";
        fs::rename(part, dir / "click");
    }
    std::string log() const { return read_file(dir / "log.txt"); }
};

TEST_F(ShopWindow, ClickingABuyButtonSavesTheLevel) {
    // Coins for Peg Value's first level and nothing else: its button is the only one lit.
    const std::string price = json(GameBridge::next_cost(GameBridge::default_save(), "pegValue")).dump();
    std::ofstream(data / "save.json") << R"({"version":1,"coins":)" << price << R"(,"lifetimeCoins":)"
                                      << price << R"(,"runCoins":)" << price << "}";
    std::future<int> game = std::async(std::launch::async, [this] { return play(); });
    // The screen is Xvfb's live framebuffer file: watch it until the button is drawn.
    // The button is pressed once it stands still: seen at the same place twice.
    std::optional<Spot> buy, seen;
    for (int i = 0; i < 600 && !buy; ++i) {
        if (game.wait_for(std::chrono::milliseconds(100)) == std::future_status::ready) break;
        const std::optional<Spot> now = Screen::read(frames / "Xvfb_screen0").find(0x4a97f0, 900, 1280);
        if (now && seen && now->x == seen->x && now->y == seen->y) buy = now;
        seen = now;
    }
    click_at(buy);
    ASSERT_EQ(game.get(), 0) << log();
    ASSERT_TRUE(buy) << "no lit buy button in the side area\n" << log();

    const json state = json::parse(read_file(data / "save.json"), nullptr, false);
    ASSERT_TRUE(state.is_object() && state.contains("upgrades")) << log();
    EXPECT_EQ(state["upgrades"].value("pegValue", 0), 1) << "pressed at " << buy->x << ", " << buy->y;
    EXPECT_EQ(state["coins"], 0);
}

}  // namespace
