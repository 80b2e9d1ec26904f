// Whole files in and out with the standard library alone, so the game, the tool and
// the platform layer read a file and replace one the same safe way.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace FileIo {

// The whole contents of the regular file at `path`; none when it is missing, is no
// regular file or cannot be read.
std::optional<std::string> read_file(const std::string& path);

// A name beside `path` that no other writer uses at the same time: this process's
// id and a count, so two games on one folder never share a temporary file.
std::string temp_name_for(const std::string& path);

// Replaces the file at `path` with `contents` in one step, never half a file: the
// text goes to a temporary file of this writer's own in the same folder, is synced,
// and is renamed over `path`; the folder is then synced so the rename lasts.
// `before_replace` runs once the new text is safely on disk, just before the rename.
// False when any step fails; the old file is then as it was and no temporary remains.
bool write_atomic(const std::string& path, std::string_view contents,
                  const std::function<void()>& before_replace = {});

}  // namespace FileIo
