#include <cstdio>

#include "tools/commands.h"

namespace ToolCommands {

int fmt(const std::vector<std::string>&) {
    std::fprintf(stderr, "pegfall-tool fmt: not built yet\n");
    return 2;
}

}  // namespace ToolCommands
