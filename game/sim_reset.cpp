// A ball leaving through the bottom (rebound, spooky re-entry), the bonuses and
// vanishing pegs of a leaving ball, and the board's renewal: the full clear and
// the timed reset with its clean sweep and board-multiplier decay.
#include <algorithm>
#include <cmath>

#include "game/physics.h"
#include "game/sim.h"

bool Sim::_rebound(Ball& ball) {
    if (ball.rebound_left <= 0 || !(stats.rebound_chance > 0.0)) return false;
    // A failed roll keeps the rebound for the next time the ball falls out.
    if (!(_rng.next() < stats.rebound_chance)) return false;
    ball.rebound_left = 0;
    ball.y = Consts::BOARD_H - ball.r - 1;
    ball.vy = REBOUND_VY;
    ball.idle_time = 0.0;
    _emit(SimEvent::rebound(ball));
    return true;
}

bool Sim::_spooky_reentry(Ball& ball) {
    if (ball.spooky_left <= 0) return false;
    ball.spooky_left = ball.spooky_left - 1;
    ball.y = Consts::LAUNCHER_Y;
    // Re-entering never comes in faster than half a launch.
    ball.vy = std::min(std::abs(ball.vy), Physics::LAUNCH_SPEED * 0.5);
    ball.trail.clear();
    return true;
}

void Sim::_last_call(const Ball& ball) {
    if (stats.last_call_mult <= 1 || !ball.last_hit) return;
    const double bonus = ball.last_hit->payout * static_cast<double>(stats.last_call_mult - 1);
    _emit(SimEvent::last_call(ball, bonus));
}

void Sim::_vanish(Ball& ball) {
    const bool qualifies = ball.source == BallSource::Minion ? stats.vanish_minion : stats.vanish_player;
    if (!qualifies || ball.darkened.empty()) return;
    _vanished.clear();
    for (const std::int64_t id : ball.darkened) {
        // Pegs revived or restored since the ball darkened them are no longer lit and stay.
        if (id < 0 || id >= static_cast<std::int64_t>(pegs.size())) continue;
        Peg& p = pegs[static_cast<std::size_t>(id)];
        if (!p.lit || p.removed) continue;
        p.removed = true;
        _vanished.push_back(&p);
    }
    ball.darkened.clear();
    if (!_vanished.empty()) _emit(SimEvent::pegs_vanish(_vanished));
}

void Sim::_check_full_clear(Ball& ball) {
    std::int64_t cleared = 0;
    for (const Peg& p : pegs) {
        if (p.type == PegType::Bumper) continue;
        if (!p.lit && !p.removed) return;
        ++cleared;
    }
    // A board of bumpers only is never cleared.
    if (cleared == 0) return;
    const double bonus = stats.peg_base_value * static_cast<double>(cleared) * stats.global_mult * _board_mult *
                         static_cast<double>(stats.full_clear_mult);
    _emit(SimEvent::full_clear(bonus, cleared, ball));
    _reset_timer = stats.reset_interval;
    _timed_reset();
}

void Sim::_count_down_reset(double h) {
    _reset_timer = _reset_timer - h;
    if (_reset_timer > 0.0) return;
    // The overshoot is carried into the next period.
    _reset_timer = std::max(SUBSTEP, _reset_timer + stats.reset_interval);
    _timed_reset();
}

void Sim::_timed_reset() {
    if (stats.sweep_mult > 0.0) {
        const auto dark = std::count_if(pegs.begin(), pegs.end(), [](const Peg& p) { return p.lit || p.removed; });
        if (dark > 0) {
            const double bonus =
                stats.peg_base_value * stats.global_mult * static_cast<double>(dark) * stats.sweep_mult;
            _emit(SimEvent::clean_sweep(bonus, dark));
        }
    }
    // Written so that a share that is not a number keeps nothing.
    const double keep = stats.orange_memory > 0.0 ? std::min(stats.orange_memory, 1.0) : 0.0;
    _board_mult = 1 + (_board_mult - 1) * keep;
    reset_board();
}
