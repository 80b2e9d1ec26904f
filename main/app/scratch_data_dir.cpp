/*
 * Settles on a data folder in the constructor and publishes it through the environment, so the
 * object has to exist before the game looks the folder up. The destructor removes only a folder
 * made here, which a non-empty _made records.
 */
#include "main/app/scratch_data_dir.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

ScratchDataDir::ScratchDataDir(const std::string& save_file) {
    const char* given = std::getenv("PEGFALL_DATA_DIR");
    if (save_file.empty() && given && *given) return;
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    std::string pattern = ((error ? fs::path("/tmp") : base) / "pegfall-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable, terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        std::fprintf(stderr, "Could not make a temporary data folder\n");
        // An unwritable folder keeps the player's save out of reach all the same.
        ::setenv("PEGFALL_DATA_DIR", "/nonexistent/pegfall", 1);
        // Without a save to copy, the run can go on with no folder; with one, it counts as failed.
        _ok = save_file.empty();
        return;
    }
    _made = name.data();
    ::setenv("PEGFALL_DATA_DIR", _made.c_str(), 1);
    if (!save_file.empty() && !fs::copy_file(save_file, fs::path(_made) / "save.json", error)) {
        std::fprintf(stderr, "Could not read the save %s\n", save_file.c_str());
        _ok = false;
    }
}

ScratchDataDir::~ScratchDataDir() {
    if (_made.empty()) return;
    std::error_code error;
    // The error_code form does not throw on a file system error, which would end the program from
    // a destructor.
    fs::remove_all(_made, error);
    ::unsetenv("PEGFALL_DATA_DIR");
}
