// One writer per data folder: an advisory lock on a file in the folder, held by
// the game for its whole run and by the tool's commands that write saves, so two
// of them never write over each other's progress. The system drops the lock when
// its holder ends, however it ends.
#pragma once

#include <string>
#include <string_view>

class FolderLock {
public:
    static constexpr std::string_view LOCK_FILE = "pegfall.lock";

    enum class State {
        Held,         // this process alone writes in the folder now
        Busy,         // another holds it: this one must write nothing there
        Unavailable,  // no lock can be made there (a read-only folder, no locks on
                      // this file system): no saves can be made there either
    };

    // Takes the lock on `folder`, without waiting. Once held, the temporary files
    // that writers killed in the middle of a write left there are removed: every
    // writer holds this lock, so none of them is alive.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return _state; }
    bool busy() const { return _state == State::Busy; }

private:
    int _fd = -1;
    State _state = State::Unavailable;
};
