// The game state's JSON form, read and written in this one place: the save file,
// the export text and pegfall-tool's state all go through it.
#include "game/save.h"

#include <array>
#include <cmath>
#include <new>

#include "game/base64.h"
#include "game/economy.h"
#include "game/json_number.h"
#include "game/json_text.h"
#include "game/prestige.h"
#include "game/save_json_reader.h"

namespace Save {

namespace {

using Json = nlohmann::ordered_json;

// The keys of the JSON form.
namespace Key {
constexpr const char* VERSION = "version";
constexpr const char* PRESTIGES = "prestiges";
constexpr const char* BOARD_INDEX = "boardIndex";
constexpr const char* BOARD_SEED = "boardSeed";
constexpr const char* UPGRADES = "upgrades";
constexpr const char* PRESTIGE_UPGRADES = "prestigeUpgrades";
constexpr const char* EQUIPPED_POWER = "equippedPower";
constexpr const char* BOARD_CHOICE = "boardChoice";
constexpr const char* STATS = "stats";
constexpr const char* SETTINGS = "settings";
constexpr const char* SOUND = "sound";
constexpr const char* REDUCED_MOTION = "reducedMotion";
constexpr const char* SPEED = "speed";
constexpr const char* TOGGLES = "toggles";
constexpr const char* NOTATION = "numberNotation";
constexpr const char* PEG_SYMBOLS = "pegSymbols";
constexpr const char* INTERFACE_SIZE = "interfaceSize";
constexpr const char* BUY_AMOUNT = "buyAmount";
constexpr const char* LAST_SEEN = "lastSeen";
constexpr const char* CPS = "cps";
constexpr const char* UNLOCKS = "unlocks";
}  // namespace Key

// The balances, in the order the file lists them, right after "version".
struct Balance {
    const char* key;
    double Wallet::*field;
};
constexpr std::array<Balance, 5> BALANCES = {{{"coins", &Wallet::coins},
                                              {"gems", &Wallet::gems},
                                              {"runCoins", &Wallet::run_coins},
                                              {"gemsEarnedThisRun", &Wallet::gems_earned_this_run},
                                              {"lifetimeCoins", &Wallet::lifetime_coins}}};

// The play counters in the order a loaded state lists them: the whole ones, then
// the real ones.
struct Counter {
    const char* key;
    double PlayStats::*field;
    bool whole;
};
constexpr std::array<Counter, 9> COUNTERS = {{{"shots", &PlayStats::shots, true},
                                              {"pegsHit", &PlayStats::pegs_hit, true},
                                              {"ballsSpent", &PlayStats::balls_spent, true},
                                              {"bestCombo", &PlayStats::best_combo, true},
                                              {"revives", &PlayStats::revives, true},
                                              {"bucketCatches", &PlayStats::bucket_catches, true},
                                              {"fullClears", &PlayStats::full_clears, true},
                                              {"bestShot", &PlayStats::best_shot, false},
                                              {"playTime", &PlayStats::play_time, false}}};
// A fresh state lists the best shot right after the best combo.
constexpr std::array<std::size_t, 9> FRESH_COUNTER_ORDER = {0, 1, 2, 3, 7, 4, 5, 6, 8};

// The notations as the file names them.
struct NotationName {
    const char* name;
    Numbers::Notation notation;
};
constexpr std::array<NotationName, 3> NOTATIONS = {{{"letters", Numbers::Notation::Letters},
                                                    {"scientific", Numbers::Notation::Scientific},
                                                    {"engineering", Numbers::Notation::Engineering}}};

// ---- Reading

const Json& member(const Json& object, std::string_view key) {
    static const Json none;
    if (!object.is_object()) return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

double real_or(const Json& value, double fallback) { return finite_number(value).value_or(fallback); }

double truncated_or_zero(const Json& value) {
    const auto d = finite_number(value);
    return d ? std::trunc(*d) : 0;
}

// The low 32 bits of the truncated value, as a two's-complement integer would have them.
std::int64_t low_32_bits(double d) {
    double cut = std::fmod(std::trunc(d), 4294967296.0);
    if (cut < 0) cut += 4294967296.0;
    return static_cast<std::int64_t>(cut);
}

// Entries that are finite numbers ≥ 0, as their floor, held to the most the player
// can own (`clamp_level`); anything else is dropped. File order is kept.
template <typename ClampLevel>
Levels read_levels(const Json& stored, ClampLevel clamp_level) {
    Levels levels;
    if (!stored.is_object()) return levels;
    levels.reserve(stored.size());
    for (const auto& [id, value] : stored.items()) {
        const auto d = finite_number(value);
        if (!d || *d < 0) continue;
        levels.set(id, clamp_level(id, std::floor(*d)));
    }
    return levels;
}

double as_stored(std::string_view, double level) { return level; }

Toggles read_toggles(const Json& stored) {
    Toggles toggles;
    if (!stored.is_object()) return toggles;
    for (const auto& [id, value] : stored.items()) {
        if (value.is_boolean()) toggles.set(id, value.get<bool>());
    }
    return toggles;
}

PlayStats read_play_stats(const Json& stored) {
    PlayStats stats;
    stats.listed_as_loaded = true;
    for (const Counter& counter : COUNTERS) {
        const Json& value = member(stored, counter.key);
        stats.*counter.field = counter.whole ? truncated_or_zero(value) : real_or(value, 0);
    }
    return stats;
}

Settings read_settings(const Json& stored) {
    Settings settings;
    if (const Json& sound = member(stored, Key::SOUND); sound.is_boolean()) settings.sound = sound.get<bool>();
    if (const Json& reduced = member(stored, Key::REDUCED_MOTION); reduced.is_boolean()) {
        settings.reduced_motion = reduced.get<bool>();
    }
    const auto speed = finite_number(member(stored, Key::SPEED));
    settings.speed = speed && (*speed == 2 || *speed == 4) ? static_cast<std::int64_t>(*speed) : 1;
    settings.toggles = read_toggles(member(stored, Key::TOGGLES));
    if (const Json& notation = member(stored, Key::NOTATION); notation.is_string()) {
        for (const auto& [name, value] : NOTATIONS)
            if (notation.get_ref<const std::string&>() == name) settings.notation = value;
    }
    if (const Json& symbols = member(stored, Key::PEG_SYMBOLS); symbols.is_boolean())
        settings.peg_symbols = symbols.get<bool>();
    if (const auto size = finite_number(member(stored, Key::INTERFACE_SIZE))) {
        for (const std::int64_t allowed : INTERFACE_SIZES)
            if (*size == static_cast<double>(allowed)) settings.interface_size = allowed;
    }
    if (const Json& amount = member(stored, Key::BUY_AMOUNT); amount.is_string()) {
        settings.buy_amount = buy_amount_from_name(amount.get_ref<const std::string&>());
    }
    return settings;
}

std::optional<PowerId> read_power(const Json& stored) {
    if (!stored.is_string()) return std::nullopt;
    return power_from_name(stored.get_ref<const std::string&>());
}

// The file layout of version 1, the only one so far.
GameState read_first_layout(const Json& file) {
    GameState state = default_state();
    for (const auto& [key, field] : BALANCES) state.wallet.*field = real_or(member(file, key), 0);
    state.prestiges = truncated_or_zero(member(file, Key::PRESTIGES));
    state.board_index = truncated_or_zero(member(file, Key::BOARD_INDEX));
    if (const auto seed = finite_number(member(file, Key::BOARD_SEED))) state.board_seed = low_32_bits(*seed);
    // Coin levels are held to the limit of the loaded reshape count and gem levels,
    // so a file cannot ask for Peg Value 1e300 and make every hit pay infinity.
    state.prestige_upgrades = read_levels(member(file, Key::PRESTIGE_UPGRADES), Prestige::clamp_level);
    const std::int64_t reshapes = Economy::reshapes(state);
    state.upgrades = read_levels(member(file, Key::UPGRADES), [&](std::string_view id, double level) {
        return Prestige::clamp_coin_level(id, level, reshapes, state.prestige_upgrades);
    });
    state.equipped_power = read_power(member(file, Key::EQUIPPED_POWER));
    const auto choice = finite_number(member(file, Key::BOARD_CHOICE));
    if (choice && *choice >= 0) state.board_choice = std::floor(*choice);
    state.stats = read_play_stats(member(file, Key::STATS));
    state.settings = read_settings(member(file, Key::SETTINGS));
    state.last_seen = real_or(member(file, Key::LAST_SEEN), state.last_seen);
    state.cps = real_or(member(file, Key::CPS), 0);
    for (const auto& [id, flag] : UNLOCK_FLAGS) {
        const Json& stored = member(member(file, Key::UNLOCKS), id);
        state.unlocks.*flag = stored.is_boolean() && stored.get<bool>();
    }
    update_unlocks(state);
    return state;
}

// The file layouts there have been. A later format that changes the layout gives
// its version number a layout of its own here and converts or reads the older ones.
enum class Layout { First };

Layout layout_of(double version) {
    (void)version;  // every number a file holds so far, 1 or not, names the first layout
    return Layout::First;
}

std::optional<GameState> read_state(const Json& file) {
    const auto version = finite_number(member(file, Key::VERSION));
    if (!version) return std::nullopt;
    switch (layout_of(*version)) {
        case Layout::First:
            return read_first_layout(file);
    }
    return std::nullopt;
}

// ---- Writing

void put(Json& object, const std::string& key, Json value) { append_new_key(object, key, std::move(value)); }

Json levels_json(const OrderedMap<double>& levels) {
    Json out = Json::object();
    for (const auto& [id, level] : levels.entries()) put(out, id, level);
    return out;
}

Json play_stats_json(const PlayStats& stats) {
    Json out = Json::object();
    for (std::size_t i = 0; i < COUNTERS.size(); ++i) {
        const Counter& counter = COUNTERS[stats.listed_as_loaded ? i : FRESH_COUNTER_ORDER[i]];
        put(out, counter.key, stats.*counter.field);
    }
    return out;
}

Json settings_json(const Settings& settings) {
    Json toggles = Json::object();
    for (const auto& [id, on] : settings.toggles.entries()) put(toggles, id, on);
    Json out = Json::object();
    put(out, Key::SOUND, settings.sound);
    put(out, Key::REDUCED_MOTION, settings.reduced_motion);
    put(out, Key::SPEED, settings.speed);
    put(out, Key::TOGGLES, std::move(toggles));
    // The readability settings are written only once changed, so a game that keeps
    // the defaults saves exactly the settings it always has.
    const Settings defaults;
    if (settings.notation != defaults.notation) {
        for (const auto& [name, value] : NOTATIONS)
            if (value == settings.notation) put(out, Key::NOTATION, name);
    }
    if (settings.peg_symbols != defaults.peg_symbols) put(out, Key::PEG_SYMBOLS, settings.peg_symbols);
    if (settings.interface_size != defaults.interface_size) put(out, Key::INTERFACE_SIZE, settings.interface_size);
    // Written only once the player chose another amount, so a save with the
    // defaults reads exactly as it always has.
    if (settings.buy_amount != BuyAmount::one) put(out, Key::BUY_AMOUNT, std::string(name_of(settings.buy_amount)));
    return out;
}

}  // namespace

Json to_json(const GameState& state) {
    Json out = Json::object();
    put(out, Key::VERSION, SAVE_VERSION);
    for (const auto& [key, field] : BALANCES) put(out, key, state.wallet.*field);
    put(out, Key::PRESTIGES, state.prestiges);
    put(out, Key::BOARD_INDEX, state.board_index);
    put(out, Key::BOARD_SEED, state.board_seed);
    put(out, Key::UPGRADES, levels_json(state.upgrades));
    put(out, Key::PRESTIGE_UPGRADES, levels_json(state.prestige_upgrades));
    put(out, Key::EQUIPPED_POWER,
        state.equipped_power ? Json(std::string(name_of(*state.equipped_power))) : Json(nullptr));
    put(out, Key::BOARD_CHOICE, state.board_choice ? Json(*state.board_choice) : Json(nullptr));
    put(out, Key::STATS, play_stats_json(state.stats));
    put(out, Key::SETTINGS, settings_json(state.settings));
    put(out, Key::LAST_SEEN, state.last_seen);
    put(out, Key::CPS, state.cps);
    Json unlocks = Json::object();
    for (const auto& [id, flag] : UNLOCK_FLAGS) put(unlocks, std::string(id), state.unlocks.*flag);
    put(out, Key::UNLOCKS, std::move(unlocks));
    return out;
}

std::string serialize(const GameState& state) { return JsonText::dump(to_json(state)); }

std::optional<GameState> read_save_text(std::string_view text) {
    const auto file = read_json(text, MAX_JSON_DEPTH);
    if (!file || !file->is_object()) return std::nullopt;
    return read_state(*file);
}

std::optional<GameState> deserialize(std::string_view text) {
    try {
        return read_save_text(text);
    } catch (...) {  // a reader never lets outside data throw past it
        return std::nullopt;
    }
}

std::optional<GameState> read_stat_levels(std::string_view text) {
    // The save's own reader, in time proportional to the text: an ordered object
    // parsed key by key searches all its keys on each one (300,000 took minutes).
    std::optional<Json> parsed;
    try {
        parsed = read_json(text, MAX_JSON_DEPTH);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const Json& levels = *parsed;
    GameState state;
    state.upgrades = read_levels(member(levels, Key::UPGRADES), as_stored);
    state.prestige_upgrades = read_levels(member(levels, Key::PRESTIGE_UPGRADES), as_stored);
    state.equipped_power = read_power(member(levels, Key::EQUIPPED_POWER));
    state.settings.toggles = read_toggles(member(levels, Key::TOGGLES));
    return state;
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
