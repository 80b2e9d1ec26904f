// The minions on the rail (roster, walk, aim roll, drops) and the bucket (motion,
// width, catches and refires).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/physics.h"
#include "game/sim.h"

namespace {

// A minion drops its balls this far below the rail, plus the ball radius.
constexpr double DROP_GAP = 6.0;
// Refired balls relaunch from the top at an x in [REFIRE_MIN_X, REFIRE_MIN_X + REFIRE_SPAN).
constexpr double REFIRE_MIN_X = 100.0;
constexpr double REFIRE_SPAN = 700.0;

}  // namespace

double Sim::_random_rail_x() { return RAIL_MIN_X + _rng.next() * RAIL_SPAN; }

void Sim::_sync_minions() {
    const auto target = static_cast<std::size_t>(_bounded_count(stats.minion_count, 0, MAX_MINIONS));
    while (minions.size() < target) {
        Minion m;
        m.id = _next_minion_id++;
        m.x = _random_rail_x();
        m.target_x = _random_rail_x();
        m.timer = _rng.next() * stats.minion_interval;
        m.bob = _rng.next() * 2 * std::numbers::pi;
        minions.push_back(m);
    }
    // The newest go first.
    if (minions.size() > target) minions.resize(target);
    for (Minion& m : minions) m.timer = std::min(m.timer, stats.minion_interval);
    const auto gone = [this](std::int64_t id) {
        return std::none_of(minions.begin(), minions.end(), [id](const Minion& m) { return m.id == id; });
    };
    _aimed.erase_if(gone);
    _aim_rolled.erase_if(gone);
}

void Sim::_step_minion(Minion& minion, double h) {
    minion.bob = minion.bob + 6 * h;
    const bool was_aimed = _aimed.contains(minion.id);

    // An unaimed minion wanders from one random point to the next; an aimed one
    // waits at its target.
    const double d = minion.target_x - minion.x;
    const double s = MINION_SPEED * h;
    if (std::abs(d) <= s) {
        minion.x = minion.target_x;
        if (!was_aimed) minion.target_x = _random_rail_x();
    } else {
        minion.x = d > 0 ? minion.x + s : minion.x - s;
    }

    minion.timer = minion.timer - h;

    // At most one aim roll before each drop, once less than the lead time is left.
    if (!was_aimed && stats.minion_aim_chance > 0.0 && minion.timer < MINION_AIM_LEAD &&
        _aim_rolled.insert(minion.id)) {
        if (_rng.next() < stats.minion_aim_chance) {
            _aim_candidates.clear();
            for (const Peg& p : pegs) {
                if (!p.lit && !p.removed && p.type != PegType::Bumper) _aim_candidates.push_back(&p);
            }
            if (!_aim_candidates.empty()) {
                const Peg* aim = _rng.pick(_aim_candidates);
                minion.target_x = std::clamp(aim->x, RAIL_MIN_X, RAIL_MIN_X + RAIL_SPAN);
                _aimed.insert(minion.id);
            }
        }
    }

    if (minion.timer > 0.0) return;
    const bool aimed = _aimed.contains(minion.id);
    // An aimed drop waits until the minion is close enough to its target.
    if (aimed && std::abs(minion.target_x - minion.x) > MINION_AIM_TOLERANCE) return;

    minion.timer = minion.timer + stats.minion_interval;
    if (minion.timer <= 0.0) minion.timer = stats.minion_interval;
    _aim_rolled.erase(minion.id);

    double base = 0.0;
    if (aimed) {
        minion.x = minion.target_x;
        _aimed.erase(minion.id);
        minion.target_x = _random_rail_x();
    } else {
        base = (_rng.next() * 2 - 1) * MINION_ANGLE;
    }

    const std::int64_t n = _bounded_count(stats.minion_balls, 1, MAX_BATCH_BALLS);
    const double drop_y = RAIL_Y + static_cast<double>(stats.ball_radius) + DROP_GAP;
    for (std::int64_t i = 0; i < n; ++i) {
        const double angle =
            n == 1 ? base : base - MINION_FAN + 2 * MINION_FAN * static_cast<double>(i) / static_cast<double>(n - 1);
        const Ball& ball = _spawn_ball(minion.x, drop_y, angle, MINION_DROP_SPEED, BallSource::Minion);
        _emit(SimEvent::minion_drop(minion, ball));
    }
}

void Sim::_move_bucket(double h) {
    bucket.x = bucket.x + static_cast<double>(bucket.dir) * BUCKET_SPEED * h;
    if (bucket.x + bucket.w / 2 >= Consts::BOARD_W) {
        bucket.x = Consts::BOARD_W - bucket.w / 2;
        bucket.dir = -1;
    } else if (bucket.x - bucket.w / 2 <= 0.0) {
        bucket.x = bucket.w / 2;
        bucket.dir = 1;
    }
}

void Sim::_clamp_bucket() {
    if (bucket.x < bucket.w / 2) bucket.x = bucket.w / 2;
    if (bucket.x > Consts::BOARD_W - bucket.w / 2) bucket.x = Consts::BOARD_W - bucket.w / 2;
}

// The bucket pays the ball's earnings again; a ball with refires left is
// relaunched from the top instead of leaving.
void Sim::_catch_ball(Ball& ball) {
    bucket.flash = 1.0;
    const double bonus = ball.earned * static_cast<double>(stats.bucket_bonus_mult);
    if (ball.refires_left > 0) {
        ball.refires_left = ball.refires_left - 1;
        ball.source = BallSource::Refire;
        ball.x = REFIRE_MIN_X + _rng.next() * REFIRE_SPAN;
        ball.y = Consts::LAUNCHER_Y;
        const double a = (_rng.next() * 2 - 1) * REFIRE_ANGLE;
        ball.vx = std::sin(a) * Physics::LAUNCH_SPEED;
        ball.vy = std::cos(a) * Physics::LAUNCH_SPEED;
        ball.idle_time = 0.0;
        ball.trail.clear();
        // The relaunch gets its own long-shot chance.
        _paying_hits.erase(ball.id);
        ball.earned = 0.0;
        _emit(SimEvent::bucket_catch(ball, true, bonus));
        return;
    }
    _emit(SimEvent::bucket_catch(ball, false, bonus));
    _remove_ball(ball, ExitReason::Bucket);
}
