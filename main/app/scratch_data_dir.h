// A fresh per-user data folder for one run that must not touch the player's save
// (screenshots, benchmarks): made in the temporary folder, named through
// PEGFALL_DATA_DIR and removed with everything in it at the end. Given a save file,
// the folder starts with a copy of it; without one, a folder already named by
// PEGFALL_DATA_DIR is used as it is and kept.
#pragma once

#include <string>

class ScratchDataDir {
public:
    explicit ScratchDataDir(const std::string& save_file = "");
    ~ScratchDataDir();
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;

    // False when the save file could not be copied in.
    bool ok() const { return _ok; }

private:
    std::string _made;  // empty when the folder was given
    bool _ok = true;
};
