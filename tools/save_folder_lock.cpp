/*
 * Creates the folder before locking it, then hands the lock to the caller, who must keep it for as
 * long as it writes there.
 */
#include "tools/save_folder_lock.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace ToolFolder {

std::unique_ptr<FolderLock> hold_for_writing(const std::string& dir, const char* command) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    auto lock = std::make_unique<FolderLock>(dir);
    if (!lock->busy()) return lock;
    std::fprintf(stderr, "%s: Pegfall is running on %s; close it first, nothing was written\n", command, dir.c_str());
    return nullptr;
}

}  // namespace ToolFolder
