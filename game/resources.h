// Where the game's read-only files (data/, fonts/, art/) are found, without any
// platform layer, so the headless tool and the tests find them too.
#pragma once

#include <string>
#include <string_view>

namespace Resources {

// The path of a resource such as "data/upgrades.json": under PEGFALL_RESOURCE_DIR
// when that is set; else the first of the executable's folder, the share/pegfall
// beside the installed game's bin/, the source tree of a dev build and the
// configured install prefix's share/pegfall that holds it; else the path under
// the executable's folder (which then fails to open, and the reader says so).
std::string path_of(std::string_view relative);

}  // namespace Resources
