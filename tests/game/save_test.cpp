/*
 * Checks the save format by sending JSON texts and game states through loading, writing, export
 * and import, mostly comparing exact text. The table tests wrap a fragment of keys in an object
 * with a version, load it, and look up one value in the JSON form of the resulting state. Key
 * order counts in those comparisons, so the JSON type used here is the one that keeps insertion
 * order. Later tests cover unlocks and offline earnings, and the last one runs random play
 * sessions and demands an unchanged text after every edit.
 */
#include "game/save.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/base64.h"
#include "game/economy.h"
#include "game/json_text.h"
#include "game/prestige.h"
#include "game/rng.h"
#include "save_test_catalogs.h"

namespace {

using Json = nlohmann::ordered_json;

// The member is never read by a test; its lifetime is what matters. Gtest builds a new fixture for
// each test, so it is constructed before the test body and destroyed after it.
class SaveTest : public ::testing::Test {
    SaveTestCatalogs _catalogs;
};

// For texts that are expected to load. A failure is recorded but the test goes on with a default
// state, so tests that expect a refusal call Save::deserialize themselves.
GameState load(const std::string& text) {
    const auto state = Save::deserialize(text);
    EXPECT_TRUE(state) << text;
    return state.value_or(GameState{});
}

// The state as the save file holds it.
Json file_form(const GameState& state) { return Save::to_json(state); }

// Gives the keys in stored order. With plain nlohmann::json they would come out sorted, and the
// order checks would prove nothing.
std::vector<std::string> keys_of(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST_F(SaveTest, AFreshStateListsItsKeysInOrderAndPrintsCompactly) {
    // Whole numbers held in doubles print without a fraction: 1700000000123.0 is written as
    // 1700000000123. Here bestShot stands before revives, unlike in a state that has been loaded.
    EXPECT_EQ(Save::serialize(Save::default_state(1700000000123.0, 42)),
              R"({"version":1,"coins":0,"gems":0,"runCoins":0,"gemsEarnedThisRun":0,)"
              R"("lifetimeCoins":0,"prestiges":0,"boardIndex":0,"boardSeed":42,"upgrades":{},)"
              R"("prestigeUpgrades":{},"equippedPower":null,"boardChoice":null,)"
              R"("stats":{"shots":0,"pegsHit":0,"ballsSpent":0,"bestCombo":0,"bestShot":0,)"
              R"("revives":0,"bucketCatches":0,"fullClears":0,"playTime":0},)"
              R"("settings":{"sound":true,"reducedMotion":false,"speed":1,"toggles":{}},)"
              R"("lastSeen":1700000000123,"cps":0,)"
              R"("unlocks":{"pegs":false,"minions":false,"prestige":false}})");
}

TEST_F(SaveTest, AVersionAloneLoadsAsAFreshStateWithARandomSeed) {
    // Read before the load, so a lastSeen filled in from the clock can't be smaller.
    const double before = Save::now_ms();
    const GameState state = load(R"({"version": 1})");
    // Built with the loaded state's own time and seed, since both differ from run to run.
    const GameState fresh = Save::default_state(state.last_seen, state.board_seed);
    EXPECT_EQ(keys_of(file_form(state)), keys_of(file_form(fresh)));
    EXPECT_TRUE(state.upgrades.empty());
    EXPECT_GE(state.last_seen, before);
    const auto seed = state.board_seed;
    // The seed is random, so only its range can be checked: 0 to 4294967295, the largest unsigned
    // 32-bit value.
    EXPECT_TRUE(seed >= 0 && seed <= 4294967295) << seed;
    // A loaded state lists its whole counters before the real ones.
    EXPECT_EQ(keys_of(file_form(state)["stats"]),
              (std::vector<std::string>{"shots", "pegsHit", "ballsSpent", "bestCombo", "revives", "bucketCatches",
                                        "fullClears", "bestShot", "playTime"}));
}

TEST_F(SaveTest, TextsThatAreNoSaveAreRejected) {
    // The texts fail in different ways: a version that is missing or not a usable number, a top
    // level that is not an object, and broken JSON. An oversized number such as 1e400 is tolerated
    // as the value of an ordinary key, so the last rows put one beside a syntax error (1e400.5,
    // 01e400, a missing brace) to show that the tolerance doesn't hide the error.
    for (const char* text :
         {R"({"version": "1"})", R"({"coins": 5})", R"({"version": null})", "[1]", "7", "", "{\"version\":1",
          "not json", R"({"version":1,"version2":})", R"({"version":1e400})", R"({"version":1,"coins":1e400.5})",
          R"({"version":1,"coins":1e400e})", R"({"version":1,"coins":-1e400-})", R"({"version":1,"coins":01e400})",
          R"({"version":1,"coins":1e400)"}) {
        EXPECT_FALSE(Save::deserialize(text)) << text;
    }
}

TEST_F(SaveTest, EachKeyIsValidatedOnItsOwn) {
    struct Case {
        const char* file;    // the keys beside "version"
        const char* path;    // JSON pointer into the loaded state
        const char* expect;  // JSON of the value found there
    };
    // Fractions are cut toward zero: -2.9 gives -2 and 9.99 gives 9. Board seeds wrap modulo
    // 4294967296, so 4294967296 gives 0, -1 gives 4294967295 and 4294967298.7 gives 2. Upgrade
    // entries that are negative or not numbers vanish instead of loading as 0. Speeds 1, 2 and 4
    // load, while 3 falls back to 1. In the last row 3000 lifetime coins earn the minions unlock
    // although the file doesn't list it.
    const Case cases[] = {
        {R"("version": 7)", "/version", "1"},
        {R"("coins": 12.5, "gems": "3")", "/coins", "12.5"},
        {R"("coins": 12.5, "gems": "3")", "/gems", "0"},
        {R"("prestiges": -2.9)", "/prestiges", "-2"},
        {R"("boardIndex": 9.99)", "/boardIndex", "9"},
        {R"("boardSeed": 4294967296)", "/boardSeed", "0"},
        {R"("boardSeed": -1)", "/boardSeed", "4294967295"},
        {R"("boardSeed": 4294967298.7)", "/boardSeed", "2"},
        {R"("upgrades": {"pegValue": 2.9, "combo": -1, "aim": "x"})", "/upgrades", R"({"pegValue":2})"},
        {R"("upgrades": [1, 2])", "/upgrades", "{}"},
        {R"("upgrades": {"pegValue": 1e9, "bombCount": 6, "mystery": 3})", "/upgrades",
         R"({"pegValue":6,"bombCount":5,"mystery":3})"},
        {R"("prestigeUpgrades": {"gBlueprints": 7, "gMult": 1e300})", "/prestigeUpgrades",
         R"({"gBlueprints":1,"gMult":1e+300})"},
        {R"("equippedPower": "split")", "/equippedPower", R"("split")"},
        {R"("equippedPower": "laser")", "/equippedPower", "null"},
        {R"("boardChoice": -1)", "/boardChoice", "null"},
        {R"("boardChoice": "2")", "/boardChoice", "null"},
        {R"("boardChoice": 2.7)", "/boardChoice", "2"},
        {R"("stats": {"shots": 3.9, "bestCombo": -4.5, "pegsHit": "x", "playTime": 12.25})", "/stats",
         R"({"shots":3,"pegsHit":0,"ballsSpent":0,"bestCombo":-4,"revives":0,"bucketCatches":0,)"
         R"("fullClears":0,"bestShot":0,"playTime":12.25})"},
        {R"("settings": {"speed": 3})", "/settings/speed", "1"},
        {R"("settings": {"speed": 4})", "/settings/speed", "4"},
        {R"("settings": {"speed": 2.0})", "/settings/speed", "2"},
        {R"("settings": {"speed": "4"})", "/settings/speed", "1"},
        {R"("settings": {"sound": "no", "reducedMotion": true, "toggles": {"aim": false, "x": 0}})", "/settings",
         R"({"sound":true,"reducedMotion":true,"speed":1,"toggles":{"aim":false}})"},
        {R"("lastSeen": 1234.5, "cps": 2.5)", "/lastSeen", "1234.5"},
        {R"("lastSeen": 1234.5, "cps": 2.5)", "/cps", "2.5"},
        {R"("unlocks": {"pegs": "yes", "prestige": true})", "/unlocks",
         R"({"pegs":false,"minions":false,"prestige":true})"},
        {R"("unlocks": {"pegs": "yes"}, "lifetimeCoins": 3000)", "/unlocks",
         R"({"pegs":false,"minions":true,"prestige":false})"},
    };
    for (const auto& c : cases) {
        const std::string file = std::string(R"({"version":1,)") + c.file + "}";
        const Json state = file_form(load(file));
        // The lookup by pointer throws when the path is absent, so a lost key fails the test.
        // Comparing dumped text also checks key order and number format.
        EXPECT_EQ(JsonText::dump(state.at(Json::json_pointer(c.path))), c.expect) << file;
    }
}

// No level beyond what the shop could have sold for the file's reshape count, yet
// every minion that loyal minions ("gStartMinions", 2 a level) brought is kept.
TEST_F(SaveTest, LevelsAreHeldToWhatThePlayerCanOwnAfterTheirReshapes) {
    struct Case {
        const char* file;      // the keys beside "version"
        const char* upgrades;  // the loaded "upgrades"
    };
    // The pegValue limit is 6 with no reshapes and 8 after two; a negative count is treated as
    // none, so 7 at -1 gives 6. The minion limit after one reshape is 8, and each gStartMinions
    // level adds 2: one level allows 10, five allow 8 + 10 = 18. However large both counts are,
    // minion stops at 25 and aim at 10. The ids combo and mystery have no limit here and keep
    // 1e300.
    const Case cases[] = {
        {R"("upgrades": {"pegValue": 1e300})", R"({"pegValue":6})"},
        {R"("upgrades": {"pegValue": 1e300}, "prestiges": 2)", R"({"pegValue":8})"},
        {R"("upgrades": {"pegValue": 7}, "prestiges": -1)", R"({"pegValue":6})"},
        {R"("upgrades": {"pegValue": 6, "aim": 7}, "prestiges": 2)", R"({"pegValue":6,"aim":7})"},
        {R"("upgrades": {"aim": 8}, "prestiges": 2)", R"({"aim":7})"},
        {R"("upgrades": {"aim": 50}, "prestiges": 9)", R"({"aim":10})"},
        {R"("upgrades": {"combo": 1e300, "mystery": 1e300})", R"({"combo":1e+300,"mystery":1e+300})"},
        {R"("upgrades": {"minion": 10}, "prestiges": 1)", R"({"minion":8})"},
        {R"("upgrades": {"minion": 10}, "prestiges": 1, "prestigeUpgrades": {"gStartMinions": 1})", R"({"minion":10})"},
        {R"("upgrades": {"minion": 99}, "prestiges": 1, "prestigeUpgrades": {"gStartMinions": 5})", R"({"minion":18})"},
        {R"("upgrades": {"minion": 99}, "prestiges": 9, "prestigeUpgrades": {"gStartMinions": 1e9})",
         R"({"minion":25})"},
    };
    for (const auto& c : cases) {
        const std::string file = std::string(R"({"version":1,)") + c.file + "}";
        EXPECT_EQ(JsonText::dump(file_form(load(file))["upgrades"]), c.upgrades) << file;
        // The raw file is encoded directly instead of being exported from a loaded state, because
        // export would carry levels already held to their limits.
        const auto imported = Save::import_save(Base64::encode(file));
        ASSERT_TRUE(imported) << file;
        EXPECT_EQ(JsonText::dump(file_form(*imported)["upgrades"]), c.upgrades) << file;
    }
}

// A number that no double holds makes only its own key fall back to the default.
TEST_F(SaveTest, ANumberBeyondADoubleTakesOnlyItsOwnKeysDefault) {
    // A 1 followed by 400 zeros, so the value overflows a double without any exponent in the text.
    const std::string huge_integer = std::string("1") + std::string(400, '0');
    struct Case {
        std::string file;    // the keys beside "version"
        const char* path;    // JSON pointer into the loaded state
        const char* expect;  // JSON of the value found there
    };
    // Overflow falls back to the default, underflow (1e-400) reads as 0, and the largest finite
    // double is kept exactly. In the toggles row, 1e400 inside a key with an escaped quote is just
    // text and that toggle survives; the toggle whose value is 1e400 is dropped because it is not
    // a boolean.
    const Case cases[] = {
        {R"("coins": 1e400, "gems": 2)", "/coins", "0"},
        {R"("coins": 1e400, "gems": 2)", "/gems", "2"},
        {R"("coins": -1E+400, "runCoins": 3)", "/runCoins", "3"},
        {R"("coins": )" + huge_integer + R"(, "gems": 2)", "/coins", "0"},
        {R"("coins": 1e-400, "gems": 2)", "/coins", "0"},
        {R"("coins": 1.7976931348623157e308)", "/coins", "1.7976931348623157e+308"},
        {R"("upgrades": {"pegValue": 1e400, "aim": 2})", "/upgrades", R"({"aim":2})"},
        {R"("stats": {"shots": [1e999], "pegsHit": 4})", "/stats/pegsHit", "4"},
        {R"("settings": {"toggles": {"a\"1e400": true, "b\\": 1e400}}, "gems": 1e400)", "/settings/toggles",
         R"({"a\"1e400":true})"},
    };
    for (const auto& c : cases) {
        const std::string file = R"({"version":1,)" + c.file + "}";
        const Json state = file_form(load(file));
        EXPECT_EQ(JsonText::dump(state.at(Json::json_pointer(c.path))), c.expect) << file;
    }
}

TEST_F(SaveTest, KeysBeyondTheStateAreDroppedAndALoadedStateKeepsItsOrder) {
    const Json state = file_form(load(R"({"cheat":5,"version":1,"coins":3,"settings":{"speed":2,"extra":1}})"));
    EXPECT_FALSE(state.contains("cheat"));
    // The file puts an unknown key before version, yet the loaded state lists its keys in the
    // order of a default state.
    EXPECT_EQ(keys_of(state), keys_of(file_form(Save::default_state(0, 0))));
    EXPECT_EQ(keys_of(state["settings"]), (std::vector<std::string>{"sound", "reducedMotion", "speed", "toggles"}));
}

// A later format gets its own reading; until then any version number reads as the
// layout of version 1 and is written back as version 1.
TEST_F(SaveTest, AnyVersionNumberReadsAsTheFirstLayoutAndIsWrittenAsVersionOne) {
    // Seed and time are fixed here because a load without a seed draws a random one, and the texts
    // compared below would then differ.
    const std::string keys = R"("coins":12,"upgrades":{"aim":2},"boardSeed":9,"lastSeen":5})";
    const std::string first = Save::serialize(load(R"({"version":1,)" + keys));
    for (const char* version : {"2", "99", "0", "-3", "1.5", "1e300"}) {
        SCOPED_TRACE(version);
        EXPECT_EQ(Save::serialize(load(std::string(R"({"version":)") + version + "," + keys)), first);
    }
    // A search from the end limited to position 0 matches only at the start, so this is a prefix
    // check.
    EXPECT_EQ(first.rfind(R"({"version":1,"coins":12,)", 0), 0u) << first;
}

// The coin levels keep the order of first purchase through saving and loading, and
// a later purchase of a level already owned moves nothing.
TEST_F(SaveTest, LevelsKeepTheOrderOfFirstPurchaseAcrossSaveAndLoad) {
    GameState state = Save::default_state(0, 0);
    state.wallet.coins = 1e6;
    // The repeated pegValue and minion raise those levels to 2 but must leave the order minion,
    // pegValue, aim.
    for (const char* id : {"minion", "pegValue", "aim", "pegValue", "minion"})
        ASSERT_TRUE(Economy::buy(state, id)) << id;
    state.upgrades.set("mystery", 3);  // an id this catalogue does not know is kept in its place
    ASSERT_TRUE(Economy::buy(state, "bombCount"));
    const std::string text = Save::serialize(state);
    EXPECT_NE(text.find(R"("upgrades":{"minion":2,"pegValue":2,"aim":1,"mystery":3,"bombCount":1})"), std::string::npos)
        << text;

    GameState back = load(text);
    EXPECT_EQ(back.upgrades, state.upgrades);
    EXPECT_EQ(back.upgrades.level("pegValue"), 2);
    EXPECT_EQ(back.upgrades.level("mystery"), 3);
    // aim already has a level from before the save, so buying it again on the loaded state must
    // not move it behind bombCount.
    ASSERT_TRUE(Economy::buy(back, "aim"));
    std::vector<std::string> order;
    for (const auto& [id, level] : back.upgrades.entries()) order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::string>{"minion", "pegValue", "aim", "mystery", "bombCount"}));
    EXPECT_EQ(load(Save::serialize(back)).upgrades, back.upgrades);
}

TEST_F(SaveTest, DeepNestingIsRefusedButTheSaveDepthIsFine) {
    const auto nested = [](int depth) {
        // The outer object counts as the first level, hence depth - 1 arrays: nested(64) is one
        // object around 63 arrays and loads, while one more array is refused.
        return R"({"version":1,"x":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    EXPECT_TRUE(Save::deserialize(nested(64)));
    EXPECT_FALSE(Save::deserialize(nested(65)));
    // Brackets inside texts are not nesting.
    EXPECT_TRUE(Save::deserialize(R"({"version":1,"x":")" + std::string(100, '[') + R"(\""})"));
}

TEST_F(SaveTest, AnExportReadsBackAsTheSameState) {
    GameState state = load(R"({"version":1,"coins":1234.5678,"upgrades":{"pegValue":3},"lastSeen":99})");
    const std::string text = Save::export_save(state);
    EXPECT_EQ(Base64::decode(text), Save::serialize(state));
    const auto back = Save::import_save(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(Save::serialize(*back), Save::serialize(state));
    // Blanks and line breaks around the text are ignored; the cases below show that a single one
    // inside it is refused.
    EXPECT_TRUE(Save::import_save(" \t\r\n" + text + "\n  "));

    const std::string broken = text.substr(0, 8) + "\n" + text.substr(8);
    const std::string inner_blank = text.substr(0, 8) + " " + text.substr(8);
    // Besides the inner blanks, these are empty texts, a text one character short, surplus
    // padding, valid Base64 around something that is no save, and a last group of the right length
    // holding a character outside the alphabet.
    for (const std::string& bad :
         {broken, inner_blank, std::string(), std::string(" \n\t"), text.substr(1), text + "====", std::string("===="),
          Base64::encode("not json"), Base64::encode("[1]"), Base64::encode(R"({"version":"1"})"),
          text.substr(0, text.size() - 4) + "*A=="}) {
        EXPECT_FALSE(Save::import_save(bad)) << bad;
    }
}

TEST_F(SaveTest, ImportRefusesOversizedAndDeeplyNestedTexts) {
    // Apart from its size this is a valid save, so only the size can cause the refusal. The filler
    // alone is as long as the limit, and Base64 makes it longer still.
    std::string padded = R"({"version":1,"x":")";
    padded += std::string(Save::MAX_IMPORT_BYTES, 'a') + R"("})";
    EXPECT_FALSE(Save::import_save(Base64::encode(padded)));
    const std::string deep = R"({"version":1,"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_FALSE(Save::import_save(Base64::encode(deep)));
}

TEST_F(SaveTest, UnlocksAreEarnedOnceAndNeverLost) {
    GameState state = Save::default_state(0, 0);
    EXPECT_TRUE(Save::update_unlocks(state).empty());
    EXPECT_EQ(JsonText::dump(file_form(state)["unlocks"]), R"({"pegs":false,"minions":false,"prestige":false})");

    // One bombCount level earns pegs, and 50000 run coins earn prestige.
    state.upgrades.set("bombCount", 1);
    state.wallet.run_coins = 50000;
    EXPECT_EQ(Save::update_unlocks(state), (std::vector<std::string>{"pegs", "prestige"}));
    // The call reports only what is newly earned, so repeating it on an unchanged state gives
    // nothing.
    EXPECT_TRUE(Save::update_unlocks(state).empty());

    state.upgrades = {};
    state.wallet.run_coins = 0;
    state.wallet.lifetime_coins = 2500;
    EXPECT_EQ(Save::update_unlocks(state), (std::vector<std::string>{"minions"}));
    EXPECT_EQ(JsonText::dump(file_form(state)["unlocks"]), R"({"pegs":true,"minions":true,"prestige":true})");
    // Derivation looks at the present levels and coins and not at the stored flags: pegs and
    // prestige stay recorded above, but nothing in the state earns them any more.
    EXPECT_EQ(Save::derive_unlocks(state), (Unlocks{false, true, false}));
}

TEST_F(SaveTest, UnlockThresholds) {
    struct Case {
        const char* keys;
        Unlocks earned;
    };
    // The first two rows sit on either side of the 25000 lifetime coins that earn pegs. The
    // upgrades row earns minions without any lifetime coins. In the last row 49999 run coins are
    // one short of the prestige threshold, so the past reshape is what earns it.
    const Case cases[] = {
        {R"("lifetimeCoins":24999.9)", {false, true, false}},
        {R"("lifetimeCoins":25000)", {true, true, false}},
        {R"("upgrades":{"pegValue":4,"minion":1})", {false, true, false}},
        {R"("runCoins":49999,"prestiges":1)", {false, false, true}},
    };
    for (const auto& c : cases) {
        const GameState state = load(std::string(R"({"version":1,)") + c.keys + "}");
        EXPECT_EQ(Save::derive_unlocks(state), c.earned) << c.keys;
    }
}

TEST_F(SaveTest, OfflineEarningsPayOnlyAfterAMinuteAndUpToTheCap) {
    const Stats fresh;  // rate 0.5, cap 28800 s
    struct Case {
        double away_seconds;
        double seconds;
        double coins;
    };
    // Pay is seconds × cps × rate: 61 s at 10 per second and rate 0.5 gives 305. Exactly 60 s pays
    // nothing, but past that the whole absence counts, first minute included. Two days are 172800
    // s, cut to the 28800 s cap, which gives 144000. A clock that went backwards pays nothing.
    const Case cases[] = {
        {59, 0, 0}, {60, 0, 0}, {61, 61, 305}, {2 * 86400, 28800, 144000}, {-3600, 0, 0},
    };
    for (const auto& c : cases) {
        GameState state = Save::default_state(1000000, 0);
        state.cps = 10;
        // Times are in milliseconds, the table in seconds, hence the factor 1000.
        const auto earned = Save::compute_offline(state, 1000000 + c.away_seconds * 1000, fresh);
        EXPECT_EQ(earned.seconds, c.seconds) << c.away_seconds;
        EXPECT_EQ(earned.coins, c.coins) << c.away_seconds;
    }
    GameState no_clock = Save::default_state(0, 0);
    // Every ordered comparison with NaN is false, so a NaN time has to be shown to end in zero pay
    // as well.
    no_clock.last_seen = NAN;
    EXPECT_EQ(Save::compute_offline(no_clock, 1e12, fresh).seconds, 0);
}

// Random edits of the kind a session makes: buying up to the limits in force,
// earning, reshaping, settings.
void play(GameState& state, Rng& rng) {
    // The order matters: indexes 0 to 4 are coin upgrades, while 5 and 6 are bought with gems
    // through Prestige.
    const char* ids[] = {"pegValue", "aim", "bombCount", "minion", "combo", "gMult", "gStartMinions"};
    // The sum rarely has a short decimal form, so the wallet soon holds values that survive only
    // if doubles are written with full precision.
    const double earned = rng.next() * 1000 + rng.next() / 3;
    state.wallet.coins += earned;
    state.wallet.run_coins += earned;
    state.wallet.lifetime_coins += earned;
    const auto pick = static_cast<std::size_t>(rng.int_range(0, 6));
    if (pick >= 5) {
        state.wallet.gems += 1000;
        Prestige::buy_prestige(state, ids[pick]);
    } else if (Economy::next_cost(state, ids[pick]) < INFINITY) {
        // Reached only while the next cost is finite, that is below the level limit. A level above
        // the limit would be lowered on loading and the round trip would no longer match. The
        // level is set directly, so no coins are spent.
        state.upgrades.set(ids[pick], static_cast<double>(state.upgrades.level(ids[pick]) + 1));
    }
    state.stats.shots += 1;
    // One sixtieth has no exact binary form, so the total gathers rounding errors that the written
    // text must preserve.
    state.stats.play_time += 1.0 / 60;
    state.stats.best_shot = std::max(state.stats.best_shot, earned);
    state.cps = rng.next() * 50;
    state.last_seen += std::floor(rng.next() * 20000);
    if (rng.next() < 0.1) state.settings.toggles.set("aim", rng.next() < 0.5);
    if (rng.next() < 0.1) state.equipped_power = rng.next() < 0.5 ? std::optional(PowerId::Fever) : std::nullopt;
    if (rng.next() < 0.05) state.board_choice = static_cast<double>(rng.int_range(0, 7));
    if (rng.next() < 0.05) state = Prestige::do_prestige(state);
    if (rng.next() < 0.05) state.settings.speed = rng.next() < 0.5 ? 2 : 4;
    // Comes last because loading also grants the unlocks a state has earned. Without it the loaded
    // copy could hold a flag that the played state lacks, and the texts would differ.
    Save::update_unlocks(state);
}

// Both texts are parsed into plain nlohmann::json, which sorts its keys, so only the values are
// compared.
TEST_F(SaveTest, AFreshStateLoadsBackWithTheSameValues) {
    const GameState fresh = Save::default_state(1.7e12, 123);
    const auto back = Save::deserialize(Save::serialize(fresh));
    ASSERT_TRUE(back);
    // Only the play counters change places: a loaded state lists the whole ones first.
    EXPECT_EQ(nlohmann::json::parse(Save::serialize(*back)), nlohmann::json::parse(Save::serialize(fresh)));
}

TEST_F(SaveTest, PlayedStatesSurviveTheRoundTripUnchanged) {
    for (std::int64_t seed = 1; seed <= 20; ++seed) {
        Rng rng(seed);
        // The start state has already been loaded once, so its play counters are in the loaded
        // order. A fresh state lists them differently and would fail the exact text comparison at
        // the first edit.
        GameState state = load(Save::serialize(Save::default_state(1.7e12 + static_cast<double>(seed), seed * 7919)));
        for (int edit = 0; edit < 200; ++edit) {
            play(state, rng);
            // Each edit builds on the played state and not on the copy read back, so a loss in one
            // round trip can't carry over and hide itself in the next.
            const std::string text = Save::serialize(state);
            const auto back = Save::deserialize(text);
            ASSERT_TRUE(back) << text;
            ASSERT_EQ(Save::serialize(*back), text) << "seed " << seed << " edit " << edit;
        }
    }
}

}  // namespace
