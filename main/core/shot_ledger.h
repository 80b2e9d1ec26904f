// Which player shot each ball's coins belong to, and the coins credited to each
// recent shot: the best-shot statistic. Minion balls belong to no shot.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

#include "game/entities.h"

class ShotLedger {
public:
    // Shots whose coins still count besides the latest one.
    static constexpr std::int64_t SHOT_MEMORY = 20;

    // A shot the simulation accepted; totals of shots older than the memory go.
    void new_shot();
    // The shot of the ball: the one it was first credited under, else the current
    // one (split, spooky and refired balls alike); -1 for a minion ball.
    std::int64_t shot_for(const Ball& ball);
    // Adds the coins to the ball's shot; its new total, or none for a minion ball.
    std::optional<double> credit(const Ball& ball, double amount);
    // The ball has left the board.
    void forget(const Ball& ball) { _ball_shot.erase(ball.id); }
    // A new board: the balls and their shots are gone.
    void clear_balls();

    std::int64_t shot_seq() const { return _shot_seq; }

private:
    std::int64_t _shot_seq = 0;
    std::unordered_map<std::int64_t, std::int64_t> _ball_shot;
    std::map<std::int64_t, double> _shot_totals;
};
