// The data folder held by a tool command that writes saves into it, so that it
// never writes over a game that runs on the same folder.
#pragma once

#include <memory>
#include <string>

#include "game/folder_lock.h"

namespace ToolFolder {

// The folder, made when missing, held by this command; none, with one line on
// stderr naming `command`, while a game holds it.
std::unique_ptr<FolderLock> hold_for_writing(const std::string& dir, const char* command);

}  // namespace ToolFolder
