// pegfall-tool fmt VALUE...: the short form of each amount, one per line, always
// in letters whatever notation a player picked.
#include "game/numbers.h"
#include "tools/commands.h"
#include "tools/number_lines.h"

namespace ToolCommands {

int fmt(const std::vector<std::string>& args) {
    return print_number_lines("fmt", args, [](double n) { return Numbers::format_number(n); });
}

}  // namespace ToolCommands
