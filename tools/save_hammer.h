// `pegfall-tool state hammer DIR`: saves a changing game state into DIR as fast as
// the game's own save path allows, for tests that kill it in the middle of a save.
#pragma once

#include <string>

namespace SaveHammer {

// Milliseconds between two saves.
inline constexpr int PAUSE_MS = 2;

// Starts from DIR's save (or a fresh state) and, until the process is killed,
// writes the save again with "coins", "lifetimeCoins" and the shot counter one
// higher each time, printing each count once its save is on disk. Returns 1 only
// when a save could not be written.
int run(const std::string& dir);

}  // namespace SaveHammer
