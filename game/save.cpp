#include "game/save.h"

#include <cmath>

#include "game/base64.h"
#include "game/economy.h"
#include "game/json_text.h"
#include "game/prestige.h"
#include "game/save_json_reader.h"

namespace Save {

namespace {

using Json = nlohmann::ordered_json;

std::optional<double> finite_number(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

// A whole value as an integer where one holds it exactly, else as the double it is;
// both print the same digits.
Json whole(double truncated) {
    if (truncated >= -9007199254740992.0 && truncated <= 9007199254740992.0) {
        return static_cast<std::int64_t>(truncated);
    }
    return truncated;
}

const Json& member(const Json& object, std::string_view key) {
    static const Json none;
    if (!object.is_object()) return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

double real_or(const Json& value, double fallback) {
    return finite_number(value).value_or(fallback);
}

Json truncated_or_zero(const Json& value) {
    const auto d = finite_number(value);
    return d ? whole(std::trunc(*d)) : Json(0);
}

// The low 32 bits of the truncated value, as a two's-complement integer would have them.
std::int64_t low_32_bits(double d) {
    double cut = std::fmod(std::trunc(d), 4294967296.0);
    if (cut < 0) cut += 4294967296.0;
    return static_cast<std::int64_t>(cut);
}

// Entries that are finite numbers ≥ 0, as their floor, held to the most the player
// can own (`clamp_level`); anything else is dropped.
template <typename ClampLevel>
Json read_levels(const Json& stored, ClampLevel clamp_level) {
    Json levels = Json::object();
    if (!stored.is_object()) return levels;
    for (const auto& [id, value] : stored.items()) {
        const auto d = finite_number(value);
        if (!d || *d < 0) continue;
        append_new_key(levels, id, whole(clamp_level(id, std::floor(*d))));
    }
    return levels;
}

Json read_play_stats(const Json& stored) {
    Json stats = Json::object();
    for (const auto key : WHOLE_COUNTERS) stats[std::string(key)] = truncated_or_zero(member(stored, key));
    for (const auto key : REAL_COUNTERS) stats[std::string(key)] = real_or(member(stored, key), 0.0);
    return stats;
}

Json read_settings(const Json& stored, const Json& defaults) {
    Json settings = defaults;
    for (const auto key : {"sound", "reducedMotion"}) {
        if (const Json& value = member(stored, key); value.is_boolean()) settings[key] = value;
    }
    const auto speed = finite_number(member(stored, "speed"));
    settings["speed"] = speed && (*speed == 2 || *speed == 4) ? static_cast<std::int64_t>(*speed) : 1;
    Json toggles = Json::object();
    if (const Json& stored_toggles = member(stored, "toggles"); stored_toggles.is_object()) {
        for (const auto& [id, value] : stored_toggles.items()) {
            if (value.is_boolean()) append_new_key(toggles, id, value);
        }
    }
    settings["toggles"] = std::move(toggles);
    return settings;
}

Json read_power(const Json& stored) {
    if (stored.is_string() && power_from_name(stored.get_ref<const std::string&>())) return stored;
    return nullptr;
}

GameState read_state(const Json& file) {
    GameState state = default_state();
    for (const auto key : {"coins", "gems", "runCoins", "gemsEarnedThisRun", "lifetimeCoins"}) {
        state[key] = real_or(member(file, key), 0.0);
    }
    state["prestiges"] = truncated_or_zero(member(file, "prestiges"));
    state["boardIndex"] = truncated_or_zero(member(file, "boardIndex"));
    if (const auto seed = finite_number(member(file, "boardSeed"))) state["boardSeed"] = low_32_bits(*seed);
    // Coin levels are held to the limit of the loaded reshape count and gem levels,
    // so a file cannot ask for Peg Value 1e300 and make every hit pay infinity.
    state["prestigeUpgrades"] = read_levels(member(file, "prestigeUpgrades"), Prestige::clamp_level);
    const std::int64_t reshapes = Economy::read_level(state, "prestiges");
    state["upgrades"] = read_levels(member(file, "upgrades"), [&](std::string_view id, double level) {
        return Prestige::clamp_coin_level(id, level, reshapes, state["prestigeUpgrades"]);
    });
    state["equippedPower"] = read_power(member(file, "equippedPower"));
    const auto choice = finite_number(member(file, "boardChoice"));
    state["boardChoice"] = choice && *choice >= 0 ? whole(std::floor(*choice)) : Json(nullptr);
    state["stats"] = read_play_stats(member(file, "stats"));
    state["settings"] = read_settings(member(file, "settings"), state["settings"]);
    state["lastSeen"] = real_or(member(file, "lastSeen"), state["lastSeen"].get<double>());
    state["cps"] = real_or(member(file, "cps"), 0.0);
    for (const auto id : UNLOCK_IDS) {
        const Json& flag = member(member(file, "unlocks"), id);
        state["unlocks"][std::string(id)] = flag.is_boolean() && flag.get<bool>();
    }
    update_unlocks(state);
    return state;
}

}  // namespace

std::string serialize(const GameState& state) { return JsonText::dump(state); }

std::optional<GameState> deserialize(std::string_view text) {
    try {
        const auto file = read_json(text, MAX_JSON_DEPTH);
        if (!file || !file->is_object() || !finite_number(member(*file, "version"))) return std::nullopt;
        return read_state(*file);
    } catch (...) {  // a reader never lets outside data throw past it
        return std::nullopt;
    }
}

std::string export_save(const GameState& state) { return Base64::encode(serialize(state)); }

std::optional<GameState> import_save(std::string_view text) {
    if (text.size() > MAX_IMPORT_BYTES) return std::nullopt;
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    const auto bytes = Base64::decode(text);
    if (!bytes || bytes->empty()) return std::nullopt;
    return deserialize(*bytes);
}

}  // namespace Save
