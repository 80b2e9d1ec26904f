// The powers a green peg sets off, and the end of fever.
#include <algorithm>
#include <cmath>

#include "game/physics.h"
#include "game/sim.h"

namespace {

// A split never launches its new balls slower than this.
constexpr double MIN_SPLIT_SPEED = 200.0;

}  // namespace

void Sim::_trigger_power(Ball& ball) {
    if (!stats.equipped_power) return;
    const PowerId power = *stats.equipped_power;
    switch (power) {
        case PowerId::Fever:
            // A trigger during fever restarts the period from now.
            fever_until = time + stats.fever_seconds;
            _fever_active = true;
            _emit(SimEvent::fever_start(fever_until));
            break;
        case PowerId::Split:
            _split(ball);
            break;
        case PowerId::Spooky:
            ball.spooky_left = std::max(ball.spooky_left, stats.spooky_count);
            break;
        case PowerId::Fireball: {
            ball.fireball_until = time + stats.fire_seconds;
            // Pegs it is inside now are not burnt until it has left and re-entered them.
            IdSet& touching = _fire_touching[ball.id];
            touching.clear();
            for (const Peg& p : pegs) {
                if (Physics::overlaps_peg(ball, p)) touching.insert(p.id);
            }
            break;
        }
    }
    _emit(SimEvent::power_triggered(power, ball));
}

// The new balls fan out around the hitting ball's heading, nearest angles first,
// alternating left and right; the hitting ball goes on unchanged.
void Sim::_split(Ball& ball) {
    const double speed = std::max(std::sqrt(ball.vx * ball.vx + ball.vy * ball.vy), MIN_SPLIT_SPEED);
    const double heading = std::atan2(ball.vx, ball.vy);
    const std::int64_t extra = _bounded_count(stats.split_count - 1, 0, MAX_BATCH_BALLS);
    const std::int64_t half = (extra + 1) / 2;
    for (std::int64_t j = 1; j <= extra && balls.size() < MAX_LIVE_BALLS; ++j) {
        const double side = j % 2 == 1 ? -1.0 : 1.0;
        const double step = static_cast<double>((j + 1) / 2) / static_cast<double>(half);
        const double offset = side * SPLIT_ANGLE * step;
        Ball& split = _spawn_ball(ball.x, ball.y, heading + offset, speed, BallSource::Split);
        split.r = ball.r;
        split.combo = ball.combo;
    }
}

void Sim::_end_fever() {
    if (_fever_active && time >= fever_until) {
        _fever_active = false;
        _emit(SimEvent::fever_end());
    }
}
