// Any text as the coin-upgrade data file, and as a state the shop's rules are
// applied to: nothing may crash, throw or overflow, and no purchase adds coins.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/economy.h"
#include "game/save.h"

namespace {

void exercise_rules(GameState state) {
    for (const UpgradeDef& def : Economy::upgrades()) {
        Economy::max_level_at(def, 3);
        Economy::is_upgrade_visible(def, state.upgrades, 1);
        Economy::is_upgrade_teaser(def, state.upgrades, 1);
        Economy::next_cost(state, def.id);
        for (int i = 0; i < 3; ++i) {
            const double before = state.wallet.coins;
            if (Economy::buy(state, def.id) && !(state.wallet.coins <= before)) __builtin_trap();
        }
        Economy::clamp_level(def.id, 1e300);
        Economy::effect_text(def.id, static_cast<double>(state.upgrades.level(def.id)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Economy::set_catalog(Economy::parse_catalog(text, "fuzz"));
    GameState rich;
    rich.wallet.coins = 1e12;
    rich.prestige_upgrades = {{"gCheaper", 3}};
    rich.prestiges = 2;
    exercise_rules(rich);
    if (auto state = Save::deserialize(text)) exercise_rules(*state);
    return 0;
}
