#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/json_text.h"
#include "game/save.h"
#include "game/stats.h"

namespace {

using Json = nlohmann::ordered_json;

Json fixture(const char* name) {
    std::ifstream in(std::string(PEGFALL_TEST_FIXTURES) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

Json member_or(const Json& c, const char* key, Json fallback) {
    const auto it = c.find(key);
    return it == c.end() ? fallback : *it;
}

// Level sets as `pegfall-tool stats` takes them (fresh, every upgrade at 1, 5 and
// its limit, mixes with toggles, bad and absurd levels), each with the keys its
// record holds apart from a fresh game's. Every key must come out as recorded, to
// the last bit.
TEST(StatsGolden, EveryRecordedLevelSetGivesTheRecordedStats) {
    const Json cases = fixture("stats_golden.json");
    ASSERT_TRUE(cases.is_array() && !cases.empty());
    const Json fresh = member_or(cases[0], "stats", nullptr);
    ASSERT_TRUE(fresh.is_object());
    for (const Json& c : cases) {
        Json expected = fresh;
        const Json changes = member_or(c, "changes", Json::object());
        for (const auto& [key, value] : changes.items()) {
            ASSERT_TRUE(expected.contains(key)) << key;
            expected[key] = value;
        }
        // The levels read as pegfall-tool reads LEVELS.
        const Json levels = {{"upgrades", member_or(c, "upgrades", Json::object())},
                             {"prestigeUpgrades", member_or(c, "prestigeUpgrades", Json::object())},
                             {"equippedPower", member_or(c, "equippedPower", nullptr)},
                             {"toggles", member_or(c, "toggles", Json::object())}};
        const std::optional<GameState> read = Save::read_stat_levels(JsonText::dump(levels));
        ASSERT_TRUE(read) << c["name"];
        const Stats stats = Economy::compute_stats(read->upgrades, read->prestige_upgrades, read->equipped_power,
                                                   read->settings.toggles);
        const Json got = Economy::stats_to_json(stats);
        ASSERT_EQ(got.size(), expected.size());
        for (const auto& [key, value] : expected.items()) {
            const auto it = got.find(key);
            ASSERT_NE(it, got.end()) << key;
            EXPECT_EQ(JsonText::dump(*it), JsonText::dump(value)) << c["name"] << ": " << key;
        }
    }
}

}  // namespace
