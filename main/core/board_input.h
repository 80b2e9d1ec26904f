// Turns pointer presses, drags and releases on the board area, and a gamepad's
// stick and d-pad, into aim angles and shots. It knows nothing of the simulation:
// the controller listens to its two notifications and decides whether a shot is
// accepted.
#pragma once

#include <functional>
#include <optional>

#include "game/entities.h"

// One pointer event in the board area's coordinates. Touch arrives as the primary
// button.
struct PointerEvent {
    enum class Kind { Press, Release, Motion, Other };
    Kind kind = Kind::Other;
    bool primary = true;  // for Press and Release: the primary button
    Point pos;
};

class BoardInput {
public:
    static constexpr Point LAUNCHER{Consts::LAUNCHER_X, Consts::LAUNCHER_Y};

    using ToBoard = std::function<Point(Point)>;

    explicit BoardInput(ToBoard to_board) : _to_board(std::move(to_board)) {}

    // The aim while a press is held; none when the press ends.
    std::function<void(std::optional<double>)> aim_changed;
    // A shot at that angle was asked for.
    std::function<void(double)> fired;

    // Whether the event was consumed.
    bool handle(const PointerEvent& event);
    // Ends a held press, or the gamepad's aim, without a shot.
    void cancel();

    // The gamepad turns the aim at most this fast (radians a second), the d-pad at
    // DPAD_SPEED of it for fine steps; a stick pushed half way turns at a quarter.
    static constexpr double TURN_RATE = 1.8;
    static constexpr double DPAD_SPEED = 1.0 / 3;
    // How fast a stick pushed this far (-1..1) and a d-pad held this way (-1, 0, 1)
    // turn the aim, as a share of TURN_RATE toward +x.
    static double turn_speed(double stick, int dpad);
    // The gamepad turns the aim at `speed` for `dt` seconds. It starts from the last
    // shot's angle and shows like a held press until it is fired or cancelled; while
    // the pointer is pressed the pointer has the aim.
    void steer(double speed, double dt);
    bool is_steering() const { return _steering; }
    // The gamepad's aim is fired: false when it holds none.
    bool fire_steered();
    // Turns the aim the keys fire along (last_angle) by `delta` radians, within the
    // aim's limits: the keyboard's way to aim.
    void turn(double delta);
    // The angle of the last shot released (0, straight down, before any).
    double last_angle() const { return _committed; }
    bool is_down() const { return _down; }
    double angle_at(Point position) const;

private:
    void _notify_aim(std::optional<double> angle) const;

    ToBoard _to_board;
    bool _down = false;
    bool _steering = false;
    double _current = 0.0;
    double _committed = 0.0;
};
