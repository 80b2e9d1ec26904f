/*
 * Prices a press by walking a copy of the coin balance through the levels, then carries it out
 * with buy, which tests every level afresh. The pricing changes no state, so the shop can show a
 * plan without buying it.
 */
#include "game/bulk_buy.h"

#include <cmath>
#include <limits>

#include "game/catalog_reader.h"
#include "game/economy.h"

namespace Economy {

namespace {

std::int64_t wanted_levels(BuyAmount amount) {
    switch (amount) {
        case BuyAmount::one:
            return 1;
        case BuyAmount::ten:
            return 10;
        case BuyAmount::max:
            break;
    }
    return MAX_BULK_LEVELS;
}

}  // namespace

BulkPrice bulk_price(const GameState& state, std::string_view id, BuyAmount amount) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    const UpgradeDef* def = find_upgrade(id);
    const std::int64_t level = state.upgrades.level(id);
    const double limit = def ? max_level_at(*def, reshapes(state)) : 0;
    // The negated test also turns away a limit that is NaN.
    if (!def || !(static_cast<double>(level) < limit)) return {0, INF, false};
    // Buying a level of an upgrade never changes its visibility or its discount, so
    // the first level's answers hold for every later one.
    const bool visible = is_upgrade_visible(*def, state.upgrades, reshapes(state));
    const double discount = discount_mult(state.prestige_upgrades);
    const std::int64_t wanted = wanted_levels(amount);
    BulkPrice out{0, 0, visible};
    double coins = state.wallet.coins;
    for (std::int64_t lv = level; out.levels < wanted && static_cast<double>(lv) < limit; ++lv) {
        const double cost = upgrade_cost(*def, lv, discount);
        const bool can_pay = CatalogReader::payable(cost) && coins >= cost;
        // Stopping before the sum keeps the plan affordable: with 25 coins and prices 10, 12 and
        // 15, Max takes two levels for 22.
        if (amount == BuyAmount::max && !can_pay && out.levels > 0) break;
        out.affordable = out.affordable && can_pay;
        out.price += cost;
        ++out.levels;
        // Reached only when the very first level is too dear; it stays counted so that its price
        // can be shown.
        if (amount == BuyAmount::max && !can_pay) break;
        coins -= cost;
    }
    return out;
}

std::int64_t buy_bulk(GameState& state, std::string_view id, BuyAmount amount, const std::function<void()>& each) {
    const BulkPrice plan = bulk_price(state, id, amount);
    if (!plan.affordable) return 0;
    std::int64_t bought = 0;
    // `each` may change the state, so buy can refuse a level the plan had counted; the loop then
    // ends early.
    while (bought < plan.levels && buy(state, id)) {
        ++bought;
        if (each) each();
    }
    return bought;
}

}  // namespace Economy
