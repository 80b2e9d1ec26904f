// pegfall-tool duration SECONDS...: each duration in one or two units, one per line.
#include "game/numbers.h"
#include "tools/commands.h"
#include "tools/number_lines.h"

namespace ToolCommands {

int duration(const std::vector<std::string>& args) {
    return print_number_lines("duration", args, Numbers::format_duration);
}

}  // namespace ToolCommands
