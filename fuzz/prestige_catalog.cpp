// Any text as the prestige data file, and as a state that is reshaped and buys gem
// upgrades: nothing may crash, throw or overflow, and no purchase adds gems.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/economy.h"
#include "game/prestige.h"
#include "game/save.h"

namespace {

void exercise_rules(GameState state) {
    const GameState next = Prestige::do_prestige(state);
    Prestige::vault_opened(next);
    for (const PrestigeUpgradeDef& def : Prestige::prestige_upgrades()) {
        Prestige::prestige_cost(def, 4);
        Prestige::clamp_level(def.id, 1e300);
        for (int i = 0; i < 3; ++i) {
            const double before = state.wallet.gems;
            if (Prestige::buy_prestige(state, def.id) && !(state.wallet.gems <= before)) __builtin_trap();
        }
    }
    Prestige::vault_opened(state);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Prestige::set_catalog(Prestige::parse_catalog(text, "fuzz"));
    for (const double run_coins : {0.0, 99999.0, 1e6, 1e300}) {
        Prestige::gems_available(run_coins, 1);
        Prestige::next_gem_at(run_coins, 2);
        Prestige::can_prestige(run_coins);
    }
    GameState rich;
    rich.wallet.gems = 1e9;
    rich.wallet.run_coins = 2500000;
    rich.prestiges = 9;
    rich.board_seed = 42;
    rich.upgrades = {{"minion", 3}};
    rich.board_choice = 2;
    exercise_rules(rich);
    if (auto state = Save::deserialize(text)) exercise_rules(*state);
    return 0;
}
