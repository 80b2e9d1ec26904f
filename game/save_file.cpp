// The save file on disk. A write never leaves a half-written save behind: the text
// goes to a temporary file in the same folder, is synced, and only then replaces
// save.json, whose previous version stays as save.json.bak. A save that cannot be
// read is moved aside, never overwritten, and the backup is tried before a fresh
// start, so nothing the player had is destroyed.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/save.h"

namespace Save {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> read_file(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

std::optional<GameState> read_save(const fs::path& path) {
    const auto text = read_file(path);
    if (!text) return std::nullopt;
    return deserialize(*text);
}

bool write_all(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The whole text on disk under `path`, or nothing there at all.
bool write_synced(const fs::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = write_all(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return true;
    std::error_code ignored;
    fs::remove(path, ignored);
    return false;
}

// Makes the renames in the folder durable; a folder that cannot be synced still
// holds a whole save.
void sync_folder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The current save also becomes the backup, under a second name, while it stays in
// place: moving it aside first would leave a moment with no save.json at all. A
// backup that cannot be made leaves the previous one; the new save is whole anyway.
void keep_as_backup(const fs::path& save, const fs::path& backup) {
    fs::path staged = backup;
    staged += ".tmp";
    std::error_code error;
    fs::remove(staged, error);
    fs::create_hard_link(save, staged, error);
    // A folder without hard links gets a copy.
    if (error) fs::copy_file(save, staged, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(staged, backup, error);
}

fs::path corrupt_name(const fs::path& save) {
    const auto ms = static_cast<long long>(now_ms());
    for (long long stamp = ms;; ++stamp) {
        fs::path aside = save;
        aside += ".corrupt-" + std::to_string(stamp);
        std::error_code error;
        if (!fs::exists(aside, error) && !error) return aside;
    }
}

std::optional<GameState> load_backup(const fs::path& backup, const std::string& what) {
    if (auto state = read_save(backup)) {
        std::fprintf(stderr, "Save: %s; loaded %s\n", what.c_str(), backup.c_str());
        return state;
    }
    std::fprintf(stderr, "Save: %s; starting fresh\n", what.c_str());
    return std::nullopt;
}

}  // namespace

LoadedSave load_save(const std::string& data_dir) {
    const fs::path folder(data_dir);
    const fs::path save = folder / SAVE_FILE;
    fs::path backup = save;
    backup += ".bak";

    std::error_code error;
    if (!fs::exists(save, error)) {
        // The save itself was deleted or lost: the backup still has the player's progress.
        if (!fs::exists(backup, error)) return {};
        return {load_backup(backup, save.string() + " is missing")};
    }
    if (auto state = read_save(save)) return {std::move(state)};

    const fs::path aside = corrupt_name(save);
    fs::rename(save, aside, error);
    const std::string what = error ? save.string() + " could not be read nor moved aside"
                                   : save.string() + " could not be read; moved it to " + aside.string();
    return {load_backup(backup, what), true};
}

bool write_save(const GameState& state, const std::string& data_dir) {
    const fs::path folder(data_dir);
    const fs::path save = folder / SAVE_FILE;
    fs::path temp = save, backup = save;
    temp += ".tmp";
    backup += ".bak";

    std::error_code error;
    // A first save on a new machine makes its folder.
    fs::create_directories(folder, error);
    if (!write_synced(temp, serialize(state))) return false;
    if (fs::exists(save, error)) keep_as_backup(save, backup);
    // One rename swaps the new save in whole: there is no moment without save.json.
    fs::rename(temp, save, error);
    if (error) {
        fs::remove(temp, error);
        return false;
    }
    sync_folder(folder);
    return true;
}

}  // namespace Save
