/*
 * Advances the board in fixed sub-steps and handles shots, ball lifetimes, stat changes and aim
 * prediction. step() banks frame time and refreshes the peg index, then each sub-step recycles old
 * balls, runs the timers and moves the bucket, the minions and finally the balls. A ball goes from
 * _spawn_ball() into balls, through _remove_ball() into _removed, and at the next sub-step into
 * _spare for reuse. Typing the pegs draws from the shared seeded generator, so an added or
 * reordered draw changes later random results.
 */
#include "game/sim.h"

#include <algorithm>
#include <cmath>

#include "game/board.h"
#include "game/physics.h"

namespace {

// The peg-kind keys: a change of any of them re-types the board.
bool reset_keys_differ(const Stats& a, const Stats& b) {
    // peg_target and peg_radius are absent because set_stats() handles them itself.
    return a.orange_count != b.orange_count || a.purple_unlocked != b.purple_unlocked ||
           a.green_unlocked != b.green_unlocked || a.peg_hp != b.peg_hp || a.bomb_count != b.bomb_count ||
           a.bolt_count != b.bolt_count || a.magnet_count != b.magnet_count || a.bumper_count != b.bumper_count ||
           a.portal_unlocked != b.portal_unlocked;
}

double gravity_of(const Stats& stats) { return Physics::GRAVITY * stats.gravity_scale; }

}  // namespace

Sim::Sim(const Stats& stats_, std::int64_t board_index_, std::int64_t board_seed, std::int64_t rng_seed)
    : board_index(board_index_), stats(stats_), _board_seed(board_seed) {
    if (rng_seed < 0) rng_seed = (board_seed ^ 1540483477) & Rng::MASK;
    _rng = Rng(rng_seed & Rng::MASK);
    // Room for a busy board up front, so that the ball lists rarely grow later.
    for (auto* list : {&balls, &_removed, &_spare}) list->reserve(RESERVED_BALLS);
    _snapshot.reserve(RESERVED_BALLS);

    bucket.x = Consts::BOARD_W / 2;
    bucket.w = stats.bucket_width;
    bucket.dir = 1;
    bucket.y = Consts::BOARD_H - 36;
    bucket.h = BUCKET_HEIGHT;

    // Types the pegs directly rather than through reset_board(), so no reset event goes out here;
    // the peg index is first built by step().
    pegs = Board::generate_board(board_index, _board_seed, stats.peg_target);
    Board::assign_peg_types(pegs, stats, _rng, _kind_order);
    _reset_timer = stats.reset_interval;
    _sync_minions();
}

void Sim::set_stats(const Stats& new_stats) {
    const Stats previous = stats;
    stats = new_stats;
    bucket.w = stats.bucket_width;
    _clamp_bucket();
    _sync_minions();
    if (stats.reset_interval != previous.reset_interval) {
        // A shorter interval takes hold at once, a longer one only after the next restart: with 12
        // s left, a new interval of 10 leaves 10, one of 60 still leaves 12.
        _reset_timer = std::min(_reset_timer, stats.reset_interval);
    }
    // set_board() already ends in reset_board(); returning here keeps the pegs from being typed,
    // and the generator drawn from, a second time.
    if (stats.peg_target != previous.peg_target) {
        set_board(board_index, _board_seed);
        return;
    }
    if (stats.peg_radius != previous.peg_radius) {
        // The contact grid is now stale, but the next _index_pegs() sees the changed radii and
        // rebuilds it.
        for (Peg& p : pegs) p.r = stats.peg_radius;
    }
    if (reset_keys_differ(stats, previous)) reset_board();
}

void Sim::set_board(std::int64_t index, std::int64_t seed) {
    board_index = index;
    _board_seed = seed;
    pegs = Board::generate_board(index, seed, stats.peg_target);
    // Both tables hold peg ids, which are indices, so after a new layout they would point at
    // unrelated pegs.
    _last_peg_hit.clear();
    _fire_touching.clear();
    // A launch's first paid hits name pegs of the layout just dropped, so its
    // long-shot chance ends with that layout.
    _paying_hits.clear();
    _board_mult = 1.0;
    _reset_timer = stats.reset_interval;
    reset_board();
}

void Sim::reset_board() {
    _boosted.clear();
    for (auto& b : balls) b->darkened.clear();
    Board::assign_peg_types(pegs, stats, _rng, _kind_order);
    // Must follow the typing, since it lists magnets by type; the event comes last so that
    // observers find the board complete.
    _index_pegs();
    _emit(SimEvent::board_reset());
}

void Sim::_index_pegs() {
    _magnets.clear();
    _flashing.clear();
    _flashing.reserve(pegs.size());  // every peg may flash at once
    _is_flashing.assign(pegs.size(), 0);
    bool same = pegs.size() == _shapes.size();
    for (std::size_t i = 0; i < pegs.size(); ++i) {
        const Peg& p = pegs[i];
        // Keeps a pointer into pegs, so the list must not be reallocated between this call and the
        // sub-steps that use it.
        if (p.type == PegType::Magnet) _magnets.push_back({p.x, p.y, &p.removed});
        if (p.hit_flash > 0.0) _flash(i);
        if (same) {
            const PegShape& g = _shapes[i];
            same = g.x == p.x && g.y == p.y && g.r == p.r;
        }
    }
    // The grid serves every ball of the stats' radius or smaller.
    const auto grid_reach = [&] { return static_cast<double>(stats.ball_radius) + _widest_peg + SCAN_MARGIN; };
    // With unchanged shapes the stored _widest_peg is still right, so a different reach can only
    // come from the ball radius.
    if (same && _near_pegs.reach() == grid_reach()) return;
    _shapes.clear();
    _widest_peg = 0.0;
    for (const Peg& p : pegs) {
        _shapes.push_back({p.x, p.y, p.r});
        _widest_peg = std::max(_widest_peg, p.r);
    }
    // A generated board lists its pegs top to bottom; hand-made lists may not.
    _shapes_by_y =
        std::isfinite(_widest_peg) &&
        std::is_sorted(_shapes.begin(), _shapes.end(), [](const PegShape& a, const PegShape& b) { return a.y < b.y; });
    _near_pegs.build(_shapes, grid_reach());
}

void Sim::step(double dt) {
    // Negated so that NaN is refused too; dt <= 0.0 would let it through.
    if (!(dt > 0.0)) return;
    // Time beyond the cap is dropped, not caught up later. From an empty bank, a dt of 0.02 runs
    // two sub-steps and keeps about 0.0033 s.
    _acc = std::min(_acc + dt, MAX_FRAME);
    if (_acc >= SUBSTEP) _index_pegs();
    while (_acc >= SUBSTEP) {
        _acc = _acc - SUBSTEP;
        _substep(SUBSTEP);
    }
}

void Sim::_substep(double h) {
    // Has to run before any spawn of this sub-step: _is_live() compares addresses, so a ball
    // reused in the sub-step that removed it would pass for the old one.
    _recycle_removed();
    time = time + h;
    _end_fever();
    _decay_flashes(h);
    _move_bucket(h);
    _count_down_reset(h);
    for (Minion& m : minions) _step_minion(m, h);
    _step_balls(h);
}

void Sim::_flash(std::size_t peg) {
    if (peg >= _is_flashing.size()) _is_flashing.resize(pegs.size(), 0);
    // A peg listed twice would fade twice as fast.
    if (_is_flashing[peg]) return;
    _is_flashing[peg] = 1;
    _flashing.push_back(peg);
}

void Sim::_decay_flashes(double h) {
    for (std::size_t k = 0; k < _flashing.size();) {
        Peg& p = pegs[_flashing[k]];
        // A flash of 1 loses 1/30 per sub-step and is gone after about a quarter of a second.
        if (p.hit_flash > 0.0) p.hit_flash = std::max(0.0, p.hit_flash - PEG_FLASH_DECAY * h);
        if (p.hit_flash > 0.0) {
            ++k;
            continue;
        }
        // Faded, or put out by a board reset: the order of the list does not matter.
        _is_flashing[_flashing[k]] = 0;
        // Overwrites the index, so the flag has to be cleared first; k stays put so that the peg
        // moved here is handled next.
        _flashing[k] = _flashing.back();
        _flashing.pop_back();
    }
    if (bucket.flash > 0.0) bucket.flash = std::max(0.0, bucket.flash - BUCKET_FLASH_DECAY * h);
}

void Sim::_step_balls(double h) {
    // Balls spawned while the snapshot is walked (split balls) first move in the
    // next sub-step; balls removed meanwhile are skipped.
    _snapshot.clear();
    // Raw pointers stay valid while balls grows or shrinks, because each ball has its own
    // allocation and a removed one is parked in _removed.
    for (auto& b : balls) _snapshot.push_back(b.get());
    for (Ball* b : _snapshot) {
        if (_is_live(*b)) _step_ball(*b, h);
    }
}

void Sim::_step_ball(Ball& ball, double h) {
    ball.age = ball.age + h;
    // Wall and bucket bounces restart idle_time, so a ball that keeps bouncing is ended by its age
    // instead.
    if (ball.age > MAX_BALL_AGE) {
        _remove_ball(ball, ExitReason::Idle);
        return;
    }
    if (ball.portal_cooldown > 0.0) ball.portal_cooldown = std::max(0.0, ball.portal_cooldown - h);
    _apply_magnets(ball, h);
    Physics::integrate(ball, h, gravity_of(stats));
    ball.idle_time = ball.idle_time + h;
    if (Physics::collide_walls(ball, stats.wall_restitution)) {
        ball.idle_time = 0.0;
        _emit(SimEvent::wall_hit(ball));
    }

    const bool live = ball.fireball_until > time ? _burning_pass(ball) : _normal_pass(ball);
    // The pass has taken the ball out of play; going on could let the bucket catch it as well.
    if (!live) return;

    switch (Physics::collide_bucket(ball, bucket)) {
        case Physics::BucketContact::Caught:
            _catch_ball(ball);
            return;
        case Physics::BucketContact::Bounced:
            ball.idle_time = 0.0;
            break;
        case Physics::BucketContact::None:
            break;
    }

    ball.trail.push(ball.pos());

    if (ball.y - ball.r > Consts::BOARD_H) {
        // The re-entry is tried only when the rebound declines.
        if (_rebound(ball) || _spooky_reentry(ball)) return;
        _remove_ball(ball, ExitReason::Bottom);
        return;
    }
    if (ball.idle_time > IDLE_TIMEOUT) _remove_ball(ball, ExitReason::Idle);
}

bool Sim::fire(double angle) {
    // Checked once per shot, so a shot may pass the limit: with a limit of 3 and 2 balls live, a
    // shot of 5 leaves 7.
    if (active_player_balls() >= stats.max_concurrent_balls) return false;
    const double a = _clamp_angle(angle);
    const std::int64_t n = _bounded_count(stats.balls_per_shot, 1, MAX_BATCH_BALLS);
    // A last combo of 37 with a carry of 0.5 gives 18. The cap is applied before the cast, as a
    // huge double does not fit the integer.
    const double carried = std::floor(static_cast<double>(_last_player_combo) * stats.combo_carry);
    // A broken combo_carry (not a number, or hugely negative) carries nothing.
    const std::int64_t combo =
        !(carried > -1e18) ? 0 : static_cast<std::int64_t>(std::min(static_cast<double>(COMBO_CAP), carried));

    auto launch = [&](double fan_angle) {
        Ball& b =
            _spawn_ball(Consts::LAUNCHER_X, Consts::LAUNCHER_Y, fan_angle, Physics::LAUNCH_SPEED, BallSource::Player);
        // _spawn_ball() has emitted the spawn event by now, so these two fields are set after it.
        b.refires_left = stats.refires;
        b.combo = combo;
    };
    auto fan_angle = [&](std::int64_t i) {
        // Centres the fan on the aim: 3 balls sit at -8, 0 and 8 degrees from it, 4 balls at -12,
        // -4, 4 and 12.
        return a + (static_cast<double>(i) - static_cast<double>(n - 1) / 2) * FAN_STEP;
    };
    for (std::int64_t i = 0; i < n; ++i) launch(fan_angle(i));
    if (stats.mirror) {
        for (std::int64_t i = 0; i < n; ++i) launch(-fan_angle(i));
    }
    return true;
}

double Sim::_clamp_angle(double angle) {
    // std::clamp would hand NaN back unchanged, so a non-finite angle aims straight down.
    if (!std::isfinite(angle)) return 0.0;
    return std::clamp(angle, -MAX_AIM_ANGLE, MAX_AIM_ANGLE);
}

std::int64_t Sim::_bounded_count(std::int64_t n, std::int64_t lo, std::int64_t hi) { return std::clamp(n, lo, hi); }

Ball& Sim::_spawn_ball(double x, double y, double angle, double speed, BallSource source) {
    const double base = static_cast<double>(stats.ball_radius);
    // Never above the stats' radius, which the reach of the contact grid is built for.
    const double r = source == BallSource::Minion ? base - 1 : base;
    balls.push_back(_make_ball(x, y, angle, speed, r, source));
    Ball& b = *balls.back();
    _emit(SimEvent::ball_spawn(b));
    return b;
}

std::unique_ptr<Ball> Sim::_make_ball(double x, double y, double angle, double speed, double r, BallSource source) {
    std::unique_ptr<Ball> b;
    if (_spare.empty()) {
        b = std::make_unique<Ball>();
    } else {
        b = std::move(_spare.back());
        _spare.pop_back();
        // A fresh ball that keeps the darkened list's storage.
        std::vector<std::int64_t> darkened = std::move(b->darkened);
        *b = Ball{};
        darkened.clear();
        b->darkened = std::move(darkened);
    }
    // Room for a ball that darkens every peg once, so that a busy ball seldom
    // grows its list during play.
    if (b->darkened.capacity() < pegs.size()) b->darkened.reserve(pegs.size());
    // Ids rise and spawns append, which keeps balls sorted by id for the binary search in
    // _remove_ball().
    b->id = _next_ball_id++;
    b->x = x;
    b->y = y;
    // Angle 0 points straight down, as y grows downwards: it gives (0, speed), and 90 degrees
    // gives (speed, 0).
    b->vx = speed * std::sin(angle);
    b->vy = speed * std::cos(angle);
    b->r = r;
    b->source = source;
    return b;
}

std::int64_t Sim::active_player_balls() const {
    return std::count_if(balls.begin(), balls.end(), [](const auto& b) {
        return b->source == BallSource::Player || b->source == BallSource::Refire;
    });
}

bool Sim::_is_live(const Ball& ball) const {
    return std::none_of(_removed.begin(), _removed.end(), [&](const auto& b) { return b.get() == &ball; });
}

void Sim::_remove_ball(Ball& ball, ExitReason reason) {
    auto it = std::lower_bound(balls.begin(), balls.end(), ball.id,
                               [](const auto& b, std::int64_t id) { return b->id < id; });
    // A ball already removed is not found, so a second removal has no effect and emits no second
    // exit.
    if (it == balls.end() || it->get() != &ball) return;
    // Kept alive until the next sub-step, so that observers of this removal's
    // events can still read the ball.
    _removed.push_back(std::move(*it));
    balls.erase(it);
    _last_peg_hit.erase(ball.id);
    _fire_touching.erase(ball.id);
    _paying_hits.erase(ball.id);

    _last_call(ball);
    const BallSource s = ball.source;
    if (s == BallSource::Player || s == BallSource::Refire || s == BallSource::Split || s == BallSource::Spooky) {
        // Read by the next fire(); when several balls are out, the last to leave decides the
        // carried combo.
        _last_player_combo = ball.combo;
    }
    _vanish(ball);
    _emit(SimEvent::ball_exit(ball, reason));
}

void Sim::_recycle_removed() {
    for (auto& b : _removed) _spare.push_back(std::move(b));
    _removed.clear();
}

std::vector<Point> Sim::preview_path(double angle) const {
    std::vector<Point> points;
    preview_path(angle, points);
    return points;
}

void Sim::preview_path(double angle, std::vector<Point>& out) const {
    out.clear();
    const double a = _clamp_angle(angle);
    Ball ghost;
    ghost.id = -1;
    ghost.x = Consts::LAUNCHER_X;
    ghost.y = Consts::LAUNCHER_Y;
    ghost.vx = Physics::LAUNCH_SPEED * std::sin(a);
    ghost.vy = Physics::LAUNCH_SPEED * std::cos(a);
    ghost.r = static_cast<double>(stats.ball_radius);
    out.push_back(ghost.pos());

    // An aim length that is not a number previews nothing; a huge one is bounded.
    const double wanted = std::floor(stats.aim_length / SUBSTEP + 0.5);
    // An aim length of 0.5 s makes 60 steps; the bound of 7200 steps is a minute of flight.
    const std::int64_t steps =
        wanted > 0.0 ? static_cast<std::int64_t>(std::min(wanted, double(MAX_PREVIEW_STEPS))) : 0;
    const double gravity = gravity_of(stats);
    for (std::int64_t i = 1; i <= steps; ++i) {
        // Uses the same step and physics calls as a real ball but leaves out magnets, so their
        // pull is not shown.
        Physics::integrate(ghost, SUBSTEP, gravity);
        Physics::collide_walls(ghost, stats.wall_restitution);
        for (const Peg& p : pegs) {
            if (p.removed || !Physics::overlaps_peg(ghost, p)) continue;
            Physics::collide_ball_peg(ghost, p, stats.restitution);
            // The path ends at the first peg touched, with the position after the bounce is
            // resolved.
            out.push_back(ghost.pos());
            return;
        }
        if (i % 2 == 0) out.push_back(ghost.pos());
        if (ghost.y - ghost.r > Consts::BOARD_H) return;
    }
}
