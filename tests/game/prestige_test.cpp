/*
 * Checks the reshape, which ends a run and turns its coins into gems, and the upgrades those gems
 * buy. A catalogue supplies the threshold, prices, limits and gates; do_prestige makes a new
 * GameState from a finished one, and buy_prestige changes a state in place. The PrestigeTest cases
 * run on small fixture catalogues, so their expected numbers come from those files, while the
 * ShippedPrestigeCatalogue tests load the game's own data folder. The catalogues are shared by the
 * whole process, so one must be installed before any call that looks up a price or a limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/economy.h"
#include "game/prestige.h"
#include "game/save.h"
#include "tests/scoped_catalogs.h"

namespace {

using Json = nlohmann::ordered_json;

const std::string FIXTURES = PEGFALL_TEST_FIXTURES;

// A state as the game holds it, with the keys a reshape touches and a few it keeps.
GameState run_state() {
    GameState state;
    // Holds 3 gems and 400000 run coins with none of the run's gems taken yet, so a reshape pays
    // two more.
    state.wallet = {5000, 3, 400000, 0, 900000};
    state.prestiges = 0;
    state.board_index = 5;
    state.board_seed = 123456789;
    state.upgrades = {{"pegValue", 7}, {"minion", 3}};
    state.equipped_power = PowerId::Fever;
    // Differs from board_index + 1, so a test can tell whether the choice or the plain next board
    // was used.
    state.board_choice = 3;
    state.stats.shots = 40;
    state.settings.toggles = {{"mirror", false}};
    state.last_seen = 1700000000000.0;
    state.cps = 12.5;
    state.unlocks = {true, true, true};
    return state;
}

// Googletest builds a new fixture object for each test, so every TEST_F starts with the fixture
// catalogues in place even if an earlier one installed others.
class PrestigeTest : public testing::Test {
private:
    ScopedCatalogs _catalogs{Economy::load_catalog(FIXTURES + "/economy_upgrades.json"),
                             Prestige::load_catalog(FIXTURES + "/prestige_upgrades.json")};
};

TEST_F(PrestigeTest, GemsGrowWithTheSquareRootOfTheRunsCoins) {
    // The gems are floor(sqrt(run_coins / 100000)) less those already taken: 1000000 gives
    // sqrt(10) = 3.16, so 3. Taken gems can push the result no lower than 0, and they do not
    // affect can_prestige, which stays true at 400000 with 5 taken. Negative and NaN coins count
    // as nothing.
    const struct {
        double run_coins, taken;
        bool can;
        std::int64_t gems;
    } cases[] = {
        {0, 0, false, 0},       {99999, 0, false, 0},  {100000, 0, true, 1},  {399999, 0, true, 1},
        {400000, 0, true, 2},   {1000000, 0, true, 3}, {2500000, 0, true, 5}, {400000, 1, true, 1},
        {400000, 2.9, true, 0}, {400000, 5, true, 0},  {-5, 0, false, 0},     {std::nan(""), 0, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Prestige::can_prestige(c.run_coins), c.can) << c.run_coins;
        EXPECT_EQ(Prestige::gems_available(c.run_coins, c.taken), c.gems) << c.run_coins << " " << c.taken;
    }
    // The inverse of the gem formula: 3 * 3 * 100000. A negative count gives 0, where squaring
    // alone would give 100000.
    EXPECT_EQ(Prestige::coins_for_gems(3), 900000);
    EXPECT_EQ(Prestige::coins_for_gems(-1), 0);
}

TEST_F(PrestigeTest, NextGemShowsTheWayFromTheLastGemToTheNext) {
    const struct {
        double run_coins, taken;
        std::int64_t next_gems;
        double coins_needed, progress;
    } cases[] = {
        {250000, 0, 2, 400000, 0.5},
        {0, 0, 1, 100000, 0},
        {400000, 2, 1, 900000, 0},   // both gems taken: the third one is next
        {100000, 3, 1, 1600000, 0},  // more taken than the coins give: never negative
    };
    for (const auto& c : cases) {
        const NextGem next = Prestige::next_gem_at(c.run_coins, c.taken);
        EXPECT_EQ(next.next_gems, c.next_gems) << c.run_coins;
        EXPECT_EQ(next.coins_needed, c.coins_needed) << c.run_coins;
        EXPECT_EQ(next.progress, c.progress) << c.run_coins;
    }
}

TEST_F(PrestigeTest, AReshapeStartsANewRunAndKeepsWhatLasts) {
    const GameState before = run_state();
    const GameState after = Prestige::do_prestige(before);
    EXPECT_EQ(before, run_state());  // the given state is left as it was

    EXPECT_EQ(after.wallet.gems, 5);  // 3 held + 2 for 400000 run coins
    EXPECT_EQ(after.wallet.coins, 0);
    EXPECT_EQ(after.wallet.run_coins, 0);
    EXPECT_EQ(after.wallet.gems_earned_this_run, 0);
    EXPECT_TRUE(after.upgrades.empty());
    EXPECT_EQ(after.prestiges, 1);
    EXPECT_EQ(after.board_index, 6);  // a board choice counts only with blueprints
    // The seed must change yet stay within an unsigned 32-bit range, as the two bounds after this
    // check.
    EXPECT_NE(after.board_seed, before.board_seed);
    EXPECT_GE(after.board_seed, 0);
    EXPECT_LE(after.board_seed, 4294967295);
    // Comparing the saved form covers whole sections such as stats and settings without naming
    // each of their fields.
    const Json file_before = Save::to_json(before);
    const Json file_after = Save::to_json(after);
    // These are save keys, not field names. Reading a const JSON object with [] requires the key
    // to exist, so the list may hold only keys that Save::to_json writes.
    for (const char* kept : {"version", "lifetimeCoins", "equippedPower", "boardChoice", "stats", "settings",
                             "lastSeen", "cps", "unlocks"}) {
        EXPECT_EQ(file_after[kept], file_before[kept]) << kept;
    }
    // ordered_json keeps insertion order, so equal arrays mean that the reshape neither adds nor
    // drops a key, nor changes their order in the file.
    Json keys_before = Json::array(), keys_after = Json::array();
    for (const auto& [key, value] : file_before.items()) keys_before.push_back(key);
    for (const auto& [key, value] : file_after.items()) keys_after.push_back(key);
    EXPECT_EQ(keys_after, keys_before);

    // The same state reshapes onto the same seed; the next reshape onto another.
    EXPECT_EQ(Prestige::do_prestige(before).board_seed, after.board_seed);
    // Reshaping the result again must move the seed on, or two runs in a row would get the same
    // one.
    EXPECT_NE(Prestige::do_prestige(after).board_seed, after.board_seed);
}

TEST_F(PrestigeTest, GemUpgradesShapeTheNextRun) {
    GameState state = run_state();
    // Start coins at level 2 give 10000 and at level 1 give 1000. Each level of start minions is
    // worth two minions, granted after the old upgrades are cleared, so the 3 minions of the
    // finished run are not added to the 2.
    state.prestige_upgrades = {{"gStartCoins", 2}, {"gStartMinions", 1}, {"gBlueprints", 1}};
    GameState after = Prestige::do_prestige(state);
    EXPECT_EQ(after.wallet.coins, 10000);
    EXPECT_EQ(after.upgrades, (Levels{{"minion", 2}}));
    EXPECT_EQ(after.board_index, 3);  // the chosen board, whatever the current index
    EXPECT_EQ(after.prestige_upgrades, state.prestige_upgrades);

    state.prestige_upgrades = {{"gStartCoins", 1}, {"gStartMinions", 3}, {"gBlueprints", 1}};
    // Owning the blueprints without having chosen a board falls back to the next index, 5 + 1 = 6.
    state.board_choice = std::nullopt;
    after = Prestige::do_prestige(state);
    EXPECT_EQ(after.wallet.coins, 1000);
    EXPECT_EQ(after.upgrades, (Levels{{"minion", 4}}));  // six, held to the shop's four
    EXPECT_EQ(after.board_index, 6);

    // A negative, fractional choice must still end in a valid index, so it is held at 0.
    state.board_choice = -2.5;
    EXPECT_EQ(Prestige::do_prestige(state).board_index, 0);
}

TEST_F(PrestigeTest, BuyingAGemUpgradePaysItsGrowingPrice) {
    GameState state = run_state();
    // Exactly the price of two levels, 1 + 2, so a wrong growth factor would either refuse the
    // second purchase or leave gems over.
    state.wallet.gems = 3;
    EXPECT_TRUE(Prestige::buy_prestige(state, "gCheaper"));  // 1 gem
    EXPECT_TRUE(Prestige::buy_prestige(state, "gCheaper"));  // 2 gems
    EXPECT_EQ(state.wallet.gems, 0);
    EXPECT_EQ(state.prestige_upgrades.level("gCheaper"), 2);

    // Gems, reshapes and levels are doubles. 3.9 gems are not rounded up to pay a price of 4, and
    // the gate passes once the reshape count reaches its whole-number value.
    const struct {
        const char* id;
        double gems, prestiges, level;
        bool bought;
    } cases[] = {
        {"gCheaper", 3.9, 0, 2, false},                                  // 4 gems for the third level
        {"gCheaper", 100, 0, 3, false},                                  // at its limit
        {"gBlueprints", 100, 1, 0, false},                               // two reshapes needed
        {"gBlueprints", 100, 2, 0, true},  {"gVault", 100, 1, 0, true},  // a gate of 1.9 reshapes counts as 1
        {"gVault", 99, 1, 0, false},       {"nonexistent", 100, 0, 0, false},
    };
    for (const auto& c : cases) {
        GameState s = run_state();
        s.wallet.gems = c.gems;
        s.prestiges = c.prestiges;
        // Sets the level owned before the purchase, even for an id that the catalogue lacks.
        s.prestige_upgrades = {{c.id, c.level}};
        const GameState before = s;
        EXPECT_EQ(Prestige::buy_prestige(s, c.id), c.bought) << c.id << " " << c.gems;
        // A refused purchase must leave the entire state equal to its copy, not just the gems.
        if (!c.bought) {
            EXPECT_EQ(s, before) << c.id;
        }
    }
}

TEST_F(PrestigeTest, LoyalMinionsArriveAtOnceUpToTheShopsLimit) {
    GameState state = run_state();
    state.wallet.gems = 10;
    state.upgrades = {{"minion", 1}};
    // The minions are added to the current run straight away instead of waiting for the next
    // reshape: 1 + 2 = 3. The second purchase would make 5 and is cut to 4.
    EXPECT_TRUE(Prestige::buy_prestige(state, "gStartMinions"));
    EXPECT_EQ(state.upgrades.level("minion"), 3);
    EXPECT_TRUE(Prestige::buy_prestige(state, "gStartMinions"));
    EXPECT_EQ(state.upgrades.level("minion"), 4);  // the fixture sells at most four

    // Only the shop's catalogue is emptied. The gem upgrade is still found in the prestige
    // catalogue, and its third level again adds two minions, not the total for all levels.
    Economy::set_catalog(UpgradeCatalog{});  // no minion in the shop: no limit
    state.upgrades = {};
    EXPECT_TRUE(Prestige::buy_prestige(state, "gStartMinions"));
    EXPECT_EQ(state.upgrades.level("minion"), 2);
}

TEST_F(PrestigeTest, TheVaultOpensWithItsFirstLevel) {
    GameState state = run_state();
    EXPECT_FALSE(Prestige::vault_opened(state));
    // Levels may be fractional, and anything short of a full first level keeps the vault closed.
    state.prestige_upgrades = {{"gVault", 0.5}};
    EXPECT_FALSE(Prestige::vault_opened(state));
    state.prestige_upgrades = {{"gVault", 1}};
    EXPECT_TRUE(Prestige::vault_opened(state));
    EXPECT_EQ(Prestige::VAULT_ID, "gVault");
}

TEST_F(PrestigeTest, ReadsTheCatalogueAndFallsBackOnABadFile) {
    ASSERT_EQ(Prestige::prestige_upgrades().size(), 5u);
    const PrestigeUpgradeDef* vault = Prestige::find_prestige_upgrade("gVault");
    // Stops the test here if the entry is missing, since the checks below dereference the pointer.
    ASSERT_NE(vault, nullptr);
    EXPECT_EQ(vault->name, "Vault");
    EXPECT_EQ(vault->base_cost, 100);
    EXPECT_EQ(vault->max_level, 1);
    EXPECT_EQ(vault->min_prestige, 1);
    // An upgrade without a limit is held as infinity, so clamp_level returns even 1e9 unchanged.
    EXPECT_EQ(Prestige::find_prestige_upgrade("gStartCoins")->max_level, std::numeric_limits<double>::infinity());
    // The price for someone who owns two levels, that is, of the third: 1 * 2 * 2.
    EXPECT_EQ(Prestige::prestige_cost(*Prestige::find_prestige_upgrade("gCheaper"), 2), 4);
    EXPECT_EQ(Prestige::clamp_level("gStartMinions", 1e9), 5);
    EXPECT_EQ(Prestige::clamp_level("gStartCoins", 1e9), 1e9);

    // A threshold alone is a valid catalogue, and a missing upgrade list reads as empty. A
    // threshold of 0 is replaced by the default 100000, since the gem formula divides by it.
    const PrestigeCatalog custom = Prestige::parse_catalog(R"({"threshold": 50})", "p.json");
    EXPECT_EQ(custom.threshold, 50);
    EXPECT_TRUE(custom.upgrades.empty());
    EXPECT_EQ(Prestige::parse_catalog(R"({"threshold": 0})", "p.json").threshold, 100000);

    const std::string missing = FIXTURES + "/no_such_file.json";
    // An empty text, JSON that is not an object and broken JSON all end in one message and the
    // default catalogue. parse_catalog uses the path only to name the file in that message.
    for (const std::string& text : {std::string(), std::string("[1]"), std::string("{oops")}) {
        testing::internal::CaptureStderr();
        const PrestigeCatalog bad = Prestige::parse_catalog(text, missing);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Prestige: could not load " + missing + "\n");
        EXPECT_EQ(bad.threshold, 100000);
        EXPECT_TRUE(bad.upgrades.empty());
    }
    testing::internal::CaptureStderr();
    Prestige::set_catalog(Prestige::load_catalog(missing));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Prestige: could not load " + missing + "\n");
    EXPECT_EQ(Prestige::prestige_threshold(), 100000);
    GameState state = run_state();
    // With plenty of gems, the only thing that can refuse the purchase is that the empty catalogue
    // does not know the id.
    state.wallet.gems = 1e9;
    EXPECT_FALSE(Prestige::buy_prestige(state, "gCheaper"));
}

TEST_F(PrestigeTest, AGemUpgradeWithoutProperPricesIsLeftOutAndNeverPaysGems) {
    // A price below zero would raise the balance when subtracted. A growth of -1 reaches that on
    // the second level, 3 * -1 = -3, even though the base is positive. The last entry leaves out
    // baseCost altogether.
    for (const std::string prices : {R"("baseCost": -3, "growth": 1)", R"("baseCost": -1e308, "growth": 2)",
                                     R"("baseCost": 3, "growth": -1)", R"("growth": 2)"}) {
        testing::internal::CaptureStderr();
        Prestige::set_catalog(
            Prestige::parse_catalog(R"({"upgrades": [{"id": "gCheaper", )" + prices + "}]}", "data/prestige.json"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Prestige: skipped upgrade \"gCheaper\" in data/prestige.json: its baseCost and growth must be "
                  "finite numbers above 0\n")
            << prices;
        EXPECT_TRUE(Prestige::prestige_upgrades().empty()) << prices;
    }

    // Building the catalogue by hand passes by the check in parse_catalog, so this covers the
    // second guard, inside buy_prestige: a price of -3 is below any balance and would turn 3 gems
    // into 6.
    PrestigeCatalog odd;  // as a reader without the check would have made it
    PrestigeUpgradeDef& def = odd.upgrades.emplace_back();
    def.id = "gCheaper";
    def.base_cost = -3;
    // Lookup by id goes through this index, so a catalogue made by hand has to fill it to match
    // the position in upgrades.
    odd.index_by_id = {{"gCheaper", 0}};
    Prestige::set_catalog(std::move(odd));
    GameState state = run_state();
    const double gems = state.wallet.gems;
    EXPECT_FALSE(Prestige::buy_prestige(state, "gCheaper"));
    EXPECT_EQ(state.wallet.gems, gems);
}

const std::string SHIPPED = std::string(PEGFALL_SOURCE_DIR) + "/data";

TEST(ShippedPrestigeCatalogue, HoldsEveryGemUpgradeTheGameNames) {
    const std::string path = SHIPPED + "/prestige.json";
    testing::internal::CaptureStderr();
    const PrestigeCatalog catalog = Prestige::load_catalog(path);
    // Silence shows that the file was loaded and that no upgrade was skipped for its prices.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_GT(catalog.threshold, 0);

    // An id renamed or removed in the data file fails here, as does one without a name, a
    // description or a finite limit.
    for (const char* id : {"gCheaper", "gSpeed", "gOrangeMemory", "gBallSize", "gExtraBall", "gMult", "gOffline",
                           "gOfflineCap", "gStartMinions", "gStartCoins", "gBlueprints", "gVault"}) {
        const PrestigeUpgradeDef* def = catalog.find(id);
        ASSERT_NE(def, nullptr) << id;
        EXPECT_FALSE(def->name.empty()) << id;
        EXPECT_FALSE(def->desc.empty()) << id;
        EXPECT_GT(def->base_cost, 0) << id;
        EXPECT_TRUE(std::isfinite(def->max_level)) << id;
    }
    EXPECT_EQ(catalog.find("gSpeed")->name, "Time Warp");
    EXPECT_EQ(catalog.find("gSpeed")->max_level, 2);
    EXPECT_EQ(catalog.find("gBlueprints")->max_level, 1);

    // The vault has to be the last entry and cost more than every other one. The lookups above
    // have already shown that the list is not empty.
    const PrestigeUpgradeDef& vault = catalog.upgrades.back();
    EXPECT_EQ(vault.id, "gVault");
    EXPECT_EQ(vault.max_level, 1);
    EXPECT_GT(vault.min_prestige, 0);
    for (const PrestigeUpgradeDef& def : catalog.upgrades) {
        if (def.id != "gVault") {
            EXPECT_LT(def.base_cost, vault.base_cost) << def.id;
        }
    }
}

TEST(ShippedPrestigeCatalogue, TheFirstReshapeTakenAtTheThresholdBuysAGemUpgrade) {
    const ScopedCatalogs shipped(Economy::load_catalog(SHIPPED + "/upgrades.json"),
                                 Prestige::load_catalog(SHIPPED + "/prestige.json"));
    GameState state = run_state();
    state.wallet.gems = 0;
    // Exactly at the threshold the run is worth sqrt(1) = 1 gem, and with the balance set to 0
    // that is all the player has after the reshape.
    state.wallet.run_coins = Prestige::prestige_threshold();
    ASSERT_TRUE(Prestige::can_prestige(state.wallet.run_coins));
    GameState after = Prestige::do_prestige(state);

    // The cheapest gem upgrade on sale after one reshape, as the panel lists them.
    const PrestigeUpgradeDef* cheapest = nullptr;
    // The gate is checked against the count after the reshape, which is 1. Of equally cheap
    // upgrades the first in the list wins.
    for (const PrestigeUpgradeDef& def : Prestige::prestige_upgrades()) {
        if (Prestige::is_unlocked(def, Economy::reshapes(after)) &&
            (!cheapest || Prestige::prestige_cost(def, 0) < Prestige::prestige_cost(*cheapest, 0)))
            cheapest = &def;
    }
    ASSERT_NE(cheapest, nullptr);
    // Fails when the data prices everything open after one reshape above the single gem earned.
    EXPECT_TRUE(Prestige::buy_prestige(after, cheapest->id))
        << after.wallet.gems << " gems, " << cheapest->id << " costs " << Prestige::prestige_cost(*cheapest, 0);
    EXPECT_EQ(after.prestige_upgrades.level(cheapest->id), 1);
}

}  // namespace
