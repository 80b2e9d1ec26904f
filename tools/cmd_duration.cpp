#include <cstdio>

#include "tools/commands.h"

namespace ToolCommands {

int duration(const std::vector<std::string>&) {
    std::fprintf(stderr, "pegfall-tool duration: not built yet\n");
    return 2;
}

}  // namespace ToolCommands
