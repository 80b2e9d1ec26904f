#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "game/json_text.h"
#include "game/stats.h"
#include "tools/commands.h"

namespace ToolCommands {

// `stats [LEVELS]`: the stats of the levels, equipped power and toggles given in the
// game state's own shape; no argument means a fresh game.
int stats(const std::vector<std::string>& args) {
    using Json = nlohmann::ordered_json;
    if (args.size() > 1) {
        std::fprintf(stderr, "usage: pegfall-tool stats [LEVELS]\n");
        return 2;
    }
    Json levels = Json::object();
    if (!args.empty()) {
        levels = Json::parse(args[0], nullptr, false);
        if (!levels.is_object()) {
            std::fprintf(stderr, "pegfall-tool stats: LEVELS must be a JSON object\n");
            return 1;
        }
    }
    const auto field = [&](const char* key, Json fallback) {
        const auto it = levels.find(key);
        return it == levels.end() ? fallback : *it;
    };
    const Stats stats =
        Economy::compute_stats(field("upgrades", Json::object()),
                               field("prestigeUpgrades", Json::object()),
                               field("equippedPower", nullptr), field("toggles", Json::object()));
    std::printf("%s\n", JsonText::dump(Economy::stats_to_json(stats)).c_str());
    return 0;
}

}  // namespace ToolCommands
