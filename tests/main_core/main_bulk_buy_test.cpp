// A press that buys several levels is that many purchases: the state, the stats,
// the simulation and the announcements come out as from single presses, and the
// buy sound plays once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes.h"

namespace {

struct Played {
    GameState state;
    std::vector<double> minion_xs;
    std::vector<std::string> reactions;
};

Played play(BuyAmount amount, int single_presses) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved.wallet.coins = 1e9;
    g.start_with(saved);
    g.feedback.log.clear();
    if (single_presses > 0) {
        for (int i = 0; i < single_presses; ++i) g.main.buy("minion");
    } else {
        g.main.set_buy_amount(amount);
        g.main.buy_bulk("minion");
        g.main.set_buy_amount(BuyAmount::one);
    }
    Played out{g.state(), {}, g.feedback.log.lines};
    for (const Minion& m : g.main.get_sim().minions) out.minion_xs.push_back(m.x);
    EXPECT_EQ(g.main.get_stats().minion_count, static_cast<std::int64_t>(out.minion_xs.size()));
    return out;
}

TEST(MainBulkBuy, TenLevelsStopAtTheCapAndActAsSinglePurchases) {
    // Minions are capped at 5 before the first reshape: ×10 buys five.
    const Played bulk = play(BuyAmount::ten, 0);
    const Played singles = play(BuyAmount::one, 5);
    EXPECT_EQ(bulk.state.upgrades.level("minion"), 5);
    EXPECT_EQ(bulk.state, singles.state);
    EXPECT_EQ(bulk.minion_xs, singles.minion_xs);
    // Every level is bought and announced; only the first purchase is heard.
    std::vector<std::string> expected = singles.reactions;
    bool first = true;
    for (std::string& line : expected) {
        if (line != "bought") continue;
        if (!first) line += " unheard";
        first = false;
    }
    EXPECT_EQ(bulk.reactions, expected);
    std::size_t bought = 0;
    for (const std::string& line : bulk.reactions) bought += line.rfind("bought", 0) == 0;
    EXPECT_EQ(bought, 5u);
}

TEST(MainBulkBuy, TheAmountIsASettingAndOneLevelIsTheDefault) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved.wallet.coins = 1e9;
    g.start_with(saved);
    EXPECT_EQ(g.state().settings.buy_amount, BuyAmount::one);
    g.main.buy_bulk("pegValue");
    EXPECT_EQ(g.state().upgrades.level("pegValue"), 1);
    const int refreshes = g.panel.refreshes;
    g.main.set_buy_amount(BuyAmount::max);
    EXPECT_EQ(g.panel.refreshes, refreshes + 1);
    g.main.buy_bulk("pegValue");
    // Peg Value is capped at 6 before the first reshape.
    EXPECT_EQ(g.state().upgrades.level("pegValue"), 6);
}

}  // namespace
