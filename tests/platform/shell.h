// Running a shell command from a test, as a player or a script would start the game.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace platform {

// The command's exit status; -1 when it did not exit on its own (a signal).
inline int run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline bool on_path(const char* program) {
    return run(std::string("command -v ") + program + " >/dev/null 2>&1") == 0;
}

}  // namespace platform
