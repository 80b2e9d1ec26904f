/*
 * Creates a simulation that the caller alone owns.
 */
#include "game/game_bridge.h"

namespace GameBridge {

std::unique_ptr<Sim> new_sim(const Stats& stats, std::int64_t board_index, std::int64_t board_seed) {
    return std::make_unique<Sim>(stats, board_index, board_seed);
}

}  // namespace GameBridge
