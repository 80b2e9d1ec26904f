#include "game/game_bridge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/json_text.h"
#include "save_test_catalogs.h"

namespace {

using GameBridge::Json;

class GameBridgeTest : public ::testing::Test {
protected:
    GameState state = Save::default_state(1000, 5);

private:
    SaveTestCatalogs _catalogs;
};

TEST(GameBridgeNames, SnakeAndCamelCaseForms) {
    struct Case {
        const char* name;
        const char* snake;
        const char* camel;
    };
    const Case cases[] = {
        {"gems_earned_this_run", "gems_earned_this_run", "gemsEarnedThisRun"},
        {"runCoins", "run_coins", "runCoins"},
        {"pegHit", "peg_hit", "pegHit"},
        {"boardReset", "board_reset", "boardReset"},
        {"pegsVanish", "pegs_vanish", "pegsVanish"},
        {"HTTPServer", "http_server", "httpServer"},
        {"x2Mult", "x_2_mult", "x2Mult"},
        {"max_hp", "max_hp", "maxHp"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameBridge::snake_case(c.name), c.snake) << c.name;
        EXPECT_EQ(GameBridge::camel_case(c.name), c.camel) << c.name;
    }
    EXPECT_EQ(GameBridge::event_type(SimEvent::fever_end()), "fever_end");
}

TEST_F(GameBridgeTest, SnakeCaseKeysReachTheStoredCamelCaseKeys) {
    state["runCoins"] = 12.5;
    EXPECT_EQ(GameBridge::gf(state, "run_coins"), 12.5);
    GameBridge::s(state, "last_seen", 99);
    EXPECT_EQ(state["lastSeen"], 99);
    EXPECT_FALSE(state.contains("last_seen"));
    GameBridge::add(state, "run_coins", 0.5);
    EXPECT_EQ(state["runCoins"], 13.0);
    EXPECT_EQ(GameBridge::gi(GameBridge::sub(state, "stats"), "pegs_hit", 7), 0);

    // Neither form stored: the key is added as written.
    EXPECT_FALSE(state.contains("prestige_upgrades"));
    state.erase("prestigeUpgrades");
    GameBridge::sub(state, "prestige_upgrades")["gMult"] = 1;
    EXPECT_EQ(state["prestige_upgrades"]["gMult"], 1);
    GameBridge::add(state, "fresh_total", 3);
    EXPECT_EQ(state["fresh_total"], 3.0);
}

TEST(GameBridgeAccess, ValuesConvertOrFallBack) {
    const Json d = Json::parse(R"({"nothing":null,"nothingMore":5,"neg":-2.7,"huge":1e300,
                                   "flag":true,"zero":0,"text":"7","list":[1]})");
    EXPECT_TRUE(GameBridge::g(d, "nothing", 3).is_null());  // a stored null is present
    EXPECT_EQ(GameBridge::g(d, "nothing_more"), 5);
    EXPECT_EQ(GameBridge::g(d, "missing", "x"), "x");
    EXPECT_EQ(GameBridge::g(Json("not a map"), "neg", 1), 1);
    EXPECT_EQ(GameBridge::gi(d, "neg"), -2);
    EXPECT_EQ(GameBridge::gi(d, "huge"), INT64_MAX);
    EXPECT_EQ(GameBridge::gi(d, "nothing", 4), 4);
    EXPECT_EQ(GameBridge::gf(d, "flag"), 1);
    EXPECT_EQ(GameBridge::gf(d, "text", 2), 2);
    EXPECT_TRUE(GameBridge::gb(d, "neg"));
    EXPECT_FALSE(GameBridge::gb(d, "zero", true));
    EXPECT_TRUE(GameBridge::gb(d, "list", true));

    Json holder = Json::parse(R"({"stats":[1,2]})");
    GameBridge::sub(holder, "stats")["shots"] = 1;  // a value that is no map is replaced
    EXPECT_EQ(JsonText::dump(holder), R"({"stats":{"shots":1}})");
}

TEST_F(GameBridgeTest, TogglesAreOnUntilFlipped) {
    state.erase("settings");
    EXPECT_TRUE(GameBridge::toggle_on(state, "aim"));
    GameBridge::flip_toggle(state, "aim");
    EXPECT_FALSE(GameBridge::toggle_on(state, "aim"));
    EXPECT_EQ(JsonText::dump(state["settings"]), R"({"toggles":{"aim":false}})");
    GameBridge::flip_toggle(state, "aim");
    EXPECT_TRUE(GameBridge::toggle_on(state, "aim"));
}

TEST_F(GameBridgeTest, PatternsSeenFollowTheReshapes) {
    for (std::int64_t i = 0; i < 8; ++i) EXPECT_EQ(GameBridge::pattern_seen(state, i), i == 0) << i;
    state["prestiges"] = 3;
    state["boardIndex"] = 3;
    for (std::int64_t i = 0; i < 8; ++i) EXPECT_EQ(GameBridge::pattern_seen(state, i), i <= 3) << i;
    state["boardIndex"] = -1;
    EXPECT_EQ(GameBridge::current_pattern(state), 7);
    EXPECT_TRUE(GameBridge::pattern_seen(state, 7));
    EXPECT_EQ(GameBridge::pattern_count(), 8);
}

TEST_F(GameBridgeTest, StatsBoardsAndSimulationsComeFromTheState) {
    state["upgrades"]["pegValue"] = 2;
    state["equippedPower"] = "split";
    state["upgrades"]["aim"] = 2;
    state["settings"]["toggles"]["aim"] = false;
    EXPECT_EQ(GameBridge::compute_stats(state),
              Economy::compute_stats(state["upgrades"], state["prestigeUpgrades"], "split",
                                     state["settings"]["toggles"]));
    EXPECT_EQ(GameBridge::pattern_name(3), "Waves");
    const auto sim = GameBridge::new_sim(GameBridge::compute_stats(state), 3, 9);
    EXPECT_EQ(sim->board_index, 3);
    EXPECT_FALSE(sim->pegs.empty());
}

TEST_F(GameBridgeTest, TheBoardChoiceIsStoredWhereTheStateKeepsIt) {
    EXPECT_FALSE(GameBridge::board_choice(state));
    GameBridge::set_board_choice(state, 2.7);
    EXPECT_EQ(state["boardChoice"], 2);
    EXPECT_EQ(GameBridge::board_choice(state), 2);
    GameBridge::set_board_choice(state, std::nullopt);
    EXPECT_TRUE(state["boardChoice"].is_null());

    Json snake = Json::parse(R"({"board_choice":null})");
    GameBridge::set_board_choice(snake, 4);
    EXPECT_EQ(JsonText::dump(snake), R"({"board_choice":4})");
}

TEST_F(GameBridgeTest, LevelsAndLimitsAsTheShopReadsThem) {
    state["upgrades"] = Json::parse(R"({"aim":3.9,"pegValue":"x"})");
    state["prestigeUpgrades"]["gBlueprints"] = 1;
    EXPECT_EQ(GameBridge::level(state, "aim"), 3);
    EXPECT_EQ(GameBridge::level(state, "pegValue"), 0);
    EXPECT_EQ(GameBridge::prestige_level(state, "gBlueprints"), 1);
    EXPECT_TRUE(GameBridge::has_blueprints(state));

    const UpgradeDef& aim = *Economy::find_upgrade("aim");  // maxLevel 10, cap 3 + 2 per reshape
    const UpgradeDef& peg_value = *Economy::find_upgrade("pegValue");  // unlimited, cap 6 + 1 per reshape
    const UpgradeDef& combo = *Economy::find_upgrade("combo");  // unlimited, no cap
    EXPECT_EQ(GameBridge::max_level_at(aim, state), 3);
    EXPECT_TRUE(GameBridge::is_capped(aim, state, 3));
    EXPECT_FALSE(GameBridge::is_capped(aim, state, 2));
    EXPECT_EQ(GameBridge::max_level_at(peg_value, state), 6);
    EXPECT_TRUE(GameBridge::is_capped(peg_value, state, 6));
    EXPECT_FALSE(GameBridge::is_capped(peg_value, state, 5));
    state["prestiges"] = 4;  // 3 + 2·4 = 11 is beyond the catalogue's 10
    EXPECT_EQ(GameBridge::max_level_at(aim, state), 10);
    EXPECT_FALSE(GameBridge::is_capped(aim, state, 10));
    EXPECT_EQ(GameBridge::max_level_at(peg_value, state), 10);
    EXPECT_TRUE(GameBridge::is_capped(peg_value, state, 10));
    EXPECT_EQ(GameBridge::cap_per_reshape(aim), 2);
    EXPECT_EQ(GameBridge::cap_per_reshape(peg_value), 1);
    EXPECT_EQ(GameBridge::cap_per_reshape(combo), 0);
    EXPECT_EQ(GameBridge::def_max_level(peg_value), INFINITY);
    EXPECT_EQ(GameBridge::max_level_at(combo, state), INFINITY);
    EXPECT_FALSE(GameBridge::is_capped(combo, state, 1e9));
}

// What the shop offers after -1 reshapes is what it offers after none.
TEST_F(GameBridgeTest, ANegativeReshapeCountCountsAsNone) {
    state["coins"] = 1e9;
    state["boardIndex"] = 3;
    GameState negative = state;
    negative["prestiges"] = -1;
    EXPECT_EQ(GameBridge::reshapes(negative), 0);
    for (const UpgradeDef& def : GameBridge::upgrades()) {
        SCOPED_TRACE(def.id);
        EXPECT_EQ(GameBridge::is_visible(def, negative), GameBridge::is_visible(def, state));
        EXPECT_EQ(GameBridge::is_teaser(def, negative), GameBridge::is_teaser(def, state));
        EXPECT_EQ(GameBridge::max_level_at(def, negative), GameBridge::max_level_at(def, state));
        EXPECT_EQ(GameBridge::next_cost(negative, def.id), GameBridge::next_cost(state, def.id));
        EXPECT_EQ(GameBridge::can_afford(negative, def.id), GameBridge::can_afford(state, def.id));
    }
    for (const PrestigeUpgradeDef& def : GameBridge::prestige_upgrades()) {
        EXPECT_EQ(GameBridge::gem_unlocked(def, negative), GameBridge::gem_unlocked(def, state)) << def.id;
    }
    EXPECT_TRUE(GameBridge::pattern_seen(negative, 0));
    EXPECT_TRUE(GameBridge::is_teaser(*Economy::find_upgrade("combo"), negative));  // at reshape #1
    EXPECT_FALSE(GameBridge::is_teaser(*Economy::find_upgrade("aim"), negative));  // never "reshape #0"
    EXPECT_EQ(GameBridge::do_prestige(negative)["prestiges"], 1);
}

TEST_F(GameBridgeTest, PendingGemsOnlyOnceAReshapeIsPossible) {
    state["runCoins"] = 99999;
    EXPECT_EQ(GameBridge::pending_gems(state), 0);
    state["runCoins"] = 400000;
    state["gemsEarnedThisRun"] = 1;
    EXPECT_EQ(GameBridge::pending_gems(state), 1);
}

TEST(GameBridgeDrawing, ColoursPowersAndPoints) {
    EXPECT_EQ(GameBridge::peg_color("bomb"), "#FF4D5E");
    EXPECT_EQ(GameBridge::peg_color("rainbow"), "#4FA3FF");
    EXPECT_EQ(GameBridge::power_name("fireball"), "Fireball");
    EXPECT_EQ(GameBridge::power_desc("fever"), "5 s of ×3 coins");
    EXPECT_EQ(GameBridge::power_name("laser"), "");
    EXPECT_EQ(GameBridge::pt(Json::parse(R"({"x":3})")), (Point{3, 0}));
    EXPECT_EQ(GameBridge::pt(Json(7)), (Point{0, 0}));
    Ball ball;
    ball.x = 4;
    ball.y = 5;
    EXPECT_EQ(GameBridge::pt(ball), (Point{4, 5}));
    Peg peg;
    peg.type = PegType::Magnet;
    EXPECT_EQ(GameBridge::peg_type(peg), "magnet");
}

}  // namespace
