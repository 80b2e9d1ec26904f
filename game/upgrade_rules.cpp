// Every upgrade's effect on the stats beside its shop text.
#include "game/upgrade_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <unordered_map>

#include "game/economy.h"
#include "game/numbers.h"

namespace Economy {

namespace {

using Numbers::counted;
using Numbers::format_number;
using Numbers::Notation;
using Numbers::to_fixed;
using Level = std::int64_t;

double real(Level lv) { return static_cast<double>(lv); }

// Chances stop at certainty.
double chance(double share) { return std::min(1.0, share); }

// One default record, built on first use, so that texts can show a gain over the starting value
// without repeating that value here.
const Stats& fresh() {
    static const Stats FRESH;
    return FRESH;
}

// A whole count written as a decimal integer.
std::string whole(double v) {
    // The largest double has 309 digits before the point; with a sign and the terminator it still
    // fits.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", v + 0.0);  // + 0.0 turns -0 into 0
    return buf;
}
// Integers skip the detour through double, which would lose digits above 2^53.
std::string whole(Level n) { return std::to_string(n); }

// Halves round up, since the floor is taken before printing: 0.125 becomes 12.5, then 13, and
// reads "13%". Formatting 12.5 directly with %.0f would round to the even 12.
std::string pct(double x) { return whole(std::floor(100 * x + 0.5)) + "%"; }

std::string on_off(bool unlocked) { return unlocked ? "unlocked" : "locked"; }

// Split, spooky and fireball set no flag of their own in the record, so their shop texts look in
// the unlocked list.
bool has_power(const Stats& s, PowerId power) {
    return std::find(s.unlocked_powers.begin(), s.unlocked_powers.end(), power) != s.unlocked_powers.end();
}

// The powers stay in their own order, whichever row unlocks one first.
void unlock_power(Stats& s, PowerId power) {
    // The binary search needs the list already sorted by enum value, which holds as long as this
    // is the only way powers are added. It does not look for duplicates: a second call with the
    // same power would list it twice, so each power belongs to one row.
    auto& powers = s.unlocked_powers;
    powers.insert(std::upper_bound(powers.begin(), powers.end(), power), power);
}

// Shares per level that the shop shows even past the cap the chance stops at.
constexpr double REBOUND_PER_LEVEL = 0.05;
// At level 5 the text reads "125% aimed" while minion_aim_chance stays at 1.
constexpr double AIMED_PER_LEVEL = 0.25;

// Each row holds an id, the effect on the record and the shop text, then optionally the id of a
// prerequisite row and whether the player can switch the upgrade off. A row's position is also its
// index in the level list that compute_stats reads, so both must use the same table. Effects on a
// shared field, such as bomb and bombCount, add up and so do not depend on row order. The text
// functions read the record after the effect has run, and take the level only where the record
// holds a capped value.
const UpgradeRule COIN_RULES[] = {
    {"pegValue", [](Stats& s, Level lv) { s.peg_base_value *= std::pow(1.5, real(lv)); },
     [](const Stats& s, Level, Notation notation) {
         const double v = s.peg_base_value;
         // Small values keep one decimal so that early levels show a difference: level 1 reads
         // "1.5 / peg". Level 11 gives about 86.5 and is still written this way; level 12 gives
         // about 129.7 and goes to the chosen notation.
         return (v < 100 ? to_fixed(v, 1) : format_number(v, notation)) + " / peg";
     }},
    {"orangeCount", [](Stats& s, Level lv) { s.orange_count += lv; },
     [](const Stats& s, Level, Notation) { return whole(s.orange_count) + " orange"; }},
    {"orangeBoost", [](Stats& s, Level lv) { s.orange_boost += 0.04 * real(lv); },
     [](const Stats& s, Level, Notation) { return "×" + to_fixed(s.orange_boost, 2) + " per orange"; }},
    {"purple", [](Stats& s, Level lv) { s.purple_unlocked = lv >= 1; },
     [](const Stats& s, Level, Notation) { return on_off(s.purple_unlocked); }},
    {"luckyRange", [](Stats& s, Level lv) { s.lucky_max += 10 * lv; },
     [](const Stats& s, Level, Notation) { return "10–" + whole(s.lucky_max) + "×"; }},
    {"green",
     [](Stats& s, Level lv) {
         // Level 0 must leave the record untouched. From level 1 the flag and fever are set
         // together, which is what lets fever serve as the fallback whenever the unlocked list is
         // not empty.
         if (lv < 1) return;
         s.green_unlocked = true;
         unlock_power(s, PowerId::Fever);
     },
     [](const Stats& s, Level, Notation) { return on_off(s.green_unlocked); }},
    {"powerSplit",
     [](Stats& s, Level lv) {
         // Levels above 1 change nothing further, as the power is inserted once per run of the
         // rule.
         if (lv >= 1) unlock_power(s, PowerId::Split);
     },
     [](const Stats& s, Level, Notation) { return on_off(has_power(s, PowerId::Split)); }, "green"},
    {"powerSpooky",
     [](Stats& s, Level lv) {
         if (lv >= 1) unlock_power(s, PowerId::Spooky);
     },
     [](const Stats& s, Level, Notation) { return on_off(has_power(s, PowerId::Spooky)); }, "green"},
    {"powerFire",
     [](Stats& s, Level lv) {
         if (lv >= 1) unlock_power(s, PowerId::Fireball);
     },
     [](const Stats& s, Level, Notation) { return on_off(has_power(s, PowerId::Fireball)); }, "green"},
    // A special peg kind is placed once its unlock is owned, one more per level of
    // its count upgrade.
    {"bomb",
     [](Stats& s, Level lv) {
         // Adds one however high the level, so owning bomb with bombCount at 3 gives 0 + 1 + 3 = 4
         // bombs.
         if (lv >= 1) s.bomb_count += 1;
     },
     [](const Stats& s, Level, Notation) { return on_off(s.bomb_count > 0); }},
    {"bombCount", [](Stats& s, Level lv) { s.bomb_count += lv; },
     [](const Stats& s, Level, Notation) { return counted(whole(s.bomb_count), "bomb"); }, "bomb"},
    {"bombRadius", [](Stats& s, Level lv) { s.bomb_radius += 15 * real(lv); },
     [](const Stats& s, Level, Notation) { return whole(s.bomb_radius) + " radius"; }},
    {"bolt",
     [](Stats& s, Level lv) {
         if (lv >= 1) s.bolt_count += 1;
     },
     [](const Stats& s, Level, Notation) { return on_off(s.bolt_count > 0); }},
    {"boltCount", [](Stats& s, Level lv) { s.bolt_count += lv; },
     [](const Stats& s, Level, Notation) { return counted(whole(s.bolt_count), "bolt"); }, "bolt"},
    {"boltChain", [](Stats& s, Level lv) { s.bolt_chain += lv; },
     [](const Stats& s, Level, Notation) { return whole(s.bolt_chain) + " chained"; }},
    {"magnet",
     [](Stats& s, Level lv) {
         if (lv >= 1) s.magnet_count += 1;
     },
     [](const Stats& s, Level, Notation) { return on_off(s.magnet_count > 0); }},
    {"magnetCount", [](Stats& s, Level lv) { s.magnet_count += lv; },
     [](const Stats& s, Level, Notation) { return counted(whole(s.magnet_count), "magnet"); }, "magnet"},
    {"magnetPull", [](Stats& s, Level lv) { s.magnet_pull += 200 * real(lv); },
     [](const Stats& s, Level, Notation) { return whole(s.magnet_pull) + " pull"; }},
    {"bumper",
     [](Stats& s, Level lv) {
         // Bumpers start as a pair, unlike the other special pegs: with bumperCount at 3 the board
         // asks for 2 + 3 = 5.
         if (lv >= 1) s.bumper_count += 2;
     },
     [](const Stats& s, Level, Notation) { return on_off(s.bumper_count > 0); }},
    {"bumperCount", [](Stats& s, Level lv) { s.bumper_count += lv; },
     [](const Stats& s, Level, Notation) { return counted(whole(s.bumper_count), "bumper"); }, "bumper"},
    {"bumperCharge", [](Stats& s, Level lv) { s.bumper_combo += lv; },
     [](const Stats& s, Level, Notation) { return "+" + whole(s.bumper_combo) + " combo"; }},
    {"portal", [](Stats& s, Level lv) { s.portal_unlocked = lv >= 1; },
     [](const Stats& s, Level, Notation) { return on_off(s.portal_unlocked); }},
    {"vanish",
     [](Stats& s, Level lv) {
         // The levels are cumulative: level 1 covers player balls, and level 2 adds minion balls
         // without dropping the first.
         s.vanish_player = lv >= 1;
         s.vanish_minion = lv >= 2;
     },
     [](const Stats& s, Level, Notation) {
         // Testing the player flag first is enough to tell the three states apart, since the
         // minion flag is not set without it.
         return std::string(!s.vanish_player ? "off" : s.vanish_minion ? "all balls" : "player balls");
     },
     {},
     true},
    {"reboundNet", [](Stats& s, Level lv) { s.rebound_chance = chance(REBOUND_PER_LEVEL * real(lv)); },
     [](const Stats&, Level lv, Notation) { return pct(REBOUND_PER_LEVEL * real(lv)) + " rebound"; }},
    {"lastCall", [](Stats& s, Level lv) { s.last_call_mult += lv; },
     [](const Stats& s, Level, Notation) {
         // The multiplier starts at 1, which means no bonus, so only the part above it is shown:
         // level 3 makes it 4 and the text reads "last hit +3×". The simulation likewise pays the
         // multiplier less one.
         const Level extra = s.last_call_mult - fresh().last_call_mult;
         return extra == 0 ? std::string("off") : "last hit +" + whole(extra) + "×";
     }},
    {"goldenBucket", [](Stats& s, Level lv) { s.bucket_bonus_mult += lv; },
     [](const Stats& s, Level, Notation) { return "×" + whole(s.bucket_bonus_mult) + " shot worth"; }},
    {"freshBoard", [](Stats& s, Level lv) { s.reset_interval = reset_interval(lv); },
     [](const Stats& s, Level, Notation) { return to_fixed(s.reset_interval, 1) + " s"; }},
    {"cleanSweep", [](Stats& s, Level lv) { s.sweep_mult += 0.5 * real(lv); },
     [](const Stats& s, Level, Notation) {
         // Comparing with exactly 0 works because level 0 adds exactly 0 to the default 0. Level 3
         // gives 1.5.
         return s.sweep_mult == 0 ? std::string("off") : to_fixed(s.sweep_mult, 1) + "× / deactivated peg";
     }},
    {"longShot", [](Stats& s, Level lv) { s.long_shot_mult += lv; },
     [](const Stats& s, Level, Notation) { return "×" + whole(s.long_shot_mult) + " long shot"; }},
    {"densePegs", [](Stats& s, Level lv) { s.peg_target += 5 * lv; },
     [](const Stats& s, Level, Notation) { return "+" + counted(whole(s.peg_target - fresh().peg_target), "peg"); }},
    {"lowGravity",
     [](Stats& s, Level lv) { s.gravity_scale -= 0.05 * real(lv); },
     [](const Stats& s, Level, Notation) { return pct(s.gravity_scale) + " gravity"; },
     {},
     true},
    {"bouncyWalls",
     [](Stats& s, Level lv) { s.wall_restitution += 0.05 * real(lv); },
     [](const Stats& s, Level, Notation) { return to_fixed(s.wall_restitution, 2) + " wall bounce"; },
     {},
     true},
    {"comboCarry", [](Stats& s, Level lv) { s.combo_carry += 0.1 * real(lv); },
     [](const Stats& s, Level, Notation) { return pct(s.combo_carry) + " carried"; }},
    {"fatPegs", [](Stats& s, Level lv) { s.peg_radius += 0.5 * real(lv); },
     [](const Stats& s, Level, Notation) { return to_fixed(s.peg_radius, 1) + " radius"; }},
    {"feverTime", [](Stats& s, Level lv) { s.fever_seconds += real(lv); },
     [](const Stats& s, Level, Notation) { return whole(s.fever_seconds) + " s fever"; }},
    {"splitCount", [](Stats& s, Level lv) { s.split_count += lv; },
     [](const Stats& s, Level, Notation) { return counted(whole(s.split_count), "ball"); }},
    {"spookyCount", [](Stats& s, Level lv) { s.spooky_count += lv; },
     [](const Stats& s, Level, Notation) { return counted(whole(s.spooky_count), "re-entry", "re-entries"); }},
    {"fireTime", [](Stats& s, Level lv) { s.fire_seconds += real(lv); },
     [](const Stats& s, Level, Notation) { return whole(s.fire_seconds) + " s fireball"; }},
    {"minionMulti",
     [](Stats& s, Level lv) { s.minion_balls += lv; },
     [](const Stats& s, Level, Notation) { return whole(s.minion_balls) + " per drop"; },
     {},
     true},
    {"minionAim", [](Stats& s, Level lv) { s.minion_aim_chance = chance(AIMED_PER_LEVEL * real(lv)); },
     [](const Stats&, Level lv, Notation) { return pct(AIMED_PER_LEVEL * real(lv)) + " aimed"; }},
    {"sturdy", [](Stats& s, Level lv) { s.peg_hp += lv; },
     [](const Stats& s, Level, Notation) { return whole(s.peg_hp) + " hp"; }},
    {"afterglow", [](Stats& s, Level lv) { s.afterglow_mult = afterglow_mult(lv); },
     [](const Stats& s, Level, Notation) {
         // Shares above the base are shown as they are: level 12 gives 1.4 and reads "140% of
         // base".
         return s.afterglow_mult == 0 ? std::string("0%") : pct(s.afterglow_mult) + " of base";
     }},
    {"fullClear", [](Stats& s, Level lv) { s.full_clear_mult += lv; },
     [](const Stats& s, Level, Notation) { return "×" + whole(s.full_clear_mult) + " board value"; }},
    {"revive", [](Stats& s, Level lv) { s.revive_chance = chance(0.03 * real(lv)); },
     [](const Stats& s, Level, Notation) { return pct(s.revive_chance) + " revive"; }},
    {"combo", [](Stats& s, Level lv) { s.combo_step += 0.01 * real(lv); },
     [](const Stats& s, Level, Notation) { return "+" + pct(s.combo_step) + " / combo"; }},
    {"bouncy", [](Stats& s, Level lv) { s.restitution += 0.02 * real(lv); },
     [](const Stats& s, Level, Notation) { return to_fixed(s.restitution, 2) + " bounce"; }},
    {"ballCap", [](Stats& s, Level lv) { s.max_concurrent_balls += lv; },
     [](const Stats& s, Level, Notation) { return counted(whole(s.max_concurrent_balls), "ball"); }},
    {"mirror",
     [](Stats& s, Level lv) { s.mirror = lv >= 1; },
     [](const Stats& s, Level, Notation) { return on_off(s.mirror); },
     {},
     true},
    {"multishot",
     [](Stats& s, Level lv) { s.balls_per_shot += lv; },
     [](const Stats& s, Level, Notation) { return whole(s.balls_per_shot) + " per shot"; },
     {},
     true},
    {"aim", [](Stats& s, Level lv) { s.aim_length *= std::pow(1.3, real(lv)); },
     [](const Stats& s, Level, Notation) { return to_fixed(s.aim_length, 2) + " s preview"; }},
    {"bucketWidth", [](Stats& s, Level lv) { s.bucket_width *= std::pow(1.15, real(lv)); },
     [](const Stats& s, Level, Notation) { return whole(std::floor(s.bucket_width + 0.5)) + " wide"; }},
    {"refire", [](Stats& s, Level lv) { s.refires += lv; },
     [](const Stats& s, Level, Notation) {
         // No refires reads as "off" instead of a count of zero.
         return s.refires == 0 ? std::string("off") : counted(whole(s.refires), "refire");
     }},
    {"minion", [](Stats& s, Level lv) { s.minion_count += lv; },
     [](const Stats& s, Level, Notation) { return counted(whole(s.minion_count), "minion"); }},
    {"minionSpeed",
     [](Stats& s, Level lv) { s.minion_interval = std::max(1.5, s.minion_interval * std::pow(0.94, real(lv))); },
     [](const Stats& s, Level, Notation) { return to_fixed(s.minion_interval, 1) + " s"; }},
};

// These rows carry no shop text, prerequisite or toggle. They run after the coin rules on the same
// record, so gExtraBall adds to the ball limit that ballCap has already raised.
const UpgradeRule GEM_RULES[] = {
    {"gOrangeMemory", [](Stats& s, Level lv) { s.orange_memory = chance(0.2 * real(lv)); }},
    {"gBallSize", [](Stats& s, Level lv) { s.ball_radius += lv; }},
    {"gExtraBall", [](Stats& s, Level lv) { s.max_concurrent_balls += lv; }},
    {"gMult", [](Stats& s, Level lv) { s.global_mult *= std::pow(1.3, real(lv)); }},
    {"gSpeed",
     [](Stats& s, Level lv) {
         // The speeds step instead of growing with the level: level 0 keeps the default 1, level 1
         // allows 2, and level 2 or more allows 4.
         if (lv >= 1) s.max_speed = lv >= 2 ? 4 : 2;
     }},
    {"gOffline", [](Stats& s, Level lv) { s.offline_rate += 0.1 * real(lv); }},
    // Whole hours in seconds, so the sum is exact at every level.
    {"gOfflineCap", [](Stats& s, Level lv) { s.offline_cap_seconds += 4 * 3600 * real(lv); }},
};

}  // namespace

// The view points into a static table, so callers may keep it, and pointers to its rows, for the
// life of the program.
std::span<const UpgradeRule> coin_rules() { return COIN_RULES; }

std::span<const UpgradeRule> gem_rules() { return GEM_RULES; }

// Gives the row's position in COIN_RULES, which callers use both for the table and for lists kept
// in the same order. Gem ids are not found here.
std::optional<std::size_t> coin_rule_index(std::string_view id) {
    // Built once, on the first call, and only read afterwards. The keys are views of the ids in
    // the table, not copies, which is sound because the table outlives the map.
    static const auto INDEX = [] {
        std::unordered_map<std::string_view, std::size_t> index;
        // If two rows shared an id, emplace would keep the first and the later row could not be
        // found by id, so ids must be unique.
        for (std::size_t i = 0; i < std::size(COIN_RULES); ++i) index.emplace(COIN_RULES[i].id, i);
        return index;
    }();
    const auto it = INDEX.find(id);
    if (it == INDEX.end()) return std::nullopt;
    return it->second;
}

// Null when no coin row has the id, which callers must check. Otherwise the pointer stays valid,
// as the table never moves.
const UpgradeRule* find_coin_rule(std::string_view id) {
    const auto index = coin_rule_index(id);
    return index ? &COIN_RULES[*index] : nullptr;
}

// Describes one upgrade on its own, starting from a default record: other owned upgrades are left
// out, so the text for ballCap does not count balls added by gExtraBall. An id outside the coin
// table gives an empty text.
std::string effect_text(std::string_view id, double level, Notation notation) {
    const UpgradeRule* rule = find_coin_rule(id);
    if (!rule) return {};
    // The text shows the upgrade as it acts once what it needs is owned.
    Stats stats;
    // One level of the prerequisite is assumed, whatever the player owns, so bumperCount at level
    // 1 shows 2 + 1 = 3 bumpers and not 1. Only the direct prerequisite is applied, which suffices
    // while no prerequisite row needs another. A rule without one finds no row here and skips this
    // step.
    if (const UpgradeRule* needed = find_coin_rule(rule->needs)) needed->apply(stats, 1);
    // Converted the same way as the stored levels in compute_stats, so shop and simulation agree
    // on what a stored level counts for.
    const Level lv = whole_level(level);
    rule->apply(stats, lv);
    // Must come after the effect, since most texts read the changed record. The level is passed as
    // well for reboundNet and minionAim, whose texts go past the cap on the stored chance.
    return rule->text(stats, lv, notation);
}

}  // namespace Economy
