// A fresh per-user data folder for one run that must not touch the player's save
// (screenshots): made in the temporary folder, named through PEGFALL_DATA_DIR and
// removed with everything in it at the end. A folder already named by
// PEGFALL_DATA_DIR is used as it is and kept.
#pragma once

#include <string>

class ScratchDataDir {
public:
    ScratchDataDir();
    ~ScratchDataDir();
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;

private:
    std::string _made;  // empty when the folder was given
};
