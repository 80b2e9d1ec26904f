/*
 * Sets fields of a GameState by hand and checks what GameBridge answers from them: toggles, board
 * patterns, stats, shop levels and caps, pending gems. Expected values are either written out,
 * taken from Economy on the same inputs, or taken from a second state that differs in one field.
 * The last test needs no state, as it looks up colours and power texts by id.
 */
#include "game/game_bridge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "save_test_catalogs.h"

namespace {

// Googletest builds a new fixture object for every test, so a test may change the state freely
// without affecting the next one.
class GameBridgeTest : public ::testing::Test {
protected:
    GameState state = Save::default_state(1000, 5);

private:
    SaveTestCatalogs _catalogs;
};

TEST_F(GameBridgeTest, TogglesAreOnUntilFlipped) {
    EXPECT_TRUE(GameBridge::toggle_on(state, "aim"));
    GameBridge::flip_toggle(state, "aim");
    EXPECT_FALSE(GameBridge::toggle_on(state, "aim"));
    // A flip away from the default is stored as an explicit false, and no entry appears for other
    // toggles.
    EXPECT_EQ(state.settings.toggles, (Toggles{{"aim", false}}));
    GameBridge::flip_toggle(state, "aim");
    EXPECT_TRUE(GameBridge::toggle_on(state, "aim"));
}

TEST_F(GameBridgeTest, PatternsSeenFollowTheReshapes) {
    // Before the first reshape pattern 0 alone counts as seen; after three reshapes, indices 0 to
    // 3 do.
    for (std::int64_t i = 0; i < 8; ++i) EXPECT_EQ(GameBridge::pattern_seen(state, i), i == 0) << i;
    state.prestiges = 3;
    state.board_index = 3;
    for (std::int64_t i = 0; i < 8; ++i) EXPECT_EQ(GameBridge::pattern_seen(state, i), i <= 3) << i;
    // A negative board index wraps around the eight patterns: -1 becomes 7. That pattern counts as
    // seen because it is the current one, although three reshapes reach only index 3.
    state.board_index = -1;
    EXPECT_EQ(GameBridge::current_pattern(state), 7);
    EXPECT_TRUE(GameBridge::pattern_seen(state, 7));
    EXPECT_EQ(GameBridge::pattern_count(), 8);
}

TEST_F(GameBridgeTest, StatsBoardsAndSimulationsComeFromTheState) {
    // Every input that compute_stats must pass on is set here: a level, a power and a toggle that
    // switches off a bought upgrade. If the bridge dropped one, the comparison with Economy could
    // show it.
    state.upgrades.set("pegValue", 2);
    state.equipped_power = PowerId::Split;
    state.upgrades.set("aim", 2);
    state.settings.toggles.set("aim", false);
    EXPECT_EQ(GameBridge::compute_stats(state),
              Economy::compute_stats(state.upgrades, state.prestige_upgrades, PowerId::Split, state.settings.toggles));
    EXPECT_EQ(GameBridge::pattern_name(3), "Waves");
    const auto sim = GameBridge::new_sim(GameBridge::compute_stats(state), 3, 9);
    EXPECT_EQ(sim->board_index, 3);
    EXPECT_FALSE(sim->pegs.empty());
}

TEST_F(GameBridgeTest, TheBoardChoiceIsStoredAsAWholeNumber) {
    EXPECT_FALSE(GameBridge::board_choice(state));
    // Fractions are cut toward zero, so 2.7 gives 2 and -1.5 gives -1, where rounding down would
    // give -2.
    GameBridge::set_board_choice(state, 2.7);
    EXPECT_EQ(state.board_choice, 2);
    EXPECT_EQ(GameBridge::board_choice(state), 2);
    GameBridge::set_board_choice(state, -1.5);
    EXPECT_EQ(GameBridge::board_choice(state), -1);
    // NaN has no whole number to store, so it clears the choice just as nullopt does.
    GameBridge::set_board_choice(state, NAN);
    EXPECT_FALSE(state.board_choice);
    // A choice is set again first, so that the clearing by nullopt has something to remove.
    GameBridge::set_board_choice(state, 4);
    GameBridge::set_board_choice(state, std::nullopt);
    EXPECT_FALSE(state.board_choice);
}

TEST_F(GameBridgeTest, LevelsAndLimitsAsTheShopReadsThem) {
    // Levels are read as whole numbers from zero up: 3.9 counts as 3, -2 as 0, and the absent
    // pegValue as 0.
    state.upgrades = {{"aim", 3.9}, {"combo", -2}};
    state.prestige_upgrades.set("gBlueprints", 1);
    EXPECT_EQ(GameBridge::level(state, "aim"), 3);
    EXPECT_EQ(GameBridge::level(state, "pegValue"), 0);
    EXPECT_EQ(GameBridge::level(state, "combo"), 0);
    EXPECT_EQ(GameBridge::prestige_level(state, "gBlueprints"), 1);
    EXPECT_TRUE(GameBridge::has_blueprints(state));

    const UpgradeDef& aim = *Economy::find_upgrade("aim");             // maxLevel 10, cap 3 + 2 per reshape
    const UpgradeDef& peg_value = *Economy::find_upgrade("pegValue");  // unlimited, cap 6 + 1 per reshape
    const UpgradeDef& combo = *Economy::find_upgrade("combo");         // unlimited, no cap
    EXPECT_EQ(GameBridge::max_level_at(aim, state), 3);
    EXPECT_TRUE(GameBridge::is_capped(aim, state, 3));
    EXPECT_FALSE(GameBridge::is_capped(aim, state, 2));
    EXPECT_EQ(GameBridge::max_level_at(peg_value, state), 6);
    EXPECT_TRUE(GameBridge::is_capped(peg_value, state, 6));
    EXPECT_FALSE(GameBridge::is_capped(peg_value, state, 5));
    state.prestiges = 4;  // 3 + 2·4 = 11 is beyond the catalogue's 10
    EXPECT_EQ(GameBridge::max_level_at(aim, state), 10);
    // Level 10 is the catalogue's own maximum, which no further reshape raises, so it does not
    // count as capped.
    EXPECT_FALSE(GameBridge::is_capped(aim, state, 10));
    // 6 + 1·4 = 10 as well, but this upgrade is unlimited and the next reshape would raise its
    // cap, so level 10 is capped.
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
    state.wallet.coins = 1e9;
    state.board_index = 3;
    // Copied after the coins and board are set, so the two states differ in the reshape count
    // alone.
    GameState negative = state;
    negative.prestiges = -1;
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
    // The current board is 3, so pattern 0 can count as seen only through the reshape count, which
    // must be read as 0.
    EXPECT_TRUE(GameBridge::pattern_seen(negative, 0));
    EXPECT_TRUE(GameBridge::is_teaser(*Economy::find_upgrade("combo"), negative));  // at reshape #1
    EXPECT_FALSE(GameBridge::is_teaser(*Economy::find_upgrade("aim"), negative));   // never "reshape #0"
    // The new count starts from 0 rather than -1, giving 1 and not 0.
    EXPECT_EQ(GameBridge::do_prestige(negative).prestiges, 1);
}

TEST_F(GameBridgeTest, PendingGemsOnlyOnceAReshapeIsPossible) {
    state.wallet.run_coins = 99999;
    EXPECT_EQ(GameBridge::pending_gems(state), 0);
    state.wallet.run_coins = 400000;
    state.wallet.gems_earned_this_run = 1;
    EXPECT_EQ(GameBridge::pending_gems(state), 1);
}

TEST(GameBridgeDrawing, ColoursAndPowers) {
    EXPECT_EQ(GameBridge::peg_color("bomb"), "#FF4D5E");
    EXPECT_EQ(GameBridge::peg_color("rainbow"), "#4FA3FF");
    EXPECT_EQ(GameBridge::power_name("fireball"), "Fireball");
    EXPECT_EQ(GameBridge::power_desc("fever"), "5 s of ×3 coins");
    // An unknown id gives an empty name instead of an error.
    EXPECT_EQ(GameBridge::power_name("laser"), "");
}

}  // namespace
