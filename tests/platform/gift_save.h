// A new player's save with a gift of twice Combo's first price, last seen now: ten
// shots on a fresh board earn some 20 to 80 coins, and with the gift they pay for
// the cheapest levels. `extra` adds or replaces fields.
#pragma once

#include <chrono>
#include <nlohmann/json.hpp>

#include "game/game_bridge.h"

inline nlohmann::json gift_save(const nlohmann::json& extra = nlohmann::json::object()) {
    using namespace std::chrono;
    const double gift = 2 * GameBridge::next_cost(Save::default_state(), "combo");
    const double now_ms = double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    nlohmann::json save{
        {"version", 1}, {"coins", gift}, {"lifetimeCoins", gift}, {"runCoins", gift}, {"lastSeen", now_ms}};
    save.update(extra);
    return save;
}
