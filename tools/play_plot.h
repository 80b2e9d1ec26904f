// A picture of a bot game: coins per second and purchases so far against time,
// both on log scales, with every reshape marked.
#pragma once

#include <string>

#include "tools/play_bot.h"

namespace Play {

// Writes a PNG; false when the file could not be written.
bool write_plot(const std::string& path, const PlayResult& result);

}  // namespace Play
