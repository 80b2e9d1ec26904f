// The subcommands of pegfall-tool; each takes the arguments after its name and
// returns the process's exit status.
#pragma once

#include <string>
#include <vector>

namespace ToolCommands {

int board(const std::vector<std::string>& args);
int stats(const std::vector<std::string>& args);
int sim(const std::vector<std::string>& args);
int fmt(const std::vector<std::string>& args);
int duration(const std::vector<std::string>& args);
int state(const std::vector<std::string>& args);
int play(const std::vector<std::string>& args);
int soak(const std::vector<std::string>& args);

}  // namespace ToolCommands
