// The gamepads the window loop holds open: each one is opened as it is plugged in,
// before or during the game, and closed as it goes. Their buttons and right trigger
// become the app's keys; a gamepad pulled out tells the app, which lets go of its aim.
#pragma once

#include <map>

#include "platform/app.h"

union SDL_Event;

namespace platform::detail {

class Gamepads {
public:
    // The trigger presses past PULL and lets go below LET_GO of its travel, so a
    // trigger held near one point does not fire over and over.
    static constexpr double PULL = 0.5;
    static constexpr double LET_GO = 0.25;

    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Handles the gamepad events among SDL's and leaves the others alone.
    void event(const SDL_Event& e, App& app);

private:
    bool _started = false;
    std::map<int, bool> _trigger_pulled;  // by joystick instance id, one per open gamepad
};

}  // namespace platform::detail
