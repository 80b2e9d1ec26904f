// The save file on disk. A write never leaves a half-written save behind: the text
// goes to a temporary file in the same folder, is synced, and only then replaces
// save.json, whose previous version stays as save.json.bak. A save that cannot be
// read as a save is moved aside, never overwritten, and the backup is tried before
// a fresh start; one that could not be read at all (no permission, an I/O error, no
// memory) is left alone and the game does not run on it, so nothing the player had
// is destroyed. A save.json that is a symbolic link is written through to its target.
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>

#include "game/file_io.h"
#include "game/save.h"

namespace Save {

namespace {

namespace fs = std::filesystem;

// A save file read whole and taken apart. `trouble` is set when the file could not be
// read for a reason that says nothing of what it holds (no permission, an I/O error,
// no memory for it, more than the game reads): then it is not known to be no save.
std::optional<GameState> read_save(const fs::path& path, std::string& trouble) {
    FileIo::FileText file = FileIo::read_file_text(path);
    if (file.failure == FileIo::ReadFailure::Unreadable) trouble = file.reason;
    if (file.failure == FileIo::ReadFailure::TooLarge) trouble = "it is larger than the game reads";
    if (!file.text) return std::nullopt;
    try {
        return read_save_text(*file.text);
    } catch (const std::bad_alloc&) {
        trouble = "not enough memory to read it";
        return std::nullopt;
    }
}

std::optional<GameState> read_save(const fs::path& path) {
    std::string trouble;
    return read_save(path, trouble);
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

// A free name for the unreadable save, stamped with the time; none when no name
// can be checked (a path too long for one, a folder that cannot be looked into),
// which ends the search rather than trying the next stamp for ever.
std::optional<fs::path> corrupt_name(const fs::path& save) {
    constexpr int MAX_TRIES = 1000;
    const auto ms = static_cast<long long>(now_ms());
    for (int tried = 0; tried < MAX_TRIES; ++tried) {
        fs::path aside = save;
        aside += ".corrupt-" + std::to_string(ms + tried);
        std::error_code error;
        const bool taken = fs::exists(aside, error);
        if (error) return std::nullopt;
        if (!taken) return aside;
    }
    return std::nullopt;
}

std::optional<GameState> load_backup(const fs::path& backup, const std::string& what) {
    if (auto state = read_save(backup)) {
        std::fprintf(stderr, "Save: %s; loaded %s\n", what.c_str(), backup.c_str());
        return state;
    }
    std::fprintf(stderr, "Save: %s; starting fresh\n", what.c_str());
    return std::nullopt;
}

LoadedSave refuse(const std::string& what) {
    std::fprintf(stderr, "Save: %s; left it as it is\n", what.c_str());
    LoadedSave found;
    found.refused = what;
    return found;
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
        return {load_backup(backup, save.string() + " is missing"), false, {}};
    }
    std::string trouble;
    if (auto state = read_save(save, trouble)) return {std::move(state), false, {}};
    // A save that may be whole stays where it is, and so does one that cannot be
    // moved aside: the next save would replace it and make it the backup.
    if (!trouble.empty()) return refuse(save.string() + " could not be read (" + trouble + ")");

    const std::optional<fs::path> aside = corrupt_name(save);
    if (aside) fs::rename(save, *aside, error);
    if (!aside || error) return refuse(save.string() + " is not a readable save and could not be moved aside");
    return {load_backup(backup, save.string() + " could not be read; moved it to " + aside->string()), true, {}};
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
        const fs::path current = FileIo::write_target(save.string());
        if (fs::exists(current, error)) keep_as_backup(current, backup);
    });
}

bool write_before_import(const GameState& state, const std::string& data_dir) {
    return FileIo::write_atomic((fs::path(data_dir) / BEFORE_IMPORT_FILE).string(), serialize(state));
}

}  // namespace Save
