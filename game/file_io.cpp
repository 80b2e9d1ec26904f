#include "game/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>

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
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

FileText failed(ReadFailure failure, std::string reason = {}) { return {std::nullopt, failure, std::move(reason)}; }

// What the open file holds, when it is a regular file of at most `max_bytes`; a
// file that grows past that while it is read is refused too.
FileText read_regular(int fd, std::size_t max_bytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return failed(ReadFailure::Unreadable, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return failed(ReadFailure::NotAFile);
    if (static_cast<std::uintmax_t>(info.st_size) > max_bytes) return failed(ReadFailure::TooLarge);
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(ReadFailure::Unreadable, std::strerror(errno));
        if (n == 0) return {std::move(text), ReadFailure::None, {}};
        if (static_cast<std::size_t>(n) > max_bytes - text.size()) return failed(ReadFailure::TooLarge);
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

bool all_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

FileText read_file_text(const std::string& path, std::size_t max_bytes) {
    // Without O_NONBLOCK opening a FIFO would wait for a writer, for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return failed(ReadFailure::Missing);
        if (errno == ENXIO || errno == ELOOP || errno == ENOTDIR) return failed(ReadFailure::NotAFile);
        return failed(ReadFailure::Unreadable, std::strerror(errno));
    }
    FileText text;
    try {
        text = read_regular(fd, max_bytes);
    } catch (const std::bad_alloc&) {
        text = failed(ReadFailure::Unreadable, "not enough memory to read it");
    }
    ::close(fd);
    return text;
}

std::optional<std::string> read_file(const std::string& path, std::size_t max_bytes) {
    return read_file_text(path, max_bytes).text;
}

std::string temp_name_for(const std::string& path) {
    static std::atomic<unsigned long long> count{0};
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
}

bool is_temp_name(std::string_view name) {
    const auto at = name.rfind(".tmp-");
    if (at == std::string_view::npos) return false;
    const std::string_view numbers = name.substr(at + 5);
    const auto dash = numbers.find('-');
    return dash != std::string_view::npos && all_digits(numbers.substr(0, dash)) &&
           all_digits(numbers.substr(dash + 1));
}

std::string write_target(const std::string& path) {
    // As many links as the system itself follows before it gives up.
    constexpr int MAX_LINKS = 40;
    fs::path target(path);
    for (int followed = 0; followed < MAX_LINKS; ++followed) {
        std::error_code error;
        if (!fs::is_symlink(target, error)) break;
        const fs::path next = fs::read_symlink(target, error);
        if (error) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.string();
}

bool write_atomic(const std::string& link_or_path, std::string_view contents,
                  const std::function<void()>& before_replace) {
    const std::string path = write_target(link_or_path);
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
