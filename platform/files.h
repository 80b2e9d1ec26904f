// Files the game reads and writes: read-only resources (data/, fonts/, art/) and
// the per-user data folder (the save, its backup, the marker file).
#pragma once

#include <memory>
#include <string>
#include <string_view>

class FolderLock;

namespace platform {

// A resource such as "fonts/Fredoka.ttf": under PEGFALL_RESOURCE_DIR when set, else
// the first of the executable's folder, the share/pegfall beside the installed
// game's bin/, the source tree of a dev build and the configured install prefix's
// share/pegfall that holds it.
std::string resource_path(std::string_view relative);

// The per-user data folder (PEGFALL_DATA_DIR when set, else SDL's pref path for
// "pegfall"), created when missing; ends with a '/'.
std::string data_dir();
// Replaces a file in that folder, by name, in one step (FileIo::write_atomic), and
// stores the folder. False when the file could not be written (the old file is then
// intact); whether it was stored is store_data_dir's to say.
bool write_data(std::string_view name, std::string_view contents);
// Stores the data folder where it lasts after its files changed. Files on disk last
// as written, and this does nothing. In the browser the folder lives in the page's
// memory and is copied to IndexedDB, which finishes after this returns: false while
// the folder cannot be kept there (the latest copy failed, the saved progress could
// not be read in, or the game is open in another tab, which keeps the folder).
bool store_data_dir();

// Holds the data folder for this game alone while it lives (FolderLock on the
// folder). The browser takes its own lock for the page's folder instead
// (web/save_folder.js), and a second tab there plays on without storing.
class DataDirLock {
public:
    DataDirLock();
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // Another game holds the folder: this one must write nothing there.
    bool busy() const;

private:
    std::unique_ptr<FolderLock> _lock;
};

}  // namespace platform
