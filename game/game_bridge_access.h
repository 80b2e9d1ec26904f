// Key access with two forms: callers name keys in snake_case ("run_coins",
// "pegs_hit") and reach the camelCase keys the state stores ("runCoins",
// "pegsHit"), while keys already stored in snake_case are found as they are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/sim_event.h"

namespace GameBridge {

using Json = nlohmann::ordered_json;

// "gems_earned_this_run" → "gemsEarnedThisRun"; a camelCase key maps to itself.
std::string camel_case(std::string_view key);
// A lower camel case name in snake_case: "pegHit" → "peg_hit", "pegsVanish" →
// "pegs_vanish"; the form the controller compares event types in.
std::string snake_case(std::string_view name);
// The snake_case form of an event's type name ("peg_hit").
std::string event_type(const SimEvent& e);

// The value under key, else under its camelCase form; null when `d` is not a map
// or holds neither. A stored null counts as present.
const Json* lookup(const Json& d, std::string_view key);
Json* lookup(Json& d, std::string_view key);

// lookup's value, or the fallback.
Json g(const Json& d, std::string_view key, const Json& fallback = nullptr);
// As a real, a whole number (truncated toward zero) or a truth value (a number is
// true when not 0); missing, null or of another kind gives the fallback.
double gf(const Json& d, std::string_view key, double fallback = 0);
std::int64_t gi(const Json& d, std::string_view key, std::int64_t fallback = 0);
bool gb(const Json& d, std::string_view key, bool fallback = false);

// Sets the key where either form is stored, else adds it under `key` as written.
// Does nothing when `d` is not a map.
void s(Json& d, std::string_view key, Json v);
// s(d, key, gf(d, key) + n): the stored value becomes a real.
void add(Json& d, std::string_view key, double n);
// The map under either form; a missing one, or a value that is not a map, is
// replaced through s by a new empty map.
Json& sub(Json& d, std::string_view key);

}  // namespace GameBridge
