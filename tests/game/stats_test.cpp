/*
 * Checks how owned levels, gem levels, the wanted power and the toggles turn into a `Stats`
 * record, first in this process and then through the tool's `stats` command. Most cases are
 * written as JSON, dumped to text, read by `Save::read_stat_levels` and passed to
 * `Economy::compute_stats`, so the cleaning of bad values and the formulas are tested together.
 * Reals are compared exactly, which ties the expected expressions to the order in which the
 * formulas calculate.
 */
#include "game/stats.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "game/json_text.h"
#include "game/save.h"
#include "tests/tool_run.h"

namespace {

using Json = nlohmann::ordered_json;

// The stats of levels given in the game state's JSON shapes, read as pegfall-tool
// reads LEVELS.
Stats stats_of_json(const Json& upgrades, const Json& gems = Json::object(), const Json& power = nullptr,
                    const Json& toggles = Json::object()) {
    const Json levels = {
        {"upgrades", upgrades}, {"prestigeUpgrades", gems}, {"equippedPower", power}, {"toggles", toggles}};
    // Going through text rather than filling a `GameState` by hand puts bad types and huge numbers
    // through the same reader as a caller's levels.
    const std::optional<GameState> state = Save::read_stat_levels(JsonText::dump(levels));
    EXPECT_TRUE(state);
    // `ASSERT_TRUE` cannot be used in a function that returns a value, so the failure is recorded
    // above and default stats are returned instead of dereferencing an empty optional.
    if (!state) return {};
    return Economy::compute_stats(state->upgrades, state->prestige_upgrades, state->equipped_power,
                                  state->settings.toggles);
}

// Shorthand for levels written as literals. `power` stays a `Json`, so a case can pass a name,
// null or a value of the wrong type. Malformed text in the other arguments throws from
// `Json::parse` and fails the test.
Stats stats_of(const char* upgrades, const char* gems = "{}", Json power = nullptr, const char* toggles = "{}") {
    return stats_of_json(Json::parse(upgrades), Json::parse(gems), power, Json::parse(toggles));
}

// The level a stored value counts as.
std::int64_t level_of(const Json& levels, const char* id) {
    // A rejected text gives -1, which no case expects, so it cannot pass for a level of 0.
    const std::optional<GameState> state = Save::read_stat_levels(JsonText::dump(Json{{"upgrades", levels}}));
    return state ? state->upgrades.level(id) : -1;
}

TEST(Stats, FreshGameIsTheDefaultRecordWithKeysInBuildOrder) {
    const Stats fresh = Economy::compute_stats({}, {});
    // The member defaults of `Stats` and the formulas at level 0 state the same values twice;
    // changing one without the other fails here.
    EXPECT_EQ(fresh, Stats{});
    // Missing or malformed maps read as empty.
    EXPECT_EQ(stats_of_json(nullptr, Json::array(), 7, "x"), Stats{});
    // A member of the wrong type counts as empty, but a text whose outermost value is not an
    // object is refused as a whole.
    EXPECT_FALSE(Save::read_stat_levels("[1]"));

    const Json j = Economy::stats_to_json(fresh);
    const char* keys[] = {"peg_base_value",  "orange_count",    "orange_boost",         "purple_unlocked",
                          "lucky_max",       "green_unlocked",  "bomb_count",           "bomb_radius",
                          "bolt_count",      "bolt_chain",      "magnet_count",         "magnet_pull",
                          "bumper_count",    "bumper_combo",    "portal_unlocked",      "vanish_player",
                          "vanish_minion",   "rebound_chance",  "last_call_mult",       "bucket_bonus_mult",
                          "reset_interval",  "sweep_mult",      "orange_memory",        "long_shot_mult",
                          "peg_target",      "gravity_scale",   "wall_restitution",     "combo_carry",
                          "peg_radius",      "fever_seconds",   "split_count",          "spooky_count",
                          "fire_seconds",    "minion_balls",    "minion_aim_chance",    "peg_hp",
                          "afterglow_mult",  "full_clear_mult", "revive_chance",        "combo_step",
                          "restitution",     "ball_radius",     "max_concurrent_balls", "mirror",
                          "balls_per_shot",  "aim_length",      "bucket_width",         "refires",
                          "minion_count",    "minion_interval", "global_mult",          "equipped_power",
                          "unlocked_powers", "max_speed",       "offline_rate",         "offline_cap_seconds"};
    // The sizes must agree before the loop, which would otherwise index past the end of `keys` if
    // the record had gained one.
    ASSERT_EQ(j.size(), std::size(keys));
    std::size_t i = 0;
    for (const auto& [key, value] : j.items()) EXPECT_EQ(key, keys[i++]);
    EXPECT_TRUE(j["equipped_power"].is_null());
    EXPECT_EQ(j["unlocked_powers"], Json::array());
    // JSON numbers compare by value, so 4 and 4.0 are equal; the kind of number has to be checked
    // separately because it changes the printed text.
    EXPECT_TRUE(j["orange_count"].is_number_integer());
    EXPECT_TRUE(j["bomb_radius"].is_number_float());
}

// Each value is stored under an id and read back as a level; the numeric ones are also given
// straight to `whole_level`, so the two ways must agree. A fraction is cut down, 2.7 to 2, while
// -0.5 gives 0 and not its mathematical floor of -1. Finite values past the limit stop at
// `MAX_READ_LEVEL`, but infinity counts as 0.
TEST(Stats, ReadLevelCountsOnlyFiniteNumbersAboveZeroAsTheirFloor) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        Json value;
        std::int64_t level;
    } cases[] = {
        {"whole", 3, 3},
        {"fraction", 2.7, 2},
        {"just below one", 0.999, 0},
        {"negative", -1, 0},
        {"negative fraction", -0.5, 0},
        {"text", "3", 0},
        {"true", true, 0},
        {"null", nullptr, 0},
        {"list", Json::array({4}), 0},
        {"NaN", std::nan(""), 0},
        {"infinity", inf, 0},
        {"absurd real", 1e300, MAX_READ_LEVEL},
        {"absurd whole", std::numeric_limits<std::uint64_t>::max(), MAX_READ_LEVEL},
        {"at the limit", MAX_READ_LEVEL, MAX_READ_LEVEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(level_of(Json{{"a", c.value}}, "a"), c.level);
        // A boolean is not a number to the JSON library, so `true` is tested through the reader
        // alone. As a double the largest 64-bit value rounds up to 2^64, still far past the limit.
        if (c.value.is_number()) {
            EXPECT_EQ(whole_level(c.value.get<double>()), c.level);
        }
    }
    // An id that is absent, and a list where the map should be, both read as level 0.
    EXPECT_EQ(level_of(Json::object(), "a"), 0);
    EXPECT_EQ(level_of(Json::array({1}), "a"), 0);
}

// One set of levels drives the record away from its defaults, mostly with a different level per
// upgrade so that a mixed-up id shows. `green` and `magnet` are left out on purpose of the check:
// their keys must stay false and 0 although much else is owned.
TEST(Stats, LevelsDriveEveryKeyAsWritten) {
    const Stats s = stats_of(R"({"pegValue":2,"orangeCount":3,"orangeBoost":5,"purple":1,
        "luckyRange":2,"bomb":1,"bombCount":3,"bombRadius":2,"bolt":1,"boltChain":4,
        "bumper":1,"bumperCount":2,"bumperCharge":1,"portal":1,"vanish":2,"reboundNet":30,
        "lastCall":2,"goldenBucket":3,"freshBoard":1,"cleanSweep":3,"longShot":2,"densePegs":4,
        "lowGravity":4,"bouncyWalls":2,"comboCarry":3,"fatPegs":5,"feverTime":2,"splitCount":3,
        "spookyCount":2,"fireTime":1,"minionMulti":2,"minionAim":5,"sturdy":2,"afterglow":12,
        "fullClear":1,"revive":50,"combo":2,"bouncy":3,"ballCap":2,"mirror":1,"multishot":1,
        "aim":1,"bucketWidth":1,"refire":3,"minion":4,"minionSpeed":100})",
                             R"({"gOrangeMemory":2,"gBallSize":1,"gExtraBall":1,"gMult":2,
        "gSpeed":1,"gOffline":3,"gOfflineCap":1})");
    EXPECT_EQ(s.peg_base_value, 2.25);
    EXPECT_EQ(s.orange_count, 7);
    // Expected reals are written as expressions because the comparison is exact: 0.1 * 3, for
    // example, is not the same double as 0.3. Simplifying one of them to its decimal value can
    // break the test.
    EXPECT_EQ(s.orange_boost, 1.2 + 0.04 * 5);
    EXPECT_TRUE(s.purple_unlocked);
    EXPECT_EQ(s.lucky_max, 70);
    EXPECT_FALSE(s.green_unlocked);
    // The unlocking upgrade brings the first bomb and `bombCount` adds 3, which makes 4.
    EXPECT_EQ(s.bomb_count, 4);
    EXPECT_EQ(s.bomb_radius, 100.0);
    EXPECT_EQ(s.bolt_count, 1);
    EXPECT_EQ(s.bolt_chain, 7);
    EXPECT_EQ(s.magnet_count, 0);
    EXPECT_EQ(s.bumper_count, 4);
    EXPECT_EQ(s.bumper_combo, 4);
    EXPECT_TRUE(s.portal_unlocked);
    EXPECT_TRUE(s.vanish_player);
    EXPECT_TRUE(s.vanish_minion);
    // Chances stop at 1 however high the level, here with 30 levels; `minion_aim_chance` and
    // `revive_chance` are pushed to the same limit below.
    EXPECT_EQ(s.rebound_chance, 1.0);
    EXPECT_EQ(s.last_call_mult, 3);
    EXPECT_EQ(s.bucket_bonus_mult, 4);
    EXPECT_EQ(s.reset_interval, 30 * 0.92);
    EXPECT_EQ(s.sweep_mult, 1.5);
    EXPECT_EQ(s.orange_memory, 0.4);
    EXPECT_EQ(s.long_shot_mult, 3);
    EXPECT_EQ(s.peg_target, 120);
    EXPECT_EQ(s.gravity_scale, 1 - 0.05 * 4);
    EXPECT_EQ(s.wall_restitution, 0.6 + 0.05 * 2);
    EXPECT_EQ(s.combo_carry, 0.1 * 3);
    EXPECT_EQ(s.peg_radius, 12.5);
    EXPECT_EQ(s.fever_seconds, 7.0);
    EXPECT_EQ(s.split_count, 6);
    EXPECT_EQ(s.spooky_count, 3);
    EXPECT_EQ(s.fire_seconds, 3.0);
    EXPECT_EQ(s.minion_balls, 3);
    EXPECT_EQ(s.minion_aim_chance, 1.0);
    EXPECT_EQ(s.peg_hp, 3);
    // Level 12 is two past the tenth, and each level past the tenth adds 0.2.
    EXPECT_EQ(s.afterglow_mult, 1 + 0.2 * 2);
    EXPECT_EQ(s.full_clear_mult, 6);
    EXPECT_EQ(s.revive_chance, 1.0);
    EXPECT_EQ(s.combo_step, 0.01 + 0.01 * 2);
    EXPECT_EQ(s.restitution, 0.78 + 0.02 * 3);
    EXPECT_EQ(s.ball_radius, 10);
    // Two sources add up: 1 to begin with, 2 from `ballCap` and 1 from the gem upgrade
    // `gExtraBall`.
    EXPECT_EQ(s.max_concurrent_balls, 4);
    EXPECT_TRUE(s.mirror);
    EXPECT_EQ(s.balls_per_shot, 2);
    EXPECT_EQ(s.aim_length, 0.6 * 1.3);
    EXPECT_EQ(s.bucket_width, 110 * 1.15);
    EXPECT_EQ(s.refires, 3);
    EXPECT_EQ(s.minion_count, 4);
    EXPECT_EQ(s.minion_interval, 1.5);
    EXPECT_EQ(s.global_mult, std::pow(1.3, 2.0));
    EXPECT_EQ(s.max_speed, 2);
    EXPECT_EQ(s.offline_rate, 0.5 + 0.1 * 3);
    EXPECT_EQ(s.offline_cap_seconds, 43200.0);
}

// Pins the two formulas at the points where they change course. The interval shrinks by 8% a level
// until it meets its lower bound: at level 100 the power alone would leave under 0.01 seconds, and
// 3.5 is given. Afterglow grows by 0.1 a level up to 1.0 at level 10, then by 0.2, so level 11
// gives 1.2 and level 100 gives 19.
TEST(Stats, SharedLevelFormulas) {
    const struct {
        std::int64_t level;
        double interval, afterglow;
    } cases[] = {
        {0, 30.0, 0.0},
        {1, 30 * 0.92, 0.1},
        {10, 30 * std::pow(0.92, 10.0), 1.0},
        {11, 30 * std::pow(0.92, 11.0), 1.2},
        {100, 3.5, 1 + 0.2 * 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Economy::reset_interval(c.level), c.interval);
        EXPECT_EQ(Economy::afterglow_mult(c.level), c.afterglow);
    }
}

// Without `green` there is neither an equipped power nor an unlocked one, even if a power was
// bought. With it Fever comes along at once and is the fallback when the wanted power is locked,
// unknown, missing or not a text. The unlocked list keeps a fixed order, whatever the order of the
// upgrades in the save.
TEST(Stats, EquippedPowerNeedsTheGreenPegAndAnUnlockedChoice) {
    const auto none = std::optional<PowerId>{};
    const struct {
        const char* name;
        const char* upgrades;
        Json wanted;
        std::optional<PowerId> equipped;
        std::vector<PowerId> unlocked;
    } cases[] = {
        {"no green peg", R"({"powerSplit":1})", "split", none, {}},
        {"green with nothing equipped", R"({"green":1})", nullptr, PowerId::Fever, {PowerId::Fever}},
        {"split wanted but locked", R"({"green":1})", "split", PowerId::Fever, {PowerId::Fever}},
        {"unknown name", R"({"green":1,"powerFire":1})", "laser", PowerId::Fever, {PowerId::Fever, PowerId::Fireball}},
        {"not a text", R"({"green":1,"powerSplit":1})", 1, PowerId::Fever, {PowerId::Fever, PowerId::Split}},
        {"all unlocked, in their order",
         R"({"powerFire":1,"powerSpooky":1,"green":1,"powerSplit":1})",
         "spooky",
         PowerId::Spooky,
         {PowerId::Fever, PowerId::Split, PowerId::Spooky, PowerId::Fireball}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Stats s = stats_of(c.upgrades, "{}", c.wanted);
        EXPECT_EQ(s.equipped_power, c.equipped);
        EXPECT_EQ(s.unlocked_powers, c.unlocked);
    }
    // In JSON the powers appear as lower-case names, the same form in which `equippedPower` asks
    // for one.
    const Json j = Economy::stats_to_json(stats_of(R"({"green":1,"powerSplit":1})", "{}", "split"));
    EXPECT_EQ(j["equipped_power"], "split");
    EXPECT_EQ(j["unlocked_powers"], Json::parse(R"(["fever","split"])"));
}

// Values that many languages treat as false, such as 0, null, an empty list or the text "false",
// leave the upgrade on; a toggle that is missing does too. Switched off, an owned upgrade gives
// the same result as level 0.
TEST(Stats, OnlyAnExplicitFalseSwitchesAnUpgradeOff) {
    const char* levels = R"({"vanish":2,"lowGravity":4,"bouncyWalls":2,"minionMulti":2,"mirror":1,"multishot":3})";
    const struct {
        const char* toggles;
        bool switched_off;
    } cases[] = {
        {"{}", false},
        {R"({"vanish":true,"lowGravity":true,"bouncyWalls":true,"minionMulti":true,
             "mirror":true,"multishot":true})",
         false},
        {R"({"vanish":0,"lowGravity":"off","bouncyWalls":null,"minionMulti":[],
             "mirror":{},"multishot":"false"})",
         false},
        {R"({"vanish":false,"lowGravity":false,"bouncyWalls":false,"minionMulti":false,
             "mirror":false,"multishot":false})",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toggles);
        const Stats s = stats_of(levels, "{}", nullptr, c.toggles);
        EXPECT_EQ(s.vanish_player, !c.switched_off);
        EXPECT_EQ(s.vanish_minion, !c.switched_off);
        // Four levels at 0.05 each take gravity from 1.0 to 0.8; switched off, it is back at the
        // full 1.0.
        EXPECT_EQ(s.gravity_scale, c.switched_off ? 1.0 : 0.8);
        EXPECT_EQ(s.wall_restitution, c.switched_off ? 0.6 : 0.6 + 0.05 * 2);
        EXPECT_EQ(s.minion_balls, c.switched_off ? 1 : 3);
        EXPECT_EQ(s.mirror, !c.switched_off);
        EXPECT_EQ(s.balls_per_shot, c.switched_off ? 1 : 4);
    }
    // A toggle never unlocks what is not owned.
    EXPECT_FALSE(stats_of("{}", "{}", nullptr, R"({"mirror":true})").mirror);
}

TEST(Stats, FractionalAndBadLevelsAndGemSpeedSteps) {
    const Stats s = stats_of(R"({"bomb":0.5,"bombCount":3,"orangeCount":2.7,"sturdy":-1,
                                 "densePegs":"4","bolt":1.2,"boltCount":2.9})",
                             R"({"gSpeed":7.5})");
    // A level of 0.5 counts as 0, so bombs stay locked and the three levels of `bombCount` add
    // nothing.
    EXPECT_EQ(s.bomb_count, 0);
    // 2.7 counts as level 2, on top of the 4 orange pegs of a fresh game.
    EXPECT_EQ(s.orange_count, 6);
    EXPECT_EQ(s.peg_hp, 1);
    EXPECT_EQ(s.peg_target, 100);
    // 1.2 unlocks the first bolt and 2.9 adds two more.
    EXPECT_EQ(s.bolt_count, 3);
    // Speeds go 1, 2, 4 with gem levels 0, 1 and 2, and higher levels stay at 4.
    EXPECT_EQ(s.max_speed, 4);
    EXPECT_EQ(stats_of("{}", R"({"gSpeed":2})").max_speed, 4);
    EXPECT_EQ(stats_of("{}", R"({"gSpeed":0.9})").max_speed, 1);
}

TEST(Stats, AbsurdLevelsNeitherOverflowNorWrap) {
    // A hostile save: every level far beyond anything the shop sells.
    Json huge = Json::object();
    for (const char* id : {"orangeCount", "luckyRange", "bomb", "bombCount", "boltChain", "bumper", "bumperCount",
                           "lastCall", "densePegs", "splitCount", "minionMulti", "sturdy", "fullClear", "ballCap",
                           "multishot", "refire", "minion", "pegValue", "afterglow"}) {
        // 1e300 does not fit a 64-bit integer, and converting it unchecked would be undefined
        // behaviour; it has to be limited while it is still a real.
        huge[id] = 1e300;
    }
    const Stats s =
        stats_of_json(huge, Json{{"gExtraBall", std::numeric_limits<std::uint64_t>::max()}, {"gBallSize", 1e18}});
    const std::int64_t cap = MAX_READ_LEVEL;
    EXPECT_EQ(s.orange_count, 4 + cap);
    EXPECT_EQ(s.lucky_max, 50 + 10 * cap);
    // The unlocking upgrade counts as one bomb even at an absurd level of its own; only
    // `bombCount` adds its full level.
    EXPECT_EQ(s.bomb_count, 1 + cap);
    EXPECT_EQ(s.peg_target, 100 + 5 * cap);
    // The largest sum here, with two levels at the limit, so `MAX_READ_LEVEL` must stay low enough
    // for this and for the tenfold `lucky_max` to fit 64 bits.
    EXPECT_EQ(s.max_concurrent_balls, 1 + cap + cap);
    EXPECT_EQ(s.ball_radius, 9 + cap);
    EXPECT_EQ(s.minion_count, cap);
    // An integer that wrapped on the way would be likely to turn this negative.
    EXPECT_GT(s.afterglow_mult, 0.0);
    // Growth in doubles may run to infinity, which is well defined, unlike signed integer
    // overflow.
    EXPECT_TRUE(std::isinf(s.peg_base_value));
}

// --- pegfall-tool stats --------------------------------------------------------

using tool_run::ToolRun;

// The arguments go into a command line as they are, so JSON has to come in single quotes to keep
// the shell from splitting it or dropping its double quotes.
ToolRun run_tool(const std::string& args) { return tool_run::run("stats", args); }

TEST(StatsTool, PrintsTheRecordForLevelsInTheStatesShape) {
    const ToolRun fresh = run_tool("");
    EXPECT_EQ(fresh.status, 0);
    EXPECT_EQ(fresh.out.rfind(R"({"peg_base_value":1,"orange_count":4,"orange_boost":1.2,)", 0), 0u) << fresh.out;
    // The closing brace and line break belong to the searched text, so it also shows that the
    // record ends with these keys.
    EXPECT_NE(fresh.out.find(R"("equipped_power":null,"unlocked_powers":[],"max_speed":1,)"
                             R"("offline_rate":0.5,"offline_cap_seconds":28800})"
                             "\n"),
              std::string::npos)
        << fresh.out;

    const ToolRun levelled =
        run_tool(R"('{"upgrades":{"pegValue":2,"green":1,"lowGravity":4},"prestigeUpgrades":{"gSpeed":1},)"
                 R"("equippedPower":"split","toggles":{"lowGravity":false}}')");
    EXPECT_EQ(levelled.status, 0);
    const Json j = Json::parse(levelled.out);
    EXPECT_EQ(j["peg_base_value"], 2.25);
    // `split` is wanted but its upgrade is not owned, so the tool falls back to Fever just as the
    // direct call does.
    EXPECT_EQ(j["equipped_power"], "fever");
    // The toggle cancels four owned levels, which would otherwise give 0.8.
    EXPECT_EQ(j["gravity_scale"], 1);
    EXPECT_EQ(j["max_speed"], 2);

    // An argument that is taken but cannot be read as levels exits with 1, and one argument too
    // many with 2.
    EXPECT_EQ(run_tool("'[1]'").status, 1);
    EXPECT_EQ(run_tool("'{oops'").status, 1);
    EXPECT_EQ(run_tool("'{}' '{}'").status, 2);
}

}  // namespace
