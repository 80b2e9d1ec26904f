#include <cstdio>

#include "tools/commands.h"

namespace ToolCommands {

int sim(const std::vector<std::string>&) {
    std::fprintf(stderr, "pegfall-tool sim: not built yet\n");
    return 2;
}

}  // namespace ToolCommands
