// Save: the game state's file form, the save file in the per-user data folder,
// the export text, the sticky tab unlocks and the coins earned while away.
// The data folder is passed in as a path; nothing here knows the platform.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/game_state.h"
#include "game/stats.h"

namespace Save {

inline constexpr std::string_view SAVE_FILE = "save.json";
// The game an import replaced, kept for the player to restore by hand.
inline constexpr std::string_view BEFORE_IMPORT_FILE = "save.json.before-import";
inline constexpr double OFFLINE_MIN_SECONDS = 60;
// Limits on outside text: an import is a pasted clipboard, a save is our own file.
inline constexpr std::size_t MAX_IMPORT_BYTES = 1 << 20;
inline constexpr int MAX_JSON_DEPTH = 64;

// The state as the JSON object the save file holds, keys in the state's own order.
nlohmann::ordered_json to_json(const GameState& state);
// Compact JSON of to_json, numbers in their shortest exact form.
std::string serialize(const GameState& state);

// A state built key by key from a save text, each key validated on its own and
// falling back to its default (a number beyond a double too), unknown keys
// dropped, coin levels held to what the shop could have sold for the file's reshape
// count (Prestige::clamp_coin_level), gem levels to their maxLevel, unlocks brought
// up to date. None when the text is not JSON, nests deeper than MAX_JSON_DEPTH, is
// not an object or has no finite "version". Every version number reads as the
// file layout of version 1 and is written back as SAVE_VERSION.
std::optional<GameState> deserialize(std::string_view text);
// The same, but running out of memory is no rejection: std::bad_alloc goes to the
// caller, which knows that the text may still be a good save.
std::optional<GameState> read_save_text(std::string_view text);

// The levels, equipped power and toggles that the stats are built from, out of a
// JSON object of the state's shapes ("upgrades", "prestigeUpgrades",
// "equippedPower", "toggles"), each read as a save reads it but held to no limit;
// the rest of the state is a default one. None when the text is no JSON object.
// This is how pegfall-tool takes LEVELS.
std::optional<GameState> read_stat_levels(std::string_view text);

// What the data folder held for the game at start-up.
struct LoadedSave {
    std::optional<GameState> state;  // none: a new game begins
    // save.json was there but not readable as a save. It was moved aside, and
    // `state`, when there is one, is the backup's.
    bool unreadable = false;
    // Not empty when save.json was there but could not be read at all (no
    // permission, an I/O error, no memory for it), or was no save and could not be
    // moved aside: it says so, every file was left as it was, and no game may run
    // on this folder, whose next save would replace it.
    std::string refused;
};

// Reads <data_dir>/save.json. No state when there is no save at all. A save that
// exists but is not readable as a save is moved aside as save.json.corrupt-<ms> and
// save.json.bak is tried instead; one line on stderr says so. A save that cannot be
// read at all, or not moved aside, is refused.
LoadedSave load_save(const std::string& data_dir);

// Writes <data_dir>/save.json atomically, keeping the previous one as save.json.bak;
// on any failure the old save stays as it was and the result is false.
bool write_save(const GameState& state, const std::string& data_dir);
// Writes <data_dir>/save.json.before-import atomically; false when it could not.
bool write_before_import(const GameState& state, const std::string& data_dir);

// Base64 of serialize(state).
std::string export_save(const GameState& state);
// An export text read back: blanks around it are ignored; anything that is not one
// clean Base64 block of at most MAX_IMPORT_BYTES holding a save is none.
std::optional<GameState> import_save(std::string_view text);

// Which tab unlocks the state earns as it stands.
Unlocks derive_unlocks(const GameState& state);
// Sets every earned flag of the unlocks (flags never turn false) and returns the
// ids that were newly earned, in the order of UNLOCK_FLAGS.
std::vector<std::string> update_unlocks(GameState& state);

// The coins minions earned while the game was away.
struct OfflineEarnings {
    double seconds = 0;
    double coins = 0;
};
// Nothing unless more than OFFLINE_MIN_SECONDS passed since the state was last
// seen; then up to the stats' offline cap at the state's cps times the stats'
// offline rate.
OfflineEarnings compute_offline(const GameState& state, double now, const Stats& stats);

}  // namespace Save
