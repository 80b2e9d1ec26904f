// Runs pegfall-tool with a subcommand and its arguments and collects what it prints.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace tool_run {

struct ToolRun {
    int status;  // the exit status, −1 when the tool did not exit normally
    std::string out;
};

// Standard output, or with `errors` standard error alone.
inline ToolRun run(const std::string& subcommand, const std::string& args, bool errors = false) {
    const std::string command =
        std::string(PEGFALL_TOOL_PATH) + " " + subcommand + " " + args + (errors ? " 2>&1 >/dev/null" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace tool_run
