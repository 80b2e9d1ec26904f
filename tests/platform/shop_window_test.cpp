// The shop in the real game's window under Xvfb, used with the mouse as a player
// would: find the one buy button that can be pressed, press it, close the game and
// read the level back from the save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/game_bridge.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

int run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool on_path(const char* program) { return run(std::string("command -v ") + program + " >/dev/null 2>&1") == 0; }

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Spot {
    int x = 0, y = 0;
};

// The middle of the pixels of one colour inside a column of the screen that Xvfb
// keeps as a framebuffer file (XWD: a big-endian header, then 32-bit pixels).
std::optional<Spot> find_colour(const fs::path& xwd, std::uint32_t rgb, int x0, int x1) {
    const std::string data = slurp(xwd);
    if (data.size() < 100) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    auto word = [&](std::size_t i) {
        const unsigned char* p = bytes + 4 * i;
        return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    };
    const std::uint32_t header = word(0), width = word(4), height = word(5), bits = word(11), line = word(12),
                        colours = word(19);
    const std::size_t start = header + 12 * std::size_t(colours);
    if (bits != 32 || data.size() < start + std::size_t(line) * height) return std::nullopt;
    long sum_x = 0, sum_y = 0, count = 0;
    for (std::uint32_t y = 0; y < height; ++y)
        for (int x = std::max(0, x0); x < std::min(int(width), x1); ++x) {
            // Xvfb's 24-bit screens keep each pixel as B, G, R, pad on a little-endian host.
            const unsigned char* p = bytes + start + std::size_t(y) * line + 4 * std::size_t(x);
            if ((std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]) != rgb) continue;
            sum_x += x;
            sum_y += y;
            ++count;
        }
    if (count < 200) return std::nullopt;
    return Spot{int(sum_x / count), int(sum_y / count)};
}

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
    void TearDown() override { fs::remove_all(dir); }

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
    std::string log() const { return slurp(dir / "log.txt"); }
};

TEST_F(ShopWindow, ClickingABuyButtonSavesTheLevel) {
    // Coins for Peg Value's first level and nothing else: its button is the only one lit.
    const std::string price = json(GameBridge::next_cost(GameBridge::default_save(), "pegValue")).dump();
    std::ofstream(data / "save.json") << R"({"version":1,"coins":)" << price << R"(,"lifetimeCoins":)"
                                      << price << R"(,"runCoins":)" << price << "}";
    std::future<int> game = std::async(std::launch::async, [this] { return play(); });
    // The screen is Xvfb's live framebuffer file: watch it until the button is drawn.
    std::optional<Spot> buy;
    for (int i = 0; i < 600 && !buy; ++i) {
        if (game.wait_for(std::chrono::milliseconds(100)) == std::future_status::ready) break;
        buy = find_colour(frames / "Xvfb_screen0", 0x4a97f0, 900, 1280);
    }
    click_at(buy);
    ASSERT_EQ(game.get(), 0) << log();
    ASSERT_TRUE(buy) << "no lit buy button in the side area\n" << log();

    const json state = json::parse(slurp(data / "save.json"), nullptr, false);
    ASSERT_TRUE(state.is_object()) << log();
    EXPECT_EQ(state["upgrades"]["pegValue"], 1);
    EXPECT_EQ(state["coins"], 0);
}

}  // namespace
