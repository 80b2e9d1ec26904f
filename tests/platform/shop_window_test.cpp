// The shop in the real game's window under Xvfb, used with the mouse as a player
// would: find the one buy button that can be pressed, press it, close the game and
// read the level back from the save.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/game_bridge.h"
#include "tests/platform/xvfb_session.h"

namespace {

using nlohmann::json;
using namespace xvfb;

class ShopWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string missing = missing_tools(); !missing.empty()) GTEST_SKIP() << missing;
    }
};

TEST_F(ShopWindow, ClickingABuyButtonSavesTheLevel) {
    Session game("shop-window");
    // Coins for Peg Value's first level and nothing else: its button is the only one lit.
    const std::string price = json(GameBridge::next_cost(Save::default_state(), "pegValue")).dump();
    std::ofstream(game.data / "save.json")
        << R"({"version":1,"coins":)" << price << R"(,"lifetimeCoins":)" << price << R"(,"runCoins":)" << price << "}";
    game.start();
    // Watch the live screen until the button is drawn. The button is pressed once it
    // stands still: seen at the same place twice.
    std::optional<Spot> buy, seen;
    game.wait_until(
        [&] {
            const std::optional<Spot> now = game.screen().find(0x4a97f0, 900, 1280);
            if (now && seen && now->x == seen->x && now->y == seen->y) buy = now;
            seen = now;
            return buy.has_value();
        },
        60);
    ASSERT_TRUE(buy) << "no lit buy button in the side area\n" << game.log();
    game.x("xdotool mousemove " + std::to_string(buy->x) + " " + std::to_string(buy->y) +
           " click 1 sleep 0.5 key ctrl+q");
    ASSERT_EQ(game.finish(), 0) << game.log();

    const json state = json::parse(read_file(game.data / "save.json"), nullptr, false);
    ASSERT_TRUE(state.is_object() && state.contains("upgrades")) << game.log();
    EXPECT_EQ(state["upgrades"].value("pegValue", 0), 1) << "pressed at " << buy->x << ", " << buy->y;
    EXPECT_EQ(state["coins"], 0);
}

}  // namespace
