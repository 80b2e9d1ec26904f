/*
 * Turns SDL's controller events into key events for the app, and reads the aim straight from the
 * sticks and d-pads. The map of trigger states doubles as the list of open gamepads: an added
 * event opens one and enters it, a removed event takes it out and closes it, and the destructor
 * closes those left. pad_aim() keeps no state and asks SDL for the open controllers, so a gamepad
 * counts there once event() has opened it.
 */
#include "platform/gamepads.h"

#include <SDL.h>

#include <algorithm>

#include "platform/gamepad.h"
#include "platform/pad_map.h"

namespace platform {

namespace detail {

Gamepads::Gamepads() : _started(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

Gamepads::~Gamepads() {
    if (!_started) return;
    for (const auto& [id, pulled] : _trigger_pulled) {
        (void)pulled;
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(pad);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::event(const SDL_Event& e, App& app) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // SDL tells of the gamepads already plugged in at start as well.
            const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(e.cdevice.which);
            // Here `which` is a device index, while the removal event carries an instance id, so
            // the map is keyed by the instance id. A gamepad announced twice is opened once.
            if (_trigger_pulled.count(id) || !SDL_GameControllerOpen(e.cdevice.which)) return;
            _trigger_pulled[id] = false;
            return;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto it = _trigger_pulled.find(e.cdevice.which);
            if (it == _trigger_pulled.end()) return;
            _trigger_pulled.erase(it);
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which))
                SDL_GameControllerClose(pad);
            app.gamepad_lost();
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto key = pad_key_event(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN)) app.key(*key);
            return;
        case SDL_CONTROLLERAXISMOTION: {
            const auto it = _trigger_pulled.find(e.caxis.which);
            if (e.caxis.axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT || it == _trigger_pulled.end()) return;
            const double travel = e.caxis.value / 32767.0;
            // The threshold depends on the last state: a value of 16384 (just over 0.5) presses,
            // and the trigger then stays pressed down to 8192, letting go at 8191 (just under
            // 0.25).
            const bool pulled = it->second ? travel >= LET_GO : travel > PULL;
            if (pulled == it->second) return;
            it->second = pulled;
            KeyEvent fire;
            fire.action = "fire";
            fire.pressed = pulled;
            app.key(fire);
            return;
        }
        default:
            return;
    }
}

}  // namespace detail

PadAim pad_aim() {
    PadAim aim;
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return aim;
    // The stick pushed furthest wins; d-pads held opposite ways cancel out.
    for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) {
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (!pad) continue;
        const double push = stick_push(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
        if (std::abs(push) > std::abs(aim.stick)) aim.stick = push;
        aim.dpad += SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
                    SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    }
    // Two gamepads both held right add up to 2, which is brought back to 1.
    aim.dpad = std::clamp(aim.dpad, -1, 1);
    return aim;
}

}  // namespace platform
