// pegfall-tool: the headless command-line tool. Prints JSON; exits 0 on success,
// 1 when the input was rejected, 2 on a usage error.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/commands.h"

namespace {

struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>& args);
};

// Both the dispatch and the usage text are built from this table, so a new subcommand needs one
// row here besides its declaration in commands.h.
const Command COMMANDS[] = {
    {"board", ToolCommands::board}, {"stats", ToolCommands::stats},       {"sim", ToolCommands::sim},
    {"fmt", ToolCommands::fmt},     {"duration", ToolCommands::duration}, {"state", ToolCommands::state},
    {"play", ToolCommands::play},   {"soak", ToolCommands::soak},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2) {
        // With argc at 2 the range is empty, and the subcommand itself decides what no arguments
        // mean.
        const std::vector<std::string> args(argv + 2, argv + argc);
        for (const auto& command : COMMANDS) {
            if (std::strcmp(argv[1], command.name) == 0) return command.run(args);
        }
    }
    // Reached with no subcommand or an unknown one; the names are joined as "board|stats|sim" and
    // so on.
    std::string names;
    for (const auto& command : COMMANDS) names += std::string(names.empty() ? "" : "|") + command.name;
    std::fprintf(stderr, "usage: pegfall-tool <%s> ...\n", names.c_str());
    return 2;
}
