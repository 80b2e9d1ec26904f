/*
 * Finds a name's place in its list and casts that index to the enum, so both must keep the same
 * order: "bomb" at index 4 gives PegType::Bomb, an unlisted name gives none.
 */
#include "game/consts.h"

namespace {

template <typename Enum, std::size_t N>
std::optional<Enum> find_name(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PegType> peg_type_from_name(std::string_view name) { return find_name<PegType>(Consts::PEG_TYPES, name); }
std::optional<BallSource> ball_source_from_name(std::string_view name) {
    return find_name<BallSource>(Consts::BALL_SOURCES, name);
}
std::optional<PowerId> power_from_name(std::string_view name) { return find_name<PowerId>(Consts::POWER_IDS, name); }
