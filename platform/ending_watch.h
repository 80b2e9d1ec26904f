// What ends the game from outside, turned into an ending that saves: the hang-up
// and quit signals become the quit event that SIGTERM and SIGINT already are (SDL
// makes those), and the loss of the X server, after which Xlib ends the process at
// once, first calls `closing`.
#pragma once

#include <functional>

namespace platform::detail {

class EndingWatch {
public:
    explicit EndingWatch(std::function<void()> closing);
    ~EndingWatch();
    EndingWatch(const EndingWatch&) = delete;
    EndingWatch& operator=(const EndingWatch&) = delete;
};

}  // namespace platform::detail
