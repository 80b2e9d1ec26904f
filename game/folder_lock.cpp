/*
 * Opens or creates the lock file, asks for an exclusive flock without blocking, and sweeps stale
 * temporaries only once the lock is held.
 */
#include "game/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "game/file_io.h"

namespace {

namespace fs = std::filesystem;

void remove_stale_temps(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from `error`, which ends the loop: a file that cannot be checked or removed
        // is passed over.
        std::error_code ignored;
        if (FileIo::is_temp_name(it->path().filename().string()) && it->is_regular_file(ignored))
            fs::remove(it->path(), ignored);
    }
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    const fs::path file = fs::path(folder) / LOCK_FILE;
    // Close-on-exec keeps a program started from here from inheriting the descriptor, and the lock
    // with it.
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) return;
    int locked;
    do {
        locked = ::flock(_fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        _state = State::Held;
        remove_stale_temps(folder);
        return;
    }
    // errno is read before close can overwrite it.
    _state = errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
    ::close(_fd);
    _fd = -1;
}

FolderLock::~FolderLock() {
    // Closing the file lets the lock go; the file itself stays for the next game.
    if (_fd >= 0) ::close(_fd);
}
