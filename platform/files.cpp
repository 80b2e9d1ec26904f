/*
 * Locates the game's files and replaces those in the data folder. Writing and locking each ask
 * data_dir() afresh, so they share one folder only while PEGFALL_DATA_DIR stays the same.
 */
#include "platform/files.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "game/file_io.h"
#include "game/folder_lock.h"
#include "game/resources.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {

// An empty path stays empty; a slash alone would name the root.
std::string with_slash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

std::string resource_path(std::string_view relative) { return Resources::path_of(relative); }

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
    // With ec a failure does not throw, and the path is returned all the same.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

bool write_data(std::string_view name, std::string_view contents) {
    const bool written = FileIo::write_atomic(data_dir() + std::string(name), contents);
    if (written) store_data_dir();
    return written;
}

// In the browser the data folder lives in the page's memory, filled from IndexedDB
// before the game starts; web/save_folder.js stores it back.
bool store_data_dir() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT(return Module['storeSaveFolder']() ? 1 : 0) != 0;
#else
    return true;
#endif
}

#ifdef __EMSCRIPTEN__
DataDirLock::DataDirLock() = default;
#else
DataDirLock::DataDirLock() : _lock(std::make_unique<FolderLock>(data_dir())) {}
#endif

// Defined here, where FolderLock is complete, because unique_ptr must delete it.
DataDirLock::~DataDirLock() = default;

// The browser build leaves _lock null, so this is false there.
bool DataDirLock::busy() const { return _lock && _lock->busy(); }

}  // namespace platform
