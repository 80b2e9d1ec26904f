/*
 * Tests the rules of the coin shop: reading the upgrade catalogue, prices, level limits,
 * visibility, buying and the effect texts. The economy functions look upgrades up in one shared
 * catalogue, which the fixture fills from a test file before each test and which two tests replace
 * with set_catalog. States are built by hand with only the fields that matter, and odd numbers
 * such as NaN, fractions and infinities are fed in on purpose. The effect texts are checked
 * without the fixture, and the last test reads the shipped data file into a catalogue of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "game/economy.h"
#include "game/upgrade_rules.h"
#include "tests/scoped_catalogs.h"

namespace {

using Json = nlohmann::ordered_json;

// Stands for "no limit" as a level limit and for "not for sale" as a price.
constexpr double INF = std::numeric_limits<double>::infinity();
const std::string FIXTURE = std::string(PEGFALL_TEST_FIXTURES) + "/economy_upgrades.json";

// Everything not passed keeps the default of GameState, so a test names only the coins, levels and
// reshapes its rule depends on.
GameState state_with(double coins, Levels upgrades = {}, double prestiges = 0, Levels prestige_upgrades = {}) {
    GameState state;
    state.wallet.coins = coins;
    state.upgrades = std::move(upgrades);
    state.prestige_upgrades = std::move(prestige_upgrades);
    state.prestiges = prestiges;
    return state;
}

class EconomyTest : public testing::Test {
protected:
    static const UpgradeDef& def(const char* id) {
        const UpgradeDef* found = Economy::find_upgrade(id);
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }

private:
    // The framework creates a new fixture object for each test, so the file is loaded again each
    // time and a catalogue replaced in one test does not carry over to the next.
    ScopedCatalogs _catalogs{Economy::load_catalog(FIXTURE)};
};

TEST_F(EconomyTest, ReadsEntriesInFileOrderAndTheLaterOfTwoIdsWins) {
    const auto& list = Economy::upgrades();
    ASSERT_EQ(list.size(), 12u);  // the entry that is not an object is skipped
    EXPECT_EQ(list.front().id, "basic");
    EXPECT_EQ(list[10].name, "First twin");
    EXPECT_EQ(list[11].name, "Second twin");
    // Both twins stay in the list, while the lookup by id finds the later one. Code that walks the
    // list and code that looks up an id can therefore see different entries.
    EXPECT_EQ(def("twin").name, "Second twin");

    const UpgradeDef& basic = def("basic");
    EXPECT_EQ(basic.desc, "Plain.");
    EXPECT_EQ(basic.base_cost, 10);
    EXPECT_EQ(basic.growth, 1.15);
    EXPECT_EQ(basic.max_level, INF);
    EXPECT_EQ(basic.category, "board");
    EXPECT_EQ(basic.tab, "upgrades");
    EXPECT_FALSE(basic.requirement);
    EXPECT_FALSE(basic.cap);

    ASSERT_TRUE(def("afterBasic").requirement);
    EXPECT_EQ(def("afterBasic").requirement->id, "basic");
    EXPECT_EQ(def("afterBasic").requirement->level, 3);
    EXPECT_FALSE(def("gatedFraction").requirement);  // "requires" that is not an object
    EXPECT_EQ(def("gatedFraction").min_prestige, 1);
    EXPECT_FALSE(def("halfCap").cap);  // a cap without "perPrestige" is ignored

    EXPECT_TRUE(Economy::is_toggleable("unlimited"));
    EXPECT_TRUE(Economy::is_toggleable("capped"));
    EXPECT_FALSE(Economy::is_toggleable("basic"));
    EXPECT_FALSE(Economy::is_toggleable("5"));
}

TEST_F(EconomyTest, ABadFileIsReportedOncePerReadingAndLeavesTheCatalogueEmpty) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {"{\"upgrades\": [", "malformed"},
        {"[1, 2]", "not an object"},
        {"{\"upgrades\": {}}", "upgrades not a list"},
        {"{\"toggleable\": [\"basic\"]}", "no upgrades"},
    };
    // A single call writes the line twice, so the expected text holds it twice. The last case has
    // a good toggleable list but no upgrades, and the toggleable list must come out empty too.
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        const UpgradeCatalog catalog = Economy::parse_catalog(c.text, "data/upgrades.json");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Economy: could not load data/upgrades.json\n"
                  "Economy: could not load data/upgrades.json\n")
            << c.why;
        EXPECT_TRUE(catalog.upgrades.empty()) << c.why;
        EXPECT_TRUE(catalog.toggleable.empty()) << c.why;
    }

    const std::string missing = std::string(PEGFALL_TEST_FIXTURES) + "/no_such_file.json";
    testing::internal::CaptureStderr();
    // A file that cannot be opened ends the same way as unreadable text. Once the empty catalogue
    // is in use, lookups must still answer: "basic" costs infinity despite 1e9 coins, and nothing
    // can be toggled.
    Economy::set_catalog(Economy::load_catalog(missing));
    const std::string line = "Economy: could not load " + missing + "\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line + line);
    EXPECT_TRUE(Economy::upgrades().empty());
    EXPECT_EQ(Economy::next_cost(state_with(1e9), "basic"), INF);
    EXPECT_FALSE(Economy::is_toggleable("unlimited"));
}

TEST_F(EconomyTest, PricesGrowPerLevelAndGemDiscountsCompound) {
    const UpgradeDef& basic = def("basic");
    // The price is base cost times growth to the power of the level already owned, rounded up: 10
    // · 1.15 = 11.5 becomes 12.
    EXPECT_EQ(Economy::upgrade_cost(basic, 0), 10);
    EXPECT_EQ(Economy::upgrade_cost(basic, 1), 12);  // ceil(11.5)
    EXPECT_EQ(Economy::upgrade_cost(basic, 2), 14);  // ceil(13.225)

    EXPECT_EQ(Economy::discount_mult({}), 1);
    // Each gem level takes 5% off what is left, not off the full price, so two levels give 0.9025
    // and not 0.9. A level that is not a number counts as 0.
    EXPECT_EQ(Economy::discount_mult({{"gCheaper", 2}}), 0.95 * 0.95);
    EXPECT_EQ(Economy::discount_mult({{"gCheaper", NAN}}), 1);

    EXPECT_EQ(Economy::next_cost(state_with(0, {{"basic", 1}}, 0, {{"gCheaper", 2}}), "basic"),
              11);  // ceil(11.5 · 0.9025)
    // Stored levels are made whole before they are priced: 2.7 counts as 2 and costs 14, while -1
    // and NaN count as 0 and cost the base price of 10.
    EXPECT_EQ(Economy::next_cost(state_with(0, {{"basic", 2.7}}), "basic"), 14);
    EXPECT_EQ(Economy::next_cost(state_with(0, {{"basic", -1}}), "basic"), 10);
    EXPECT_EQ(Economy::next_cost(state_with(0, {{"basic", NAN}}), "basic"), 10);
    EXPECT_EQ(Economy::next_cost(state_with(0), "nonexistent"), INF);
}

TEST_F(EconomyTest, LevelLimitsAndCapsThatGrowWithReshapes) {
    // The limit of "capped" is 5 + 2 · reshapes, held to its maxLevel of 10: two reshapes give 9,
    // five would give 15 and stay at 10. 1.5 reshapes count as 1 and give 7, -3 count as 0 and
    // give 5. A maxLevel below 0 means no limit, while a maxLevel of 0 means never sold.
    const struct {
        const char* id;
        double prestiges;
        double limit;
    } cases[] = {
        {"unlimited", 0, INF}, {"negativeMax", 0, INF}, {"never", 0, 0},   {"capped", 0, 5},  {"capped", 2, 9},
        {"capped", 1.5, 7},    {"capped", 5, 10},       {"capped", -3, 5}, {"halfCap", 9, 3},
    };
    for (const auto& c : cases) {
        const auto prestiges = whole_level(c.prestiges);
        EXPECT_EQ(Economy::max_level_at(def(c.id), prestiges), c.limit) << c.id << " " << c.prestiges;
    }

    EXPECT_EQ(Economy::next_cost(state_with(1e9), "never"), INF);
    // At the limit the price turns infinite, so callers need no separate check for a full upgrade.
    // Two reshapes lift the limit from 5 to 9, and the same level 5 has a normal price again. At
    // level 10 further reshapes change nothing, because maxLevel holds.
    EXPECT_EQ(Economy::next_cost(state_with(1e9, {{"capped", 5}}), "capped"), INF);
    EXPECT_EQ(Economy::next_cost(state_with(1e9, {{"capped", 5}}, 2), "capped"), 1);
    EXPECT_EQ(Economy::next_cost(state_with(1e9, {{"capped", 10}}, 9), "capped"), INF);
    EXPECT_FALSE(Economy::can_afford(state_with(1e9), "never"));
}

TEST_F(EconomyTest, PrerequisitesHideAndReshapeGatesTease) {
    // The two gates act differently. An upgrade that lacks its prerequisite is neither shown nor
    // teased, however many reshapes there are, while one that lacks only reshapes appears as a
    // teaser. In these cases no upgrade is both visible and a teaser.
    const struct {
        const char* id;
        double basic_level;
        double prestiges;
        bool visible, teaser;
    } cases[] = {
        {"afterBasic", 2, 0, false, false},   {"afterBasic", 2, 9, false, false},   {"afterBasic", 3, 0, true, false},
        {"gated", 0, 0, false, true},         {"gated", 0, 1, false, true},         {"gated", 0, 2, true, false},
        {"gatedFraction", 0, 0, false, true}, {"gatedFraction", 0, 1, true, false},
    };
    for (const auto& c : cases) {
        const Levels levels = {{"basic", c.basic_level}};
        const auto prestiges = static_cast<std::int64_t>(c.prestiges);
        EXPECT_EQ(Economy::is_upgrade_visible(def(c.id), levels, prestiges), c.visible)
            << c.id << " " << c.basic_level << " " << c.prestiges;
        EXPECT_EQ(Economy::is_upgrade_teaser(def(c.id), levels, prestiges), c.teaser)
            << c.id << " " << c.basic_level << " " << c.prestiges;
    }
    // Visibility plays no part in the price, but a hidden upgrade cannot be bought.
    GameState state = state_with(100, {{"basic", 2}});
    // A finite price does not mean the upgrade is on sale, so next_cost alone cannot decide about
    // buying. can_afford and buy also check visibility, and a teaser is refused like a hidden
    // upgrade.
    EXPECT_EQ(Economy::next_cost(state, "afterBasic"), 1);
    EXPECT_FALSE(Economy::can_afford(state, "afterBasic"));
    EXPECT_FALSE(Economy::buy(state, "afterBasic"));
    EXPECT_FALSE(Economy::can_afford(state_with(100, {}, 1), "gated"));
}

TEST_F(EconomyTest, BuyingPaysTheNextPriceAndRaisesTheLevel) {
    // Level 1.5 counts as 1, so the price is 12 and uses up all the coins. The new level is 2, not
    // 2.5: buying stores the whole level plus one.
    GameState state = state_with(12, {{"basic", 1.5}});
    ASSERT_TRUE(Economy::can_afford(state, "basic"));
    EXPECT_TRUE(Economy::buy(state, "basic"));
    EXPECT_EQ(state.wallet.coins, 0);
    EXPECT_EQ(state.upgrades, (Levels{{"basic", 2}}));  // a whole level again

    const GameState before = state;
    EXPECT_FALSE(Economy::buy(state, "basic"));  // 0 coins for a price of 14
    EXPECT_FALSE(Economy::buy(state, "nonexistent"));
    // Too few coins and an unknown id both leave the whole state as it was, not just the wallet.
    EXPECT_EQ(state, before);

    GameState fresh = state_with(10);  // no levels yet
    EXPECT_TRUE(Economy::buy(fresh, "basic"));
    EXPECT_EQ(fresh.upgrades, (Levels{{"basic", 1}}));

    // Comparisons with NaN are false, so a wallet that is not a number can pay for nothing.
    GameState no_coins = state_with(NAN);
    EXPECT_FALSE(Economy::buy(no_coins, "unlimited"));
}

// Prices that are no finite number above 0 would pay the player for buying: such
// an upgrade is left out of the catalogue with one line each, and a price that
// still comes out as no such number (a level's price rounded to 0, an infinite one
// against infinite coins) is never paid.
TEST_F(EconomyTest, AnUpgradeWithoutProperPricesIsLeftOutAndNoPriceEverAddsCoins) {
    // (A number beyond a double, 1e400, makes the whole file unreadable.)
    const std::string bad_prices[] = {
        R"("baseCost": -10, "growth": 1)",    R"("baseCost": 0, "growth": 1)",
        R"("baseCost": -1e308, "growth": 1)", R"("growth": 1)",
        R"("baseCost": "10", "growth": 1)",   R"("baseCost": 10, "growth": -2)",
        R"("baseCost": 10, "growth": 0)",     R"("baseCost": 10, "growth": -1e308)",
    };
    // Every bad entry shares its file with a good one, to show that only the bad one is dropped
    // and the rest of the catalogue stays usable. A base cost written as text or left out is
    // treated like one that is not above 0.
    for (const std::string& prices : bad_prices) {
        const std::string text =
            R"({"upgrades": [{"id": "bad", )" + prices + R"(}, {"id": "good", "baseCost": 5, "growth": 1}]})";
        testing::internal::CaptureStderr();
        Economy::set_catalog(Economy::parse_catalog(text, "data/upgrades.json"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Economy: skipped upgrade \"bad\" in data/upgrades.json: its baseCost and growth must be "
                  "finite numbers above 0\n")
            << prices;
        EXPECT_EQ(Economy::find_upgrade("bad"), nullptr) << prices;
        EXPECT_NE(Economy::find_upgrade("good"), nullptr) << prices;
        GameState state = state_with(100);
        EXPECT_FALSE(Economy::buy(state, "bad")) << prices;
        EXPECT_FALSE(Economy::buy(state, "bad")) << prices;
        EXPECT_EQ(state.wallet.coins, 100) << prices;
    }

    // Prices the reader lets through that still come out as nothing to pay.
    UpgradeCatalog odd;
    // Both growths are finite and above 0, so the reader's check would pass them; the trouble
    // starts at level 2. There 1e-300 squared is too small for a double and becomes 0, and 1e300
    // squared is too large and becomes infinity.
    for (const auto& [id, growth] : {std::pair{"fading", 1e-300}, std::pair{"soaring", 1e300}}) {
        // The reference is used only within this round, because the next emplace_back may move the
        // entries.
        UpgradeDef& def = odd.upgrades.emplace_back();  // fading: 0 from the third level, soaring: infinite
        def.id = id;
        def.base_cost = 1;
        def.growth = growth;
        // Filled by hand because no parser runs here; the entry just added sits at size - 1.
        odd.index_by_id[id] = odd.upgrades.size() - 1;
    }
    Economy::set_catalog(std::move(odd));
    // Infinite coins do cover an infinite price in a plain comparison, but infinity minus infinity
    // is NaN and would ruin the wallet. buy therefore has to refuse the price itself, and it
    // refuses a price of 0 as well.
    GameState state = state_with(INF, {{"fading", 2}, {"soaring", 2}});
    EXPECT_FALSE(Economy::can_afford(state, "fading"));
    EXPECT_FALSE(Economy::buy(state, "fading"));
    EXPECT_FALSE(Economy::buy(state, "soaring"));
    EXPECT_EQ(state.wallet.coins, INF);
    EXPECT_EQ(state.upgrades, (Levels{{"fading", 2}, {"soaring", 2}}));
}

TEST_F(EconomyTest, StoredLevelsAreHeldToTheMostTheShopSells) {
    // The clamp uses maxLevel alone: "capped" keeps up to 10 levels although a run without
    // reshapes sells only 5. Levels without a limit, or of an id the catalogue does not know, pass
    // unchanged.
    EXPECT_EQ(Economy::clamp_level("minion", 1e9), 4);
    EXPECT_EQ(Economy::clamp_level("minion", 3), 3);
    EXPECT_EQ(Economy::clamp_level("capped", 50), 10);  // maxLevel, not the cap of this run
    EXPECT_EQ(Economy::clamp_level("never", 2), 0);
    EXPECT_EQ(Economy::clamp_level("unlimited", 1e9), 1e9);
    EXPECT_EQ(Economy::clamp_level("nonexistent", 1e9), 1e9);
}

// No catalogue is set up here, as the texts come from the id and the level alone. Levels 0, 1 and
// 5 tell steady steps from compound ones: "fatPegs" adds 0.5 each time, while "aim" multiplies by
// 1.3, from 0.60 to 0.78 and 2.23. They also cover singular and plural, such as "1 ball" and "2
// balls".
TEST(EconomyEffects, EveryUpgradeDescribesItsLevel) {
    const struct {
        const char* id;
        const char* at0;
        const char* at1;
        const char* at5;
    } cases[] = {
        {"pegValue", "1.0 / peg", "1.5 / peg", "7.6 / peg"},
        {"orangeCount", "4 orange", "5 orange", "9 orange"},
        {"orangeBoost", "×1.20 per orange", "×1.24 per orange", "×1.40 per orange"},
        {"sturdy", "1 hp", "2 hp", "6 hp"},
        {"revive", "0% revive", "3% revive", "15% revive"},
        {"densePegs", "+0 pegs", "+5 pegs", "+25 pegs"},
        {"fatPegs", "10.0 radius", "10.5 radius", "12.5 radius"},
        {"freshBoard", "30.0 s", "27.6 s", "19.8 s"},
        {"cleanSweep", "off", "0.5× / deactivated peg", "2.5× / deactivated peg"},
        {"afterglow", "0%", "10% of base", "50% of base"},
        {"fullClear", "×5 board value", "×6 board value", "×10 board value"},
        {"lastCall", "off", "last hit +1×", "last hit +5×"},
        {"combo", "+1% / combo", "+2% / combo", "+6% / combo"},
        {"bouncy", "0.78 bounce", "0.80 bounce", "0.88 bounce"},
        {"ballCap", "1 ball", "2 balls", "6 balls"},
        {"multishot", "1 per shot", "2 per shot", "6 per shot"},
        {"lowGravity", "100% gravity", "95% gravity", "75% gravity"},
        {"bouncyWalls", "0.60 wall bounce", "0.65 wall bounce", "0.85 wall bounce"},
        {"comboCarry", "0% carried", "10% carried", "50% carried"},
        {"longShot", "×1 long shot", "×2 long shot", "×6 long shot"},
        {"aim", "0.60 s preview", "0.78 s preview", "2.23 s preview"},
        {"bucketWidth", "110 wide", "126 wide", "221 wide"},
        {"refire", "off", "1 refire", "5 refires"},
        {"goldenBucket", "×1 shot worth", "×2 shot worth", "×6 shot worth"},
        {"reboundNet", "0% rebound", "5% rebound", "25% rebound"},
        {"minion", "0 minions", "1 minion", "5 minions"},
        {"minionSpeed", "12.0 s", "11.3 s", "8.8 s"},
        {"minionMulti", "1 per drop", "2 per drop", "6 per drop"},
        {"minionAim", "0% aimed", "25% aimed", "125% aimed"},
        {"feverTime", "5 s fever", "6 s fever", "10 s fever"},
        {"splitCount", "3 balls", "4 balls", "8 balls"},
        {"spookyCount", "1 re-entry", "2 re-entries", "6 re-entries"},
        {"fireTime", "2 s fireball", "3 s fireball", "7 s fireball"},
        {"luckyRange", "10–50×", "10–60×", "10–100×"},
        {"bombCount", "1 bomb", "2 bombs", "6 bombs"},
        {"bombRadius", "70 radius", "85 radius", "145 radius"},
        {"boltCount", "1 bolt", "2 bolts", "6 bolts"},
        {"boltChain", "3 chained", "4 chained", "8 chained"},
        {"magnetCount", "1 magnet", "2 magnets", "6 magnets"},
        {"magnetPull", "600 pull", "800 pull", "1600 pull"},
        {"bumperCount", "2 bumpers", "3 bumpers", "7 bumpers"},
        {"bumperCharge", "+3 combo", "+4 combo", "+8 combo"},
        {"vanish", "off", "player balls", "all balls"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Economy::effect_text(c.id, 0), c.at0) << c.id;
        EXPECT_EQ(Economy::effect_text(c.id, 1), c.at1) << c.id;
        EXPECT_EQ(Economy::effect_text(c.id, 5), c.at5) << c.id;
    }
    // These upgrades are plain switches: any level from 1 up reads the same, and 5 stands in for
    // levels above the first.
    for (const char* id : {"mirror", "purple", "green", "powerSplit", "powerSpooky", "powerFire", "bomb", "bolt",
                           "magnet", "bumper", "portal"}) {
        EXPECT_EQ(Economy::effect_text(id, 0), "locked") << id;
        EXPECT_EQ(Economy::effect_text(id, 1), "unlocked") << id;
        EXPECT_EQ(Economy::effect_text(id, 5), "unlocked") << id;
    }
}

TEST(EconomyEffects, LevelsBetweenAndBeyondTheExamples) {
    // These rows pin limits and number formats. "revive" at 3% a level would reach 150% at level
    // 50 and is held to 100%, and the two timers stop at 3.5 s and 1.5 s. 1.5^2 = 2.25 shows as
    // 2.3, but 1.5^12 = 129.7 shows as 129 without a decimal. A level of 1.9 counts as 1, NaN as
    // 0, and an unknown id gives an empty text.
    const struct {
        const char* id;
        double level;
        const char* text;
    } cases[] = {
        {"pegValue", 2, "2.3 / peg"},
        {"pegValue", 12, "129 / peg"},
        {"pegValue", 40, "11.1M / peg"},
        {"pegValue", 1.9, "1.5 / peg"},
        {"afterglow", 10, "100% of base"},
        {"afterglow", 12, "140% of base"},
        {"revive", 50, "100% revive"},
        {"freshBoard", 100, "3.5 s"},
        {"vanish", 7, "all balls"},
        {"minionSpeed", 100, "1.5 s"},
        {"nonexistent", 3, ""},
        {"minion", std::nan(""), "0 minions"},
    };
    for (const auto& c : cases) EXPECT_EQ(Economy::effect_text(c.id, c.level), c.text) << c.id;
}

// The files the game ships with: everything the code asks for by id is there, in a
// tab and group the shop knows, and every count that spawns things stops somewhere.
TEST(ShippedCatalogue, HoldsEveryUpgradeTheGameNames) {
    const std::string path = std::string(PEGFALL_SOURCE_DIR) + "/data/upgrades.json";
    testing::internal::CaptureStderr();
    const UpgradeCatalog catalog = Economy::load_catalog(path);
    // Silence on standard error means the file was read and no entry was skipped for its prices.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    const std::map<std::string, std::set<std::string>> shop = {
        {"upgrades", {"board", "ball", "bucket"}},
        {"pegs", {"lucky", "power", "bomb", "bolt", "magnet", "bumper", "portal"}},
        {"minions", {"minion"}},
    };
    // The loop follows the rules in the code, not the file, so a rule added without an entry in
    // the data file fails here.
    for (const UpgradeRule& rule : Economy::coin_rules()) {
        const std::string id(rule.id);
        const UpgradeDef* def = catalog.find(id);
        // This has to be an ASSERT, since the lines below read through the pointer.
        ASSERT_NE(def, nullptr) << id;
        // The tab is checked first because shop.at throws for a tab that is not in the map.
        ASSERT_TRUE(shop.count(def->tab)) << id << " in tab " << def->tab;
        EXPECT_TRUE(shop.at(def->tab).count(def->category)) << id << " in " << def->category;
        EXPECT_FALSE(def->name.empty()) << id;
        EXPECT_FALSE(def->desc.empty()) << id;
        EXPECT_GT(def->base_cost, 0) << id;
        // Stricter than the reader, which takes any growth above 0: below 1, each further level
        // would be cheaper than the last.
        EXPECT_GE(def->growth, 1) << id;
        EXPECT_FALSE(Economy::effect_text(id, 1).empty()) << id;
        if (def->requirement) {
            // A prerequisite with an unknown id could never be met, and the upgrade would stay
            // hidden for good.
            EXPECT_TRUE(catalog.find(def->requirement->id)) << id;
        }
    }
    for (const char* spawns : {"multishot", "splitCount", "minion", "minionMulti", "ballCap", "spookyCount", "refire",
                               "bombCount", "boltCount", "magnetCount", "bumperCount", "orangeCount", "densePegs"}) {
        // A missing limit is stored as infinity, so a finite value proves that the number of
        // things spawned has an end.
        EXPECT_TRUE(std::isfinite(catalog.find(spawns)->max_level)) << spawns;
    }
    const std::pair<const char*, const char*> needs_unlock[] = {
        {"bombCount", "bomb"},     {"boltCount", "bolt"},        {"magnetCount", "magnet"},
        {"bumperCount", "bumper"}, {"splitCount", "powerSplit"}, {"spookyCount", "powerSpooky"},
        {"luckyRange", "purple"},  {"fireTime", "powerFire"},    {"feverTime", "green"},
        {"minionMulti", "minion"},
    };
    // An upgrade that improves a feature must wait for the one that unlocks it, or coins could be
    // spent on something not yet in play. Level 1 is the least that counts, because level 0 would
    // be met from the start.
    for (const auto& [count, unlock] : needs_unlock) {
        const auto& requirement = catalog.find(count)->requirement;
        ASSERT_TRUE(requirement) << count;
        EXPECT_EQ(requirement->id, unlock) << count;
        EXPECT_GE(requirement->level, 1) << count;
    }
    // Vectors compare in order, so moving an id within the list fails as well as adding or
    // removing one.
    EXPECT_EQ(catalog.toggleable,
              (std::vector<std::string>{"vanish", "lowGravity", "bouncyWalls", "minionMulti", "mirror", "multishot"}));
    // Each comparison adds 0 or 1, which makes these plain counts. The shop needs at least two
    // upgrades of either kind.
    int gated = 0, capped = 0;
    for (const UpgradeDef& def : catalog.upgrades) {
        gated += def.min_prestige > 0;
        capped += def.cap.has_value();
    }
    EXPECT_GE(gated, 2);
    EXPECT_GE(capped, 2);
}

}  // namespace
