// Board constants and the names of peg kinds, powers and ball sources, shared by
// the simulation, the economy and the presentation.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Consts {

inline constexpr double BOARD_W = 900.0;
inline constexpr double BOARD_H = 720.0;
inline constexpr double LAUNCHER_X = 450.0;
inline constexpr double LAUNCHER_Y = 40.0;
inline constexpr double PEG_RADIUS = 10.0;
inline constexpr std::int64_t BALL_RADIUS = 9;

inline constexpr std::array<std::string_view, 9> PEG_TYPES = {"blue", "orange", "purple", "green", "bomb",
                                                              "bolt", "magnet", "bumper", "portal"};
inline constexpr std::array<std::string_view, 4> POWER_IDS = {"fever", "split", "spooky", "fireball"};
inline constexpr std::array<std::string_view, 5> BALL_SOURCES = {"player", "minion", "split", "refire", "spooky"};

}  // namespace Consts

// The kinds of peg, in the order of Consts::PEG_TYPES.
enum class PegType : std::uint8_t { Blue, Orange, Purple, Green, Bomb, Bolt, Magnet, Bumper, Portal };

// Where a ball came from, in the order of Consts::BALL_SOURCES.
enum class BallSource : std::uint8_t { Player, Minion, Split, Refire, Spooky };

// The powers a green peg can trigger, in the order of Consts::POWER_IDS.
enum class PowerId : std::uint8_t { Fever, Split, Spooky, Fireball };

constexpr std::string_view name_of(PegType t) { return Consts::PEG_TYPES[static_cast<int>(t)]; }
constexpr std::string_view name_of(BallSource s) { return Consts::BALL_SOURCES[static_cast<int>(s)]; }
constexpr std::string_view name_of(PowerId p) { return Consts::POWER_IDS[static_cast<int>(p)]; }

std::optional<PegType> peg_type_from_name(std::string_view name);
std::optional<BallSource> ball_source_from_name(std::string_view name);
std::optional<PowerId> power_from_name(std::string_view name);
