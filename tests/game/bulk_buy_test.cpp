/*
 * Checks the price and the purchase of several upgrade levels at once against the same levels
 * taken one by one. The single-level functions next_cost and buy serve as the yardstick, so the
 * expected sums are computed, beside a few fixed numbers that pin the prices themselves. A test
 * sets up a state, asks bulk_price for a plan and, where it buys, holds the result of buy_bulk to
 * that plan. The upgrades come from a small catalogue written for these cases.
 */
#include "game/bulk_buy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/economy.h"
#include "game/save.h"
#include "tests/scoped_catalogs.h"

namespace {

// The entries differ in what stops a purchase: "grow" ends at level 50, "capped" at 5 plus 2 per
// reshape and never above 20, "flat" has no maxLevel at all, and "hidden" waits for level 3 of
// "grow".
constexpr const char* UPGRADES = R"({"upgrades":[
 {"id":"grow","name":"Grow","desc":"","baseCost":10,"growth":1.15,"maxLevel":50,"category":"board","tab":"upgrades"},
 {"id":"capped","name":"Capped","desc":"","baseCost":100,"growth":2,"maxLevel":20,"cap":{"base":5,"perPrestige":2},"category":"board","tab":"upgrades"},
 {"id":"flat","name":"Flat","desc":"","baseCost":1,"growth":1,"category":"board","tab":"upgrades"},
 {"id":"hidden","name":"Hidden","desc":"","baseCost":1,"growth":2,"requires":{"id":"grow","level":3},"category":"board","tab":"upgrades"}]})";

class BulkBuyTest : public ::testing::Test {
protected:
    ScopedCatalogs _catalogs{Economy::parse_catalog(UPGRADES, "bulk test upgrades")};
};

GameState state_at(const std::string& id, double level, double prestiges, double cheaper) {
    GameState state = Save::default_state(0, 1);
    // A level of 0 is not stored, so the upgrade has no entry at all, as before its first
    // purchase.
    if (level > 0) state.upgrades.set(id, level);
    state.prestiges = prestiges;
    if (cheaper > 0) state.prestige_upgrades.set("gCheaper", cheaper);
    return state;
}

// The single prices of the next `levels` levels, summed in buying order, as the
// shop shows them level after level.
double single_prices(GameState state, const std::string& id, std::int64_t levels) {
    // The state is a copy, so the levels raised here never reach the caller. Each price depends on
    // the level before it, so the level must go up after every addition.
    double sum = 0;
    for (std::int64_t i = 0; i < levels; ++i) {
        sum += Economy::next_cost(state, id);
        state.upgrades.set(id, static_cast<double>(state.upgrades.level(id) + 1));
    }
    return sum;
}

TEST_F(BulkBuyTest, PricesSumTheSingleLevelsWithinTheLimitAndTheCoins) {
    struct Case {
        const char* name;
        const char* id;
        double level;
        double prestiges;
        double cheaper;         // gem levels of the discount
        std::int64_t paid_for;  // the coins held are the single prices of this many levels
        double extra;           // ... plus this
        BuyAmount amount;
        std::int64_t levels;
        bool affordable;
    };
    // Two rows show the moving cap: "capped" at level 3 has 5 - 3 = 2 levels left without a
    // reshape and 7 - 3 = 4 after one. "grow" at level 46 likewise has 50 - 46 = 4 left, so a
    // press for ten takes four.
    const Case cases[] = {
        {"one level, as the shop always sold", "grow", 0, 0, 0, 1, 0, BuyAmount::one, 1, true},
        {"one level a coin short", "grow", 0, 0, 0, 1, -1, BuyAmount::one, 1, false},
        {"ten with exact coins", "grow", 0, 0, 0, 10, 0, BuyAmount::ten, 10, true},
        {"ten a coin short buys none but shows all ten", "grow", 0, 0, 0, 10, -1, BuyAmount::ten, 10, false},
        {"ten with the discount", "grow", 4, 0, 2, 10, 0, BuyAmount::ten, 10, true},
        {"ten near the reshape cap takes what is left", "capped", 3, 0, 0, 2, 0, BuyAmount::ten, 2, true},
        {"ten after a reshape raised the cap", "capped", 3, 1, 0, 4, 0, BuyAmount::ten, 4, true},
        {"ten near the end of the level limit", "grow", 46, 0, 0, 4, 1e6, BuyAmount::ten, 4, true},
        {"max with exact coins", "grow", 0, 0, 0, 3, 0, BuyAmount::max, 3, true},
        {"max a coin short of the third level", "grow", 0, 0, 0, 3, -1, BuyAmount::max, 2, true},
        {"max with the discount and exact coins", "grow", 2, 0, 2, 4, 0, BuyAmount::max, 4, true},
        {"max with nothing affordable shows one level", "grow", 5, 0, 0, 1, -1, BuyAmount::max, 1, false},
        {"max stops at the reshape cap", "capped", 0, 0, 0, 5, 1e12, BuyAmount::max, 5, true},
        {"max of an unlimited upgrade stops at the press limit", "flat", 0, 0, 0, 0, 1e9, BuyAmount::max,
         Economy::MAX_BULK_LEVELS, true},
        {"an upgrade not yet shown is never affordable", "hidden", 0, 0, 0, 1, 100, BuyAmount::ten, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = state_at(c.id, c.level, c.prestiges, c.cheaper);
        // With extra at 0 the coins match the price exactly, and with -1 they fall one short,
        // which tests both sides of the affordability limit.
        state.wallet.coins = single_prices(state, c.id, c.paid_for) + c.extra;
        const Economy::BulkPrice bulk = Economy::bulk_price(state, c.id, c.amount);
        EXPECT_EQ(bulk.levels, c.levels);
        EXPECT_EQ(bulk.affordable, c.affordable);
        // Bit for bit the sum of the single prices.
        EXPECT_EQ(bulk.price, single_prices(state, c.id, c.levels));
    }
}

TEST_F(BulkBuyTest, PricesOfKnownLevels) {
    // ceil(10 · 1.15^k) for k = 0 … 9: 10 12 14 16 18 21 24 27 31 36.
    GameState state = state_at("grow", 0, 0, 0);
    EXPECT_EQ(Economy::bulk_price(state, "grow", BuyAmount::ten).price, 209);
    // Two levels of the discount: ceil(10 · 0.9025) + ceil(11.5 · 0.9025).
    state.prestige_upgrades.set("gCheaper", 2);
    // The discounted prices are ceil(9.025) = 10 and ceil(10.37875) = 11, together 21. The third
    // level would cost 12 more, so max ends at two levels with an empty wallet.
    state.wallet.coins = 21;
    const Economy::BulkPrice max = Economy::bulk_price(state, "grow", BuyAmount::max);
    EXPECT_EQ(max.levels, 2);
    EXPECT_EQ(max.price, 21);
}

TEST_F(BulkBuyTest, NothingToBuyAtTheLimitOrForAnUnknownUpgrade) {
    for (const BuyAmount amount : {BuyAmount::one, BuyAmount::ten, BuyAmount::max}) {
        // Level 5 is the whole cap without a reshape, so even 1e12 coins buy nothing. An unknown
        // id must give the same answer: no levels and an infinite price.
        GameState capped = state_at("capped", 5, 0, 0);
        capped.wallet.coins = 1e12;
        for (const char* id : {"capped", "nothing"}) {
            SCOPED_TRACE(id);
            const Economy::BulkPrice bulk = Economy::bulk_price(capped, id, amount);
            EXPECT_EQ(bulk.levels, 0);
            EXPECT_FALSE(bulk.affordable);
            EXPECT_TRUE(std::isinf(bulk.price));
            // The whole state is compared, so a refused purchase may not leave a trace in any
            // compared field.
            const GameState before = capped;
            EXPECT_EQ(Economy::buy_bulk(capped, id, amount), 0);
            EXPECT_EQ(capped, before);
        }
    }
}

TEST_F(BulkBuyTest, BuyingSeveralLevelsLeavesTheStateThatSingleBuysLeave) {
    struct Case {
        const char* id;
        double level;
        double prestiges;
        double cheaper;
        double coins;
        BuyAmount amount;
    };
    // 350 coins for "capped" pay 100 + 200 and leave 50, too little for the third level at 400.
    // With 208 coins the ten levels of "grow" at 209 are refused as a whole, and both states stay
    // as they were.
    const Case cases[] = {
        {"grow", 0, 0, 0, 209, BuyAmount::ten},   {"grow", 7, 0, 1, 1234.5, BuyAmount::max},
        {"capped", 2, 1, 3, 1e9, BuyAmount::ten}, {"capped", 0, 0, 0, 350, BuyAmount::max},
        {"grow", 0, 0, 0, 208, BuyAmount::ten},   {"flat", 0, 0, 0, 10.5, BuyAmount::max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::string(name_of(c.amount)));
        GameState bulk = state_at(c.id, c.level, c.prestiges, c.cheaper);
        bulk.wallet.coins = c.coins;
        GameState single = bulk;
        const Economy::BulkPrice plan = Economy::bulk_price(bulk, c.id, c.amount);
        int calls = 0;
        // The callback has to run once for each level bought, and not at all when the purchase is
        // refused.
        const std::int64_t bought = Economy::buy_bulk(bulk, c.id, c.amount, [&] { ++calls; });
        EXPECT_EQ(bought, plan.affordable ? plan.levels : 0);
        EXPECT_EQ(calls, bought);
        for (std::int64_t i = 0; i < bought; ++i) ASSERT_TRUE(Economy::buy(single, c.id));
        EXPECT_EQ(bulk, single);
        // What the shop showed is what left the wallet.
        if (bought > 0) {
            // The prices are whole numbers and the coins whole or half, so this subtraction is
            // exact and can be compared without a tolerance.
            EXPECT_EQ(c.coins - bulk.wallet.coins, plan.price);
        }
    }
}

}  // namespace
