// The game's sounds besides peg hits and orange boosts, one row each: the controller
// asks for them by these names, the audio synthesises one recipe for each (the
// compiler refuses a sound without one). Pure names with no sound in them, kept
// beside the other names the controller and the presentation share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// X(name in code, name in text): the text names the sound's buffer and its log line.
#define PEGFALL_SOUNDS(X)          \
    X(WallHit, "wall_hit")         \
    X(Revive, "revive")            \
    X(BucketCatch, "bucket_catch") \
    X(Fire, "fire")                \
    X(Blocked, "blocked")          \
    X(Buy, "buy")                  \
    X(Power, "power")              \
    X(Bomb, "bomb")                \
    X(Bolt, "bolt")                \
    X(Portal, "portal")            \
    X(Bumper, "bumper")            \
    X(Rebound, "rebound")          \
    X(LastCall, "last_call")       \
    X(BoardReset, "board_reset")   \
    X(Sweep, "sweep")              \
    X(Vanish, "vanish")            \
    X(LongShot, "long_shot")       \
    X(FullClear, "full_clear")     \
    X(Prestige, "prestige")        \
    X(Unlock, "unlock")            \
    X(Jackpot, "jackpot")

#define PEGFALL_SOUND_ID(id, text) id,
#define PEGFALL_SOUND_TEXT(id, text) text,

enum class Sound : std::uint8_t { PEGFALL_SOUNDS(PEGFALL_SOUND_ID) };

namespace Sounds {

inline constexpr std::string_view NAMES[] = {PEGFALL_SOUNDS(PEGFALL_SOUND_TEXT)};
inline constexpr std::size_t COUNT = std::size(NAMES);

// Every sound, in the order of the list.
inline constexpr std::array<Sound, COUNT> ALL = [] {
    std::array<Sound, COUNT> all{};
    for (std::size_t i = 0; i < COUNT; ++i) all[i] = static_cast<Sound>(i);
    return all;
}();

}  // namespace Sounds

#undef PEGFALL_SOUND_TEXT
#undef PEGFALL_SOUND_ID
#undef PEGFALL_SOUNDS

constexpr std::string_view name_of(Sound s) { return Sounds::NAMES[static_cast<std::size_t>(s)]; }
