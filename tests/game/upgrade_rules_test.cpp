/*
 * Holds three things to one another: the coin and gem rules in Economy, the shipped catalogues,
 * and the shop texts. The fixture loads both catalogues once and the tests only read them. The
 * tests turn stats into JSON records, so that whole records can be compared for equality and a
 * single stat can be looked up by its key. The last test goes from a rule's id through DISPLAYS to
 * a stat, then compares the number parsed out of the shop text with that stat.
 */
#include "game/upgrade_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/economy.h"

namespace {

using Json = nlohmann::ordered_json;

// The catalogues the game ships, read here rather than installed, so that no other
// test sees them.
class UpgradeRulesTest : public testing::Test {
protected:
    // Runs once, before the first test of the suite. Anything the loaders write to stderr counts
    // as a failure, so an entry they complain about shows up here and not as a puzzling mismatch
    // later.
    static void SetUpTestSuite() {
        const std::string data = std::string(PEGFALL_SOURCE_DIR) + "/data/";
        // The capture has to start before both loads, since GetCapturedStderr ends it and returns
        // what was written in between.
        testing::internal::CaptureStderr();
        coins = Economy::load_catalog(data + "upgrades.json");
        gems = Prestige::load_catalog(data + "prestige.json");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }

    // Static because SetUpTestSuite is static and googletest builds a new fixture object for each
    // test; inline lets them be defined inside the class.
    static inline UpgradeCatalog coins;
    static inline PrestigeCatalog gems;
};

// The record that one upgrade at `level` gives, with what it needs owned.
Json stats_at(const UpgradeRule& rule, double level, const Toggles& toggles = {}) {
    // Only the direct need is added, at level 1, and it is added at level 0 of the rule too. So
    // stats_at(rule, 0) is the baseline to compare with: it already holds whatever the needed
    // upgrade changes by itself, which a fresh Stats does not.
    Levels levels = {{std::string(rule.id), level}};
    if (!rule.needs.empty()) levels.set(rule.needs, 1);
    return Economy::stats_to_json(Economy::compute_stats(levels, {}, std::nullopt, toggles));
}

bool in(std::span<const UpgradeRule> rules, std::string_view id) {
    for (const UpgradeRule& rule : rules) {
        if (rule.id == id) return true;
    }
    return false;
}

TEST_F(UpgradeRulesTest, RulesAndShippedCataloguesNameTheSameUpgrades) {
    // Shared by the coin and the gem loop, so an id that appears in both rule lists fails just
    // like one that appears twice in the same list.
    std::set<std::string_view> seen;
    for (const UpgradeRule& rule : Economy::coin_rules()) {
        SCOPED_TRACE(std::string(rule.id));
        EXPECT_TRUE(seen.insert(rule.id).second) << "two rules";
        const UpgradeDef* def = coins.find(rule.id);
        // An ASSERT, which leaves the test, because def is dereferenced below; the requirement is
        // likewise asserted before its id is read.
        ASSERT_NE(def, nullptr) << "not in data/upgrades.json";
        EXPECT_NE(rule.text, nullptr);
        if (!rule.needs.empty()) {
            // The shop shows it only once it can do something.
            EXPECT_TRUE(in(Economy::coin_rules(), rule.needs));
            ASSERT_TRUE(def->requirement);
            EXPECT_EQ(def->requirement->id, rule.needs);
        }
    }
    // The opposite direction: an upgrade on sale that has no rule.
    for (const UpgradeDef& def : coins.upgrades) {
        EXPECT_NE(Economy::find_coin_rule(def.id), nullptr) << def.id << " does nothing";
    }
    // A switch in the shop that the stats never consult would do nothing.
    std::set<std::string_view> switched;
    for (const UpgradeRule& rule : Economy::coin_rules()) {
        if (rule.toggleable) switched.insert(rule.id);
    }
    // Compared as sets, so the order of the catalogue's list does not matter.
    EXPECT_EQ(switched, std::set<std::string_view>(coins.toggleable.begin(), coins.toggleable.end()));

    const Json fresh = Economy::stats_to_json(Stats{});
    for (const UpgradeRule& rule : Economy::gem_rules()) {
        SCOPED_TRACE(std::string(rule.id));
        EXPECT_TRUE(seen.insert(rule.id).second) << "two rules";
        EXPECT_NE(gems.find(rule.id), nullptr) << "not in data/prestige.json";
        // Gem levels are the second argument; the coin levels stay empty, so a difference from the
        // fresh record can come only from this one gem upgrade.
        const Json one = Economy::stats_to_json(Economy::compute_stats({}, Levels{{std::string(rule.id), 1}}));
        EXPECT_NE(one, fresh) << "level 1 changes nothing";
    }
    // This loop and the next together put each gem upgrade of the catalogue in exactly one place:
    // among the rules, or in the list of those without stats.
    for (const std::string_view id : Economy::GEM_UPGRADES_WITHOUT_STATS) {
        EXPECT_NE(gems.find(id), nullptr) << id;
        EXPECT_FALSE(in(Economy::gem_rules(), id)) << id;
    }
    for (const PrestigeUpgradeDef& def : gems.upgrades) {
        const auto& outside = Economy::GEM_UPGRADES_WITHOUT_STATS;
        EXPECT_TRUE(in(Economy::gem_rules(), def.id) ||
                    std::find(outside.begin(), outside.end(), def.id) != outside.end())
            << def.id << " does nothing";
    }
}

TEST_F(UpgradeRulesTest, AnUpgradeActsOnlyWithWhatItNeedsAndWhileSwitchedOn) {
    const Json fresh = Economy::stats_to_json(Stats{});
    for (const UpgradeRule& rule : Economy::coin_rules()) {
        SCOPED_TRACE(std::string(rule.id));
        const double level = coins.find(rule.id)->max_level;
        if (!rule.needs.empty()) {
            // Owned without its need, even the highest level must leave the whole record as in a
            // fresh game, not just the stat it is meant for.
            const Json alone =
                Economy::stats_to_json(Economy::compute_stats(Levels{{std::string(rule.id), level}}, {}));
            EXPECT_EQ(alone, fresh);
        }
        if (rule.toggleable) {
            // Switched off, an owned upgrade must equal its own level 0. The second check keeps
            // the first from passing merely because the rule has no effect at this level.
            const Json off = stats_at(rule, level, Toggles{{std::string(rule.id), false}});
            EXPECT_EQ(off, stats_at(rule, 0));
            EXPECT_NE(off, stats_at(rule, level));
        }
    }
}

// How a shop text shows the stat its upgrade changes: the value itself, as a
// percentage, as the gain over a fresh game, or as locked / unlocked.
enum class Shown { Value, Percent, Gain, Switch };

// The stat is a key of the record that stats_to_json gives; shown picks how the text is compared
// with it.
struct Display {
    const char* stat;
    Shown shown;
};

// Keyed by rule id, and a coin rule without an entry fails the last test. Several ids may share a
// stat: bomb reads bomb_count as a switch, bombCount reads it as a value.
const std::map<std::string, Display> DISPLAYS = {
    {"pegValue", {"peg_base_value", Shown::Value}},
    {"orangeCount", {"orange_count", Shown::Value}},
    {"orangeBoost", {"orange_boost", Shown::Value}},
    {"purple", {"purple_unlocked", Shown::Switch}},
    {"luckyRange", {"lucky_max", Shown::Value}},
    {"green", {"green_unlocked", Shown::Switch}},
    {"powerSplit", {"unlocked_powers", Shown::Switch}},
    {"powerSpooky", {"unlocked_powers", Shown::Switch}},
    {"powerFire", {"unlocked_powers", Shown::Switch}},
    {"bomb", {"bomb_count", Shown::Switch}},
    {"bombCount", {"bomb_count", Shown::Value}},
    {"bombRadius", {"bomb_radius", Shown::Value}},
    {"bolt", {"bolt_count", Shown::Switch}},
    {"boltCount", {"bolt_count", Shown::Value}},
    {"boltChain", {"bolt_chain", Shown::Value}},
    {"magnet", {"magnet_count", Shown::Switch}},
    {"magnetCount", {"magnet_count", Shown::Value}},
    {"magnetPull", {"magnet_pull", Shown::Value}},
    {"bumper", {"bumper_count", Shown::Switch}},
    {"bumperCount", {"bumper_count", Shown::Value}},
    {"bumperCharge", {"bumper_combo", Shown::Value}},
    {"portal", {"portal_unlocked", Shown::Switch}},
    {"vanish", {"vanish_player", Shown::Switch}},
    {"reboundNet", {"rebound_chance", Shown::Percent}},
    {"lastCall", {"last_call_mult", Shown::Gain}},
    {"goldenBucket", {"bucket_bonus_mult", Shown::Value}},
    {"freshBoard", {"reset_interval", Shown::Value}},
    {"cleanSweep", {"sweep_mult", Shown::Value}},
    {"longShot", {"long_shot_mult", Shown::Value}},
    {"densePegs", {"peg_target", Shown::Gain}},
    {"lowGravity", {"gravity_scale", Shown::Percent}},
    {"bouncyWalls", {"wall_restitution", Shown::Value}},
    {"comboCarry", {"combo_carry", Shown::Percent}},
    {"fatPegs", {"peg_radius", Shown::Value}},
    {"feverTime", {"fever_seconds", Shown::Value}},
    {"splitCount", {"split_count", Shown::Value}},
    {"spookyCount", {"spooky_count", Shown::Value}},
    {"fireTime", {"fire_seconds", Shown::Value}},
    {"minionMulti", {"minion_balls", Shown::Value}},
    {"minionAim", {"minion_aim_chance", Shown::Percent}},
    {"sturdy", {"peg_hp", Shown::Value}},
    {"afterglow", {"afterglow_mult", Shown::Percent}},
    {"fullClear", {"full_clear_mult", Shown::Value}},
    {"revive", {"revive_chance", Shown::Percent}},
    {"combo", {"combo_step", Shown::Percent}},
    {"bouncy", {"restitution", Shown::Value}},
    {"ballCap", {"max_concurrent_balls", Shown::Value}},
    {"mirror", {"mirror", Shown::Switch}},
    {"multishot", {"balls_per_shot", Shown::Value}},
    {"aim", {"aim_length", Shown::Value}},
    {"bucketWidth", {"bucket_width", Shown::Value}},
    {"refire", {"refires", Shown::Value}},
    {"minion", {"minion_count", Shown::Value}},
    {"minionSpeed", {"minion_interval", Shown::Value}},
};

// The last number in a shop text and how far the shown digits may be from the true
// value: "7.6 / peg" is 7.6 ± 0.05, "1.48K / peg" 1480 ± 5, "10–60×" 60 ± 0.5; a
// text without one ("off") shows 0 exactly.
struct ShownNumber {
    double value = 0;
    double slack = 0;
};

// Each match overwrites the one before, which leaves the last number. Signs are not part of the
// pattern, so "+5" reads as 5.
ShownNumber number_in(const std::string& text) {
    // The groups are the whole digits, the decimals and the tier letter; the last two may be
    // empty.
    static const std::regex NUMBER(R"(([0-9]+)(?:\.([0-9]+))?([KMBT]?))");
    ShownNumber shown;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), NUMBER); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // The letter's place in "KMBT" plus one is the power of 1000: K is at 0 and gives 1000, M
        // is at 1 and gives 1000000. Without a letter the unit is 1.
        const double tier = m[3].length() ? static_cast<double>(std::string("KMBT").find(m[3].str()) + 1) : 0;
        const double unit = std::pow(1000.0, tier);
        // Without decimals this builds "60.", which strtod reads as 60.
        shown.value = std::strtod((m[1].str() + "." + m[2].str()).c_str(), nullptr) * unit;
        // Half a step of the last digit shown: "1.48K" has two decimals, so 0.5 × 0.01 × 1000 = 5.
        shown.slack = 0.5 * std::pow(10.0, -static_cast<double>(m[2].length())) * unit;
    }
    return shown;
}

// Level 0, 1 and 5, and the limit before any reshape and after a dozen (as many as
// a game takes to open the vault), as far as the shop sells.
std::set<double> levels_to_check(const UpgradeDef& def) {
    // A set, so levels that coincide are checked once. With a max_level of 1, the 5 is dropped and
    // a limit of 1 merges with the fixed 1, leaving 0 and 1.
    std::set<double> levels;
    for (const double level : {0.0, 1.0, 5.0, Economy::max_level_at(def, 0), Economy::max_level_at(def, 12)}) {
        if (level <= def.max_level) levels.insert(level);
    }
    return levels;
}

TEST_F(UpgradeRulesTest, EachShopTextShowsTheStatItsLevelGives) {
    for (const UpgradeRule& rule : Economy::coin_rules()) {
        SCOPED_TRACE(std::string(rule.id));
        const auto display = DISPLAYS.find(std::string(rule.id));
        ASSERT_NE(display, DISPLAYS.end()) << "say how its text shows its stat";
        const auto& [stat, shown] = display->second;
        const Json fresh = stats_at(rule, 0);
        // Names the missing key and stops, where at() would throw.
        ASSERT_TRUE(fresh.contains(stat)) << stat;
        const Json& at0 = fresh.at(stat);
        EXPECT_NE(stats_at(rule, 1).at(stat), at0) << stat << " does not change at level 1";

        for (const double level : levels_to_check(*coins.find(rule.id))) {
            SCOPED_TRACE(level);
            const std::string text = Economy::effect_text(rule.id, level);
            const Json value = stats_at(rule, level).at(stat);
            if (shown == Shown::Switch) {
                // Must hold both ways: the text says locked or off exactly when the stat still has
                // its level 0 value. Whole JSON values are compared, and the continue skips the
                // conversion to a number below, so a switch's stat need not be numeric.
                EXPECT_EQ(text == "locked" || text == "off", value == at0) << text;
                continue;
            }
            const double v = value.get<double>();
            // A stat of 0.25 shown as a percentage should read 25; a stat that went from 1 to
            // 1.25, shown as a gain, should read 0.25.
            const double expected = shown == Shown::Percent ? 100 * v
                                    : shown == Shown::Gain  ? v - at0.get<double>()
                                                            : v;
            const ShownNumber n = number_in(text);
            // The extra 1e-9 absorbs floating-point error, which matters when the slack is 0 or
            // the value lies right at the rounding edge.
            EXPECT_NEAR(n.value, expected, n.slack + 1e-9) << text << " for " << stat << " " << v;
        }
    }
}

}  // namespace
