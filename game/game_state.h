// The one record of a player's progress: balances, levels, reshapes, the board,
// counters, settings, tab unlocks and the time the game was last seen. Plain
// fields; the save file's JSON form is read and written in one place (game/save.cpp).
// Whole numbers that a file may hold beyond any integer (a count of 1e300) are
// kept as doubles, so that every loaded value is written back as it was read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/consts.h"
#include "game/levels.h"
#include "game/numbers.h"

namespace Save {

inline constexpr std::int64_t SAVE_VERSION = 1;

inline constexpr double UNLOCK_PEGS_LIFETIME = 25000;
inline constexpr double UNLOCK_MINIONS_LIFETIME = 2500;
inline constexpr double UNLOCK_PRESTIGE_RUN = 50000;

// The interface sizes a player may pick, in per cent of the display's own scale.
inline constexpr std::array<std::int64_t, 4> INTERFACE_SIZES = {100, 125, 150, 200};

}  // namespace Save

// The balances.
struct Wallet {
    double coins = 0;
    double gems = 0;
    double run_coins = 0;             // coins earned since the last reshape
    double gems_earned_this_run = 0;  // gems already taken this run
    double lifetime_coins = 0;        // coins earned over all runs

    // Coins earned by play or while away: they count toward the run and the lifetime
    // too, and a sum past the largest double stays at it.
    void earn(double n);

    friend bool operator==(const Wallet&, const Wallet&) = default;
};

// The play counters. The whole ones (shots to full_clears) only ever grow by
// whole steps.
struct PlayStats {
    double shots = 0;
    double pegs_hit = 0;
    double balls_spent = 0;
    double best_combo = 0;
    double revives = 0;
    double bucket_catches = 0;
    double full_clears = 0;
    double best_shot = 0;  // the most coins of one shot
    double play_time = 0;  // seconds played

    // A fresh state lists best_shot right after best_combo; a loaded one lists the
    // whole counters first. The save file keeps whichever order the state has.
    bool listed_as_loaded = false;

    friend bool operator==(const PlayStats&, const PlayStats&) = default;
};

// How many levels one press of a coin upgrade's buy button buys: one, ten (fewer
// near the level limit) or as many as the coins pay for.
enum class BuyAmount : std::uint8_t { one, ten, max };

// The amounts as the save file names them, in the order the shop offers them.
inline constexpr std::array<std::string_view, 3> BUY_AMOUNT_NAMES = {"x1", "x10", "max"};
constexpr std::string_view name_of(BuyAmount a) { return BUY_AMOUNT_NAMES[static_cast<std::size_t>(a)]; }
// A name the file may hold; anything else is the default, one level.
constexpr BuyAmount buy_amount_from_name(std::string_view name) {
    for (std::size_t i = 0; i < BUY_AMOUNT_NAMES.size(); ++i) {
        if (BUY_AMOUNT_NAMES[i] == name) return static_cast<BuyAmount>(i);
    }
    return BuyAmount::one;
}

struct Settings {
    bool sound = true;
    bool reduced_motion = false;
    std::int64_t speed = 1;  // 1, 2 or 4
    Toggles toggles;
    // Readability: how amounts are written, whether coloured pegs also carry a
    // symbol, and the interface size in per cent (one of Save::INTERFACE_SIZES).
    Numbers::Notation notation = Numbers::Notation::Letters;
    bool peg_symbols = false;
    std::int64_t interface_size = 100;
    BuyAmount buy_amount = BuyAmount::one;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The shop tabs opened so far; a flag never turns false again.
struct Unlocks {
    bool pegs = false;
    bool minions = false;
    bool prestige = false;

    // The flag of a tab id; none for an id that is no unlock.
    const bool* find(std::string_view id) const;
    bool* find(std::string_view id);

    friend bool operator==(const Unlocks&, const Unlocks&) = default;
};

// The tab unlocks, in the order they are checked and reported.
struct UnlockFlag {
    std::string_view id;
    bool Unlocks::*flag;
};
inline constexpr std::array<UnlockFlag, 3> UNLOCK_FLAGS = {
    {{"pegs", &Unlocks::pegs}, {"minions", &Unlocks::minions}, {"prestige", &Unlocks::prestige}}};

inline bool* Unlocks::find(std::string_view id) {
    for (const auto& [flag_id, flag] : UNLOCK_FLAGS) {
        if (flag_id == id) return &(this->*flag);
    }
    return nullptr;
}

inline const bool* Unlocks::find(std::string_view id) const { return const_cast<Unlocks&>(*this).find(id); }

struct GameState {
    Wallet wallet;
    double prestiges = 0;    // the reshape count, a whole number; Economy::reshapes reads it
    double board_index = 0;  // a whole number; its pattern is the index modulo 8
    std::int64_t board_seed = 0;
    Levels upgrades;
    Levels prestige_upgrades;
    std::optional<PowerId> equipped_power;
    std::optional<double> board_choice;  // the pattern the next reshape builds, whole
    PlayStats stats;
    Settings settings;
    double last_seen = 0;  // milliseconds since the Unix epoch
    double cps = 0;        // the idle (minion) coins per second the controller measured
    Unlocks unlocks;

    friend bool operator==(const GameState&, const GameState&) = default;
};

namespace Save {

// A fresh state: a random board seed from the platform's unseeded generator and the
// clock's time as "lastSeen".
GameState default_state();
// The same with the time and the board seed given.
GameState default_state(double now, std::int64_t board_seed);

// floor(system time in milliseconds since the Unix epoch).
double now_ms();

}  // namespace Save
