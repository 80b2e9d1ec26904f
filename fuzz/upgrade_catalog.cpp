// Any text as the coin-upgrade data file, and as a state the shop's rules are
// applied to: nothing may crash, throw or overflow, and no purchase adds coins.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/catalog_reader.h"
#include "game/economy.h"

namespace {

using Json = nlohmann::ordered_json;

void exercise_rules(Json state) {
    for (const UpgradeDef& def : Economy::upgrades()) {
        Economy::max_level_at(def, 3);
        Economy::is_upgrade_visible(def, CatalogReader::member(state, "upgrades"), 1);
        Economy::is_upgrade_teaser(def, CatalogReader::member(state, "upgrades"), 1);
        Economy::next_cost(state, def.id);
        for (int i = 0; i < 3; ++i) {
            const double before = CatalogReader::number_or(state, "coins", 0);
            if (Economy::buy(state, def.id) && !(CatalogReader::number_or(state, "coins", 0) <= before))
                __builtin_trap();
        }
        Economy::clamp_level(def.id, 1e300);
        const auto level = Economy::read_level(CatalogReader::member(state, "upgrades"), def.id);
        Economy::effect_text(def.id, static_cast<double>(level));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Economy::set_catalog(Economy::parse_catalog(text, "fuzz"));
    exercise_rules({{"coins", 1e12},
                    {"upgrades", Json::object()},
                    {"prestigeUpgrades", {{"gCheaper", 3}}},
                    {"prestiges", 2}});
    exercise_rules(Json::parse(text.begin(), text.end(), nullptr, false));
    return 0;
}
