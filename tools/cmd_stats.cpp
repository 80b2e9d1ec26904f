#include <cstdio>

#include "tools/commands.h"

namespace ToolCommands {

int stats(const std::vector<std::string>&) {
    std::fprintf(stderr, "pegfall-tool stats: not built yet\n");
    return 2;
}

}  // namespace ToolCommands
