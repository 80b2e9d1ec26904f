/*
 * Splits the definitions in one pass by asking each for a price that can be paid now. Those with a
 * price are set aside with their index and sorted by it; the others go straight to the rest, which
 * therefore needs no sorting. The state is only read, so the result holds until coins, gems,
 * levels or the buy amount change.
 */
#include "ui/shop_order.h"

#include <algorithm>
#include <optional>

#include "game/game_bridge.h"

namespace GB = GameBridge;

namespace {

// The price of the next level when it can be bought now; none otherwise.
std::optional<double> affordable_cost(const RowDef& def, const GameState& state, RowKind kind) {
    if (kind == RowKind::gem) {
        if (!def.gem) return std::nullopt;
        const std::int64_t lv = GB::prestige_level(state, def.gem->id);
        // A level equal to the maximum already counts as full: 5 of 5 gives no price.
        if (!(static_cast<double>(lv) < GB::def_max_level(*def.gem)) || !GB::gem_unlocked(*def.gem, state)) {
            return std::nullopt;
        }
        const double cost = GB::prestige_cost(*def.gem, lv);
        return state.wallet.gems >= cost ? std::optional(cost) : std::nullopt;
    }
    if (!def.coin) return std::nullopt;
    const double lv = static_cast<double>(GB::level(state, def.coin->id));
    if (GB::is_capped(*def.coin, state, lv) || !GB::is_visible(*def.coin, state)) return std::nullopt;
    // What a press buys with the chosen amount: one level unless the player chose more.
    const Economy::BulkPrice bulk = GB::bulk_price(state, def.coin->id, state.settings.buy_amount);
    return bulk.affordable ? std::optional(bulk.price) : std::nullopt;
}

}  // namespace

RowOrder order_rows(const std::vector<RowDef>& defs, const GameState& state, RowKind kind) {
    struct Priced {
        double cost;
        std::size_t index;
    };
    std::vector<Priced> buyable;
    RowOrder out;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        if (const auto cost = affordable_cost(defs[i], state, kind)) {
            buyable.push_back({*cost, i});
        } else {
            out.rest.push_back(defs[i].id());
        }
    }
    // Stable, so equal prices stay in page order: costs 50, 20, 20 at indices 0, 1, 2 come out as
    // 1, 2, 0.
    std::stable_sort(buyable.begin(), buyable.end(), [](const Priced& a, const Priced& b) { return a.cost < b.cost; });
    for (const Priced& p : buyable) out.affordable.push_back(defs[p.index].id());
    return out;
}
