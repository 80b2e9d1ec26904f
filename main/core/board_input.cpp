/*
 * Keeps two angles: _current follows a held press or the gamepad, and _committed is the one last
 * fired or turned to by key. A pointer press takes over from the gamepad, and steering is ignored
 * while it lasts. Releasing or firing commits the current aim; cancelling drops it.
 */
#include "main/core/board_input.h"

#include <algorithm>
#include <cmath>

#include "game/sim.h"

double BoardInput::angle_at(Point position) const {
    const Point p = _to_board ? _to_board(position) : position;
    const double dx = p.x - LAUNCHER.x;
    const double dy = p.y - LAUNCHER.y;
    // On or straight above the launcher the direction is undefined: keep the aim.
    if (std::abs(dx) < 0.000001 && dy <= 0) return _current;
    // The swapped arguments put zero straight down and positive angles toward +x: dx = dy = 100
    // gives about 0.785 before the limits apply.
    return std::clamp(std::atan2(dx, dy), -Sim::MAX_AIM_ANGLE, Sim::MAX_AIM_ANGLE);
}

void BoardInput::turn(double delta) {
    if (!std::isfinite(delta)) return;
    _committed = std::clamp(_committed + delta, -Sim::MAX_AIM_ANGLE, Sim::MAX_AIM_ANGLE);
    // A press held with the pointer keeps its own aim until it is let go.
    if (!_down) _current = _committed;
}

bool BoardInput::handle(const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Press:
            if (!event.primary) return false;
            // A second press during a held one is consumed without moving the aim.
            if (_down) return true;
            _down = true;
            _steering = false;
            _current = angle_at(event.pos);
            _notify_aim(_current);
            return true;
        case PointerEvent::Kind::Release:
            if (!event.primary || !_down) return false;
            _down = false;
            // Listeners hear that the aim has ended before the shot is announced, and last_angle()
            // already returns the new angle when `fired` runs.
            _notify_aim(std::nullopt);
            _committed = _current;
            if (fired) fired(_committed);
            return true;
        case PointerEvent::Kind::Motion:
            if (!_down) return false;
            _current = angle_at(event.pos);
            _notify_aim(_current);
            return true;
        case PointerEvent::Kind::Other:
            break;
    }
    return false;
}

void BoardInput::cancel() {
    if (!_down && !_steering) return;
    _down = false;
    _steering = false;
    _notify_aim(std::nullopt);
}

double BoardInput::turn_speed(double stick, int dpad) {
    const double push = std::clamp(stick, -1.0, 1.0);
    // Squaring with the sign kept gives fine control near the centre: 0.5 becomes 0.25, and with
    // the d-pad held the same way about 0.58.
    return std::clamp(push * std::abs(push) + DPAD_SPEED * std::clamp(dpad, -1, 1), -1.0, 1.0);
}

void BoardInput::steer(double speed, double dt) {
    // Written as negated comparisons, these tests also turn away NaN.
    if (_down || !(std::abs(speed) > 0) || !(dt > 0)) return;
    // Only the first call of a turn starts from the committed angle; later ones build on the
    // current aim.
    if (!_steering) _current = _committed;
    _steering = true;
    _current =
        std::clamp(_current + std::clamp(speed, -1.0, 1.0) * TURN_RATE * dt, -Sim::MAX_AIM_ANGLE, Sim::MAX_AIM_ANGLE);
    _notify_aim(_current);
}

bool BoardInput::fire_steered() {
    if (!_steering) return false;
    _steering = false;
    _notify_aim(std::nullopt);
    _committed = _current;
    if (fired) fired(_committed);
    return true;
}

void BoardInput::_notify_aim(std::optional<double> angle) const {
    if (aim_changed) aim_changed(angle);
}
