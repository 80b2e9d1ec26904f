/*
 * Resolves a resource name by probing the disk anew on each call, unless the environment names the
 * folder; lookup errors count as absence instead of throwing.
 */
#include "game/resources.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Resources {

namespace {

namespace fs = std::filesystem;

fs::path executable_dir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When the link can't be read the folder is empty, so path_of's first two candidates become
    // relative to the working directory.
    return ec ? fs::path() : exe.parent_path();
}

bool file_exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

}  // namespace

std::string path_of(std::string_view relative) {
    // Must not start with a slash: joining an absolute path drops the folder before it.
    const fs::path rel(relative);
    // An empty variable counts as unset; a set one wins with no check that the file exists.
    if (const char* dir = std::getenv("PEGFALL_RESOURCE_DIR"); dir && *dir) {
        return (fs::path(dir) / rel).string();
    }
    const fs::path beside_exe = executable_dir() / rel;
    // An installed game finds share/pegfall beside its bin/ wherever the prefix went.
    const fs::path installed_beside = executable_dir().parent_path() / "share" / "pegfall" / rel;
    for (const fs::path& candidate : {beside_exe, installed_beside, fs::path(PEGFALL_SOURCE_RESOURCE_DIR) / rel,
                                      fs::path(PEGFALL_INSTALL_RESOURCE_DIR) / rel}) {
        if (file_exists(candidate)) return candidate.string();
    }
    return beside_exe.string();
}

}  // namespace Resources
