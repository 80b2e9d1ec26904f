// The short effect text the shop shows beside each coin upgrade.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "game/catalog_reader.h"
#include "game/economy.h"
#include "game/numbers.h"

namespace Economy {

namespace {

using Numbers::counted;
using Numbers::format_number;
using Numbers::to_fixed;

// A whole count written as a decimal integer. Counts are worked out in doubles so
// that no level, however absurd, can overflow them.
std::string whole(double v) {
    // The largest double has 309 digits before the point, so a sign and the terminator fit as
    // well.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", v + 0.0);  // + 0.0 turns -0 into 0
    return buf;
}

// Takes a fraction and rounds halves up before printing, because %.0f alone rounds them to even:
// 0.125 becomes 13%, where printing 12.5 directly would give 12.
std::string pct(double x) { return whole(std::floor(100 * x + 0.5)) + "%"; }

std::string on_off(std::int64_t lv) { return lv >= 1 ? "unlocked" : "locked"; }

using EffectText = std::string (*)(std::int64_t lv, double l);

// Each text by upgrade id; `lv` is the whole level and `l` the same as a double.
const std::unordered_map<std::string_view, EffectText>& effect_texts() {
    // Built on the first call and kept from then on. The string_view keys point at literals, which
    // live as long as the program, and the lambdas capture nothing, which is what lets them
    // convert to plain function pointers.
    static const std::unordered_map<std::string_view, EffectText> TEXTS = {
        {"pegValue",
         [](std::int64_t, double l) {
             // One decimal is kept below 100, so early levels stay distinct: level 5 is 7.59 and
             // shows 7.6. Level 11 (86.5) is the last shown this way; level 12 (129.7) goes
             // through format_number.
             const double v = std::pow(1.5, l);
             return (v < 100 ? to_fixed(v, 1) : format_number(v)) + " / peg";
         }},
        {"orangeCount", [](std::int64_t, double l) { return whole(4 + l) + " orange"; }},
        {"orangeBoost",
         [](std::int64_t, double l) { return "×" + to_fixed(1.2 + 0.04 * l, 2) + " per orange"; }},
        {"sturdy", [](std::int64_t, double l) { return whole(1 + l) + " hp"; }},
        {"revive", [](std::int64_t, double l) { return pct(std::min(1.0, 0.03 * l)) + " revive"; }},
        {"densePegs", [](std::int64_t, double l) { return "+" + counted(whole(5 * l), "peg"); }},
        {"fatPegs", [](std::int64_t, double l) { return to_fixed(10 + 0.5 * l, 1) + " radius"; }},
        {"freshBoard",
         [](std::int64_t lv, double) { return to_fixed(reset_interval(lv), 1) + " s"; }},
        {"cleanSweep",
         [](std::int64_t lv, double l) {
             // Level 0 means the effect is absent, which "off" says more plainly than a multiplier
             // of 0.0; level 3 shows 1.5×.
             return lv == 0 ? std::string("off") : to_fixed(0.5 * l, 1) + "× / deactivated peg";
         }},
        {"afterglow",
         [](std::int64_t lv, double) {
             // Level 0 is answered without afterglow_mult and drops the "of base" ending. From
             // level 1 its result is read as a fraction, so 0.25 would show as 25%.
             return lv == 0 ? std::string("0%") : pct(afterglow_mult(lv)) + " of base";
         }},
        {"fullClear", [](std::int64_t, double l) { return "×" + whole(5 + l) + " board value"; }},
        {"lastCall",
         [](std::int64_t lv, double l) {
             return lv == 0 ? std::string("off") : "last hit +" + whole(l) + "×";
         }},
        {"combo", [](std::int64_t, double l) { return "+" + whole(1 + l) + "% / combo"; }},
        {"bouncy", [](std::int64_t, double l) { return to_fixed(0.78 + 0.02 * l, 2) + " bounce"; }},
        {"ballCap", [](std::int64_t, double l) { return counted(whole(1 + l), "ball"); }},
        {"multishot", [](std::int64_t, double l) { return whole(1 + l) + " per shot"; }},
        {"lowGravity",
         [](std::int64_t, double l) {
             // Linear in the level, 5 points off each time: level 4 shows 80% and level 20 reaches
             // 0%.
             return whole(std::floor(100 * (1 - 0.05 * l) + 0.5)) + "% gravity";
         }},
        {"bouncyWalls",
         [](std::int64_t, double l) { return to_fixed(0.6 + 0.05 * l, 2) + " wall bounce"; }},
        {"comboCarry", [](std::int64_t, double l) { return whole(10 * l) + "% carried"; }},
        {"longShot", [](std::int64_t, double l) { return "×" + whole(1 + l) + " long shot"; }},
        {"aim",
         [](std::int64_t, double l) { return to_fixed(0.6 * std::pow(1.3, l), 2) + " s preview"; }},
        {"bucketWidth",
         [](std::int64_t, double l) {
             // The width grows by 15% per level, compounding from 110, and is rounded only for
             // display. Level 1 shows 126, not 127: the double nearest 1.15 lies slightly below
             // it, so the product falls just short of 126.5. Level 2 is 145.475 and shows 145.
             return whole(std::floor(110 * std::pow(1.15, l) + 0.5)) + " wide";
         }},
        {"refire",
         [](std::int64_t lv, double l) {
             return lv == 0 ? std::string("off") : counted(whole(l), "refire");
         }},
        {"goldenBucket", [](std::int64_t, double l) { return "×" + whole(1 + l) + " shot worth"; }},
        {"reboundNet", [](std::int64_t, double l) { return pct(0.05 * l) + " rebound"; }},
        {"minion", [](std::int64_t, double l) { return counted(whole(l), "minion"); }},
        {"minionSpeed",
         [](std::int64_t, double l) {
             // The interval shrinks by 6% per level from 12 s and is held at 1.5 s: level 1 gives
             // 11.28, shown as 11.3, and from level 34 on the floor decides.
             return to_fixed(std::max(1.5, 12 * std::pow(0.94, l)), 1) + " s";
         }},
        {"minionMulti", [](std::int64_t, double l) { return whole(1 + l) + " per drop"; }},
        {"minionAim", [](std::int64_t, double l) { return whole(25 * l) + "% aimed"; }},
        {"feverTime", [](std::int64_t, double l) { return whole(5 + l) + " s fever"; }},
        {"splitCount", [](std::int64_t, double l) { return counted(whole(3 + l), "ball"); }},
        {"spookyCount",
         [](std::int64_t, double l) { return counted(whole(1 + l), "re-entry", "re-entries"); }},
        {"fireTime", [](std::int64_t, double l) { return whole(2 + l) + " s fireball"; }},
        {"luckyRange", [](std::int64_t, double l) { return "10–" + whole(50 + 10 * l) + "×"; }},
        {"bombCount", [](std::int64_t, double l) { return counted(whole(1 + l), "bomb"); }},
        {"bombRadius", [](std::int64_t, double l) { return whole(70 + 15 * l) + " radius"; }},
        {"boltCount", [](std::int64_t, double l) { return counted(whole(1 + l), "bolt"); }},
        {"boltChain", [](std::int64_t, double l) { return whole(3 + l) + " chained"; }},
        {"magnetCount", [](std::int64_t, double l) { return counted(whole(1 + l), "magnet"); }},
        {"magnetPull", [](std::int64_t, double l) { return whole(600 + 200 * l) + " pull"; }},
        {"bumperCount", [](std::int64_t, double l) { return counted(whole(2 + l), "bumper"); }},
        {"bumperCharge", [](std::int64_t, double l) { return "+" + whole(3 + l) + " combo"; }},
        {"vanish",
         [](std::int64_t lv, double) {
             // Levels are stages here, not amounts, so anything above 2 reads the same as 2.
             return std::string(lv <= 0 ? "off" : lv == 1 ? "player balls" : "all balls");
         }},
        {"mirror", [](std::int64_t lv, double) { return on_off(lv); }},
        {"purple", [](std::int64_t lv, double) { return on_off(lv); }},
        {"green", [](std::int64_t lv, double) { return on_off(lv); }},
        {"powerSplit", [](std::int64_t lv, double) { return on_off(lv); }},
        {"powerSpooky", [](std::int64_t lv, double) { return on_off(lv); }},
        {"powerFire", [](std::int64_t lv, double) { return on_off(lv); }},
        {"bomb", [](std::int64_t lv, double) { return on_off(lv); }},
        {"bolt", [](std::int64_t lv, double) { return on_off(lv); }},
        {"magnet", [](std::int64_t lv, double) { return on_off(lv); }},
        {"bumper", [](std::int64_t lv, double) { return on_off(lv); }},
        {"portal", [](std::int64_t lv, double) { return on_off(lv); }},
    };
    return TEXTS;
}

}  // namespace

// Looks the rule up by id and runs it on the whole level. An unknown id must return before the
// call, as there is no function to run.
std::string effect_text(std::string_view id, double level) {
    const auto& texts = effect_texts();
    const auto it = texts.find(id);
    if (it == texts.end()) return {};
    // Cutting to a whole level first and converting back keeps both arguments in step: 2.9 is
    // shown as level 2, NaN as level 0. Negative levels are not raised to 0 here.
    const std::int64_t lv = CatalogReader::whole_part(level);
    return it->second(lv, static_cast<double>(lv));
}

}  // namespace Economy
