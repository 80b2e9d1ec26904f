#include <cstdio>
#include <string>

#include "game/json_text.h"
#include "game/stats.h"
#include "tools/commands.h"
#include "tools/sim_commands.h"

namespace ToolCommands {

// `stats [LEVELS]`: the stats of the levels, equipped power and toggles given in the
// game state's own shape; no argument means a fresh game.
int stats(const std::vector<std::string>& args) {
    if (args.size() > 1) {
        std::fprintf(stderr, "usage: pegfall-tool stats [LEVELS]\n");
        return 2;
    }
    const std::optional<Stats> stats = SimCommands::stats_of_levels(args.empty() ? "{}" : args[0]);
    if (!stats) {
        std::fprintf(stderr, "pegfall-tool stats: LEVELS must be a JSON object\n");
        return 1;
    }
    std::printf("%s\n", JsonText::dump(Economy::stats_to_json(*stats)).c_str());
    return 0;
}

}  // namespace ToolCommands
