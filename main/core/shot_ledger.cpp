/*
 * Files each player ball under the shot current when it is first looked up, and adds its later
 * coins to that shot's total.
 */
#include "main/core/shot_ledger.h"

#include "game/capped_sum.h"

void ShotLedger::new_shot() {
    ++_shot_seq;
    // Keeps the current shot and the SHOT_MEMORY before it: at shot 25, totals below 5 go.
    _shot_totals.erase(_shot_totals.begin(), _shot_totals.lower_bound(_shot_seq - SHOT_MEMORY));
}

std::int64_t ShotLedger::shot_for(const Ball& ball) {
    if (const auto it = _ball_shot.find(ball.id); it != _ball_shot.end()) return it->second;
    if (ball.source == BallSource::Minion) return -1;
    _ball_shot[ball.id] = _shot_seq;
    return _shot_seq;
}

std::optional<double> ShotLedger::credit(const Ball& ball, double amount) {
    const std::int64_t shot = shot_for(ball);
    if (shot < 0) return std::nullopt;
    double& total = _shot_totals[shot];
    total = capped_sum(total, amount);
    return total;
}

void ShotLedger::clear_balls() {
    _ball_shot.clear();
    _shot_totals.clear();
}
