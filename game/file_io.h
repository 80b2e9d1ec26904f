// Whole files in and out with the standard library alone, so the game, the tool and
// the platform layer read a file and replace one the same safe way.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace FileIo {

// The most read_file takes by default. A played save is a few kilobytes and the
// catalogues tens; 64 MB is far beyond any file the game writes or ships, so
// nothing real is refused, while a hostile file cannot make the game hold more.
inline constexpr std::size_t MAX_READ_BYTES = std::size_t{64} << 20;

// Why a file was not read.
enum class ReadFailure {
    None,
    Missing,     // nothing at the path
    NotAFile,    // a folder, a FIFO, a device: nothing the game ever writes
    TooLarge,    // more than the limit
    Unreadable,  // no permission, an I/O error, no memory for it: nothing said about what it holds
};

struct FileText {
    std::optional<std::string> text;
    ReadFailure failure = ReadFailure::None;
    std::string reason;  // the system's words for an Unreadable file
};

// The whole contents of the regular file at `path` (a FIFO or a device is looked at
// once open, and opened without waiting for a writer), of at most `max_bytes`, or
// why there is none.
FileText read_file_text(const std::string& path, std::size_t max_bytes = MAX_READ_BYTES);
// The same text; none for any failure.
std::optional<std::string> read_file(const std::string& path, std::size_t max_bytes = MAX_READ_BYTES);

// A name beside `path` that no other writer uses at the same time: this process's
// id and a count, so two games on one folder never share a temporary file.
std::string temp_name_for(const std::string& path);

// Whether `name` is one that temp_name_for gives, for any path, process and count.
bool is_temp_name(std::string_view name);

// Where a write to `path` lands: a symbolic link's target (followed link by link),
// so that the link stays a link; `path` itself otherwise.
std::string write_target(const std::string& path);

// Replaces the file at `path` with `contents` in one step, never half a file: the
// text goes to a temporary file of this writer's own in the same folder, is synced,
// and is renamed over `path`; the folder is then synced so the rename lasts. A path
// that is a symbolic link has its target replaced so, in the target's folder.
// `before_replace` runs once the new text is safely on disk, just before the rename.
// False when any step fails; the old file is then as it was and no temporary remains.
bool write_atomic(const std::string& path, std::string_view contents, const std::function<void()>& before_replace = {});

}  // namespace FileIo
