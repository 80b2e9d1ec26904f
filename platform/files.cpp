#include "platform/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "game/resources.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string with_slash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::optional<std::string> read_whole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::string data_path(std::string_view name) { return data_dir() + std::string(name); }

bool persisted(bool changed) {
    if (changed) store_data_dir();
    return changed;
}

}  // namespace

std::string resource_dir() { return with_slash(fs::path(Resources::path_of("data")).parent_path().string()); }

std::string resource_path(std::string_view relative) { return Resources::path_of(relative); }

std::optional<std::string> read_resource(std::string_view relative) {
    return read_whole(resource_path(relative));
}

std::string data_dir() {
    std::string dir;
    if (const char* env = std::getenv("PEGFALL_DATA_DIR"); env && *env) {
        dir = with_slash(env);
    } else if (char* pref = SDL_GetPrefPath("", "pegfall")) {
        dir = with_slash(pref);
        SDL_free(pref);
    } else {
        dir = "./";
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

std::optional<std::string> read_data(std::string_view name) { return read_whole(data_path(name)); }

bool write_data(std::string_view name, std::string_view contents) {
    const std::string path = data_path(name);
    const std::string temp = path + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < contents.size();) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return persisted(ok);
}

// In the browser the data folder lives in the page's memory, filled from IndexedDB
// before the game starts (web/save_folder.js); each change is written back to it.
void store_data_dir() {
#ifdef __EMSCRIPTEN__
    EM_ASM(Module['storeSaveFolder']());
#endif
}

bool data_exists(std::string_view name) { return exists(data_path(name)); }

bool delete_data(std::string_view name) { return persisted(std::remove(data_path(name).c_str()) == 0); }

bool rename_data(std::string_view from, std::string_view to) {
    return persisted(std::rename(data_path(from).c_str(), data_path(to).c_str()) == 0);
}

}  // namespace platform
