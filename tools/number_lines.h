// What `fmt` and `duration` share: each argument read as a number and printed as
// one line of text.
#pragma once

#include <string>
#include <vector>

namespace ToolCommands {

// Prints `format(value)` for each argument in order. No arguments is a usage
// error (2); an argument that is not a number stops with a message on stderr (1).
int print_number_lines(const char* command, const std::vector<std::string>& args, std::string (*format)(double));

}  // namespace ToolCommands
