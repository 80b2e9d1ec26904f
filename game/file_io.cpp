#include "game/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace FileIo {

namespace {

namespace fs = std::filesystem;

bool write_all(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A new file of this writer's own beside `path`, open for writing; -1 when none can
// be made. A name left behind by an earlier game of the same process id is skipped,
// never reused.
int create_temp(const std::string& path, std::string& temp) {
    for (;;) {
        temp = temp_name_for(path);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
}

// The whole text on disk under `temp`, or no file there at all.
bool write_synced(int fd, const std::string& temp, std::string_view text) {
    const bool written = write_all(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return true;
    std::remove(temp.c_str());
    return false;
}

// Makes the rename in the folder durable; a folder that cannot be synced still holds
// a whole file.
void sync_folder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> read_file(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

std::string temp_name_for(const std::string& path) {
    static std::atomic<unsigned long long> count{0};
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
}

bool write_atomic(const std::string& path, std::string_view contents,
                  const std::function<void()>& before_replace) {
    std::string temp;
    const int fd = create_temp(path, temp);
    if (fd < 0 || !write_synced(fd, temp, contents)) return false;
    if (before_replace) before_replace();
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    sync_folder(fs::path(path).parent_path());
    return true;
}

}  // namespace FileIo
