// Which rows of a shop page the player can buy right now, cheapest first: the
// "Affordable now" section gathers them and the rest stay in their groups.
#pragma once

#include <string>
#include <vector>

#include "game/economy.h"
#include "game/game_state.h"
#include "game/prestige.h"

// One upgrade of a page: a coin upgrade or a gem upgrade.
struct RowDef {
    const UpgradeDef* coin = nullptr;
    const PrestigeUpgradeDef* gem = nullptr;
    const std::string& id() const { return coin ? coin->id : gem->id; }
};

// Which level table, price and currency a row uses.
enum class RowKind { coin, gem };

struct RowOrder {
    std::vector<std::string> affordable;  // cheapest first; equal prices keep their order
    std::vector<std::string> rest;        // in the given order
};

// Judges gem rows by gems and the reshape gate, coin rows by coins (for the levels
// the buy amount setting names), visibility and the level cap; a definition of the
// other kind is never affordable.
RowOrder order_rows(const std::vector<RowDef>& defs, const GameState& state, RowKind kind);
