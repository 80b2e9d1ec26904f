// Files the game reads and writes: read-only resources (data/, fonts/, art/) and
// the per-user data folder (the save, its backup, the marker file).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The folder holding data/, fonts/ and art/: PEGFALL_RESOURCE_DIR when set, else
// the first of the executable's folder, the share/pegfall beside the installed
// game's bin/, the source tree of a dev build and the configured install prefix's
// share/pegfall that has a data/ folder.
std::string resource_dir();
// A resource such as "fonts/Fredoka.ttf", looked for in those folders in that order.
std::string resource_path(std::string_view relative);
// The whole text of a resource; none when it cannot be read.
std::optional<std::string> read_resource(std::string_view relative);

// The per-user data folder (PEGFALL_DATA_DIR when set, else SDL's pref path for
// "pegfall"), created when missing; ends with a '/'.
std::string data_dir();
// Files in that folder, by name ("save.json").
std::optional<std::string> read_data(std::string_view name);
// Atomic: written to a temporary file in the folder, flushed and synced, then
// renamed over the name. False when any step fails (the old file is then intact).
bool write_data(std::string_view name, std::string_view contents);
bool data_exists(std::string_view name);
bool delete_data(std::string_view name);
// Renames within the folder (a save moved aside, the previous save kept as backup).
bool rename_data(std::string_view from, std::string_view to);
// Stores the data folder where it lasts after files in it were changed by other
// means than these. Files on disk last as written, and this does nothing; in the
// browser the folder lives in the page's memory and is copied to IndexedDB (which
// finishes after this returns).
void store_data_dir();

}  // namespace platform
