// What the player should see and hear happen, as the controller reports it: what
// happened, where and how much, never how it looks. The presentation's one table
// (render/reactions) turns each kind into its colours, particles, shakes, texts and
// sounds. Pure records with nothing of drawing in them, kept beside the other names
// the controller and the presentation share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/entities.h"

// X(name in code, name in text), with the fields each kind fills in.
#define PEGFALL_REACTIONS(X)                                                             \
    X(PegHit, "peg_hit")            /* at, peg, minion, combo; text: the payout or "" */ \
    X(Revive, "revive")             /* at, peg */                                        \
    X(BucketCatch, "bucket_catch")  /* at: the bucket's top; text: the bonus or ""; refired */ \
    X(PowerTriggered, "power")      /* at: the ball; text: the power's name */           \
    X(WallHit, "wall_hit")          /* only when the wall sound is due again */          \
    X(Bomb, "bomb")                 /* at; amount: the blast's radius */                 \
    X(Bolt, "bolt")                 /* at: the bolt peg; points: the pegs it strikes */  \
    X(Portal, "portal")             /* at: the entry; to: the exit */                    \
    X(Rebound, "rebound")           /* at: the ball */                                   \
    X(LastCall, "last_call")        /* at, at_peg; text: the bonus; amount: the multiplier */ \
    X(OrangeBoost, "orange_boost")  /* amount: the board multiplier */                   \
    X(BoardReset, "board_reset")                                                         \
    X(CleanSweep, "clean_sweep")    /* at: the bucket; text: the bonus */                \
    X(LongShot, "long_shot")        /* at: the start; to: the end; text: the bonus or "" */ \
    X(Bumper, "bumper")             /* at; heard */                                      \
    X(FullClear, "full_clear")      /* text: the bonus or "" */                          \
    X(PegsVanish, "pegs_vanish")    /* points: the pegs gone */                          \
    X(Fired, "fired")                                                                    \
    X(Blocked, "blocked")                                                                \
    X(Bought, "bought")             /* heard: the first level of a press */              \
    X(NewMinion, "new_minion")      /* at.x: where the new minion walks */               \
    X(OrangePegsReady, "orange_pegs_ready") /* points: the unlit orange pegs */          \
    X(Reshaped, "reshaped")                                                              \
    X(VaultOpened, "vault_opened")                                                       \
    X(Unlocked, "unlocked")         /* once for every batch of unlocks earned */         \
    X(TabUnlocked, "tab_unlocked")  /* text: the tab's label */

#define PEGFALL_REACTION_ID(id, text) id,
#define PEGFALL_REACTION_TEXT(id, text) text,

enum class ReactionKind : std::uint8_t { PEGFALL_REACTIONS(PEGFALL_REACTION_ID) };

namespace Reactions {

inline constexpr std::string_view NAMES[] = {PEGFALL_REACTIONS(PEGFALL_REACTION_TEXT)};
inline constexpr std::size_t COUNT = std::size(NAMES);

}  // namespace Reactions

#undef PEGFALL_REACTION_TEXT
#undef PEGFALL_REACTION_ID
#undef PEGFALL_REACTIONS

constexpr std::string_view name_of(ReactionKind k) { return Reactions::NAMES[static_cast<std::size_t>(k)]; }

// One reaction; each kind reads only the fields the list above names for it.
// Positions are board units.
struct Reaction {
    ReactionKind kind = ReactionKind::BoardReset;
    Point at{};                   // where it happened
    Point to{};                   // where it went: a portal's exit, a long shot's end
    std::vector<Point> points{};  // every peg it reached
    std::string text{};           // the words it brings: coins paid ("+12"), a name
    PegType peg = PegType::Blue;
    bool minion = false;   // a minion's ball made the hit
    bool refired = false;  // the bucket gave the ball back instead of paying
    bool at_peg = false;   // a last call stands at the peg of the ball's last paying hit
    bool heard = true;     // false when the same sound played a moment ago
    std::int64_t combo = 0;
    double amount = 0;
};
