#include <cstdio>

#include "tools/commands.h"

namespace ToolCommands {

int state(const std::vector<std::string>&) {
    std::fprintf(stderr, "pegfall-tool state: not built yet\n");
    return 2;
}

}  // namespace ToolCommands
