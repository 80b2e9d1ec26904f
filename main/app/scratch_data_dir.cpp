#include "main/app/scratch_data_dir.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

ScratchDataDir::ScratchDataDir() {
    const char* given = std::getenv("PEGFALL_DATA_DIR");
    if (given && *given) return;
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    std::string pattern = ((error ? std::filesystem::path("/tmp") : base) / "pegfall-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        std::fprintf(stderr, "Screenshot: could not make a temporary data folder\n");
        // An unwritable folder keeps the player's save out of reach all the same.
        ::setenv("PEGFALL_DATA_DIR", "/nonexistent/pegfall", 1);
        return;
    }
    _made = name.data();
    ::setenv("PEGFALL_DATA_DIR", _made.c_str(), 1);
}

ScratchDataDir::~ScratchDataDir() {
    if (_made.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(_made, error);
    ::unsetenv("PEGFALL_DATA_DIR");
}
