// The save file on disk. A write never leaves a half-written save behind: the text
// goes to a temporary file in the same folder, is synced, and only then replaces
// save.json, whose previous version stays as save.json.bak. A save that cannot be
// read is moved aside, never overwritten, and the backup is tried before a fresh
// start, so nothing the player had is destroyed.
#include <cstdio>
#include <filesystem>

#include "game/file_io.h"
#include "game/save.h"

namespace Save {

namespace {

namespace fs = std::filesystem;

std::optional<GameState> read_save(const fs::path& path) {
    const auto text = FileIo::read_file(path);
    if (!text) return std::nullopt;
    return deserialize(*text);
}

// The current save also becomes the backup, under a second name, while it stays in
// place: moving it aside first would leave a moment with no save.json at all. A
// backup that cannot be made leaves the previous one; the new save is whole anyway.
void keep_as_backup(const fs::path& save, const fs::path& backup) {
    const fs::path staged = FileIo::temp_name_for(backup);
    std::error_code error;
    fs::create_hard_link(save, staged, error);
    // A folder without hard links gets a copy.
    if (error) fs::copy_file(save, staged, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(staged, backup, error);
    if (error) fs::remove(staged, error);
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
    fs::path backup = save;
    backup += ".bak";

    std::error_code error;
    // A first save on a new machine makes its folder.
    fs::create_directories(folder, error);
    // One rename swaps the new save in whole: there is no moment without save.json.
    return FileIo::write_atomic(save, serialize(state), [&] {
        if (fs::exists(save, error)) keep_as_backup(save, backup);
    });
}

}  // namespace Save
