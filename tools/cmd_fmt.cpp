// pegfall-tool fmt VALUE...: the short form of each amount, one per line.
#include "game/numbers.h"
#include "tools/commands.h"
#include "tools/number_lines.h"

namespace ToolCommands {

int fmt(const std::vector<std::string>& args) {
    return print_number_lines("fmt", args, Numbers::format_number);
}

}  // namespace ToolCommands
