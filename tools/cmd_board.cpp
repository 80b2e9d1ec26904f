#include <cstdio>

#include "tools/commands.h"

namespace ToolCommands {

int board(const std::vector<std::string>&) {
    std::fprintf(stderr, "pegfall-tool board: board generation is not built yet\n");
    return 2;
}

}  // namespace ToolCommands
