// Helpers for the simulation tests: a recorder of the event stream as the tool
// prints it, hand-made boards and balls placed exactly where a test wants them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/json_text.h"
#include "game/sim.h"

// Every event the simulation emits, as its tool line.
struct EventLog {
    std::vector<nlohmann::ordered_json> events;

    explicit EventLog(Sim& sim) {
        sim.event.subscribe([this, &sim](const SimEvent& e) { events.push_back(event_to_json(e, sim.time)); });
    }
    std::vector<std::string> types() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e["type"].get<std::string>());
        return out;
    }
    std::vector<nlohmann::ordered_json> of(const std::string& type) const {
        std::vector<nlohmann::ordered_json> out;
        for (const auto& e : events) {
            if (e["type"] == type) out.push_back(e);
        }
        return out;
    }
    std::string text() const {
        std::string out;
        for (const auto& e : events) out += JsonText::dump(e) + "\n";
        return out;
    }
    void clear() { events.clear(); }
};

// Quiet tuning for hand-made boards: plain payouts, no resets in sight, room for
// many player balls.
inline Stats test_stats() {
    Stats s;
    s.orange_count = 0;
    s.reset_interval = 1000.0;
    s.max_concurrent_balls = 100;
    return s;
}

// A full board with every special peg kind on it.
inline Stats crowded_stats() {
    Stats s;
    s.peg_target = 165;
    s.magnet_count = 3;
    s.bomb_count = 2;
    s.bolt_count = 2;
    s.bumper_count = 3;
    s.portal_unlocked = true;
    s.purple_unlocked = true;
    return s;
}

struct PegSpec {
    double x;
    double y;
    PegType type = PegType::Blue;
};

// Replaces the board with exactly these pegs, ids in the given order.
inline void set_pegs(Sim& sim, const std::vector<PegSpec>& specs) {
    sim.pegs.clear();
    for (const auto& s : specs) sim.pegs.emplace_back(static_cast<std::int64_t>(sim.pegs.size()), s.x, s.y, s.type);
}

// Fires one player ball and puts it where the test wants it.
inline Ball& place_ball(Sim& sim, double x, double y, double vx, double vy) {
    const auto before = sim.balls.size();
    sim.fire(0.0);
    Ball& b = *sim.balls[before];
    b.x = x;
    b.y = y;
    b.vx = vx;
    b.vy = vy;
    return b;
}

// Puts the ball just above the peg, falling onto it, and runs one sub-step: the
// ball bounces off the peg's top and hits it.
inline void drop_onto(Sim& sim, Ball& ball, const Peg& peg) {
    ball.x = peg.x;
    ball.y = peg.y - (peg.r + ball.r) + 1.0;
    ball.vx = 0.0;
    ball.vy = 200.0;
    sim.step(Sim::SUBSTEP);
}
