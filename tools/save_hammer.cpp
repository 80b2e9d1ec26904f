/*
 * Takes the folder lock before reading the save and keeps it through the endless loop, where one
 * counter is copied into three fields so that they agree in every save.
 */
#include "tools/save_hammer.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "game/save.h"
#include "tools/save_folder_lock.h"

namespace SaveHammer {

int run(const std::string& dir) {
    const auto lock = ToolFolder::hold_for_writing(dir, "pegfall-tool state hammer");
    if (!lock) return 1;
    GameState state = Save::load_save(dir).state.value_or(Save::default_state());
    double count = state.wallet.coins;
    for (;;) {
        count += 1;
        state.wallet.coins = count;
        state.wallet.lifetime_coins = count;
        state.stats.shots = count;
        state.last_seen = Save::now_ms();
        if (!Save::write_save(state, dir)) {
            std::fprintf(stderr, "pegfall-tool state hammer: cannot save into %s\n", dir.c_str());
            return 1;
        }
        // Seventeen significant digits restore a double exactly. Flushing gets the count out
        // before the next save begins.
        std::printf("%.17g\n", count);
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(PAUSE_MS));
    }
}

}  // namespace SaveHammer
