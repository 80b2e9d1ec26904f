// What the simulation reports: one tagged record per happening (a peg hit, a ball
// leaving, a board reset, …), delivered synchronously to the simulation's hook.
// Balls, pegs and minions are referenced, not copied: during delivery they show
// their state at the moment of emission.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/consts.h"
#include "game/entities.h"

// In the order in which the kinds first appear within a sub-step.
enum class SimEventType : std::uint8_t {
    FeverEnd,
    CleanSweep,
    BoardReset,
    BallSpawn,
    MinionDrop,
    WallHit,
    Bumper,
    PegHit,
    PegLit,
    OrangeBoost,
    LongShot,
    FullClear,
    Revive,
    FeverStart,
    PowerTriggered,
    Bomb,
    Bolt,
    Portal,
    BucketCatch,
    Rebound,
    LastCall,
    PegsVanish,
    BallExit,
};

inline constexpr std::array<std::string_view, 23> SIM_EVENT_NAMES = {
    "feverEnd", "cleanSweep",  "boardReset",  "ballSpawn", "minionDrop", "wallHit",    "bumper",         "pegHit",
    "pegLit",   "orangeBoost", "longShot",    "fullClear", "revive",     "feverStart", "powerTriggered", "bomb",
    "bolt",     "portal",      "bucketCatch", "rebound",   "lastCall",   "pegsVanish", "ballExit",
};

// Why a ball left the board.
enum class ExitReason : std::uint8_t { Bottom, Bucket, Idle };

constexpr std::string_view name_of(ExitReason r) {
    constexpr std::array<std::string_view, 3> names = {"bottom", "bucket", "idle"};
    return names[static_cast<int>(r)];
}

// One event. Only the fields its type carries are meaningful; the named makers
// below fill exactly those.
struct SimEvent {
    SimEventType type = SimEventType::BoardReset;

    const Ball* ball = nullptr;
    const Peg* peg = nullptr;        // bumper, pegHit, pegLit, revive, bomb
    const Minion* minion = nullptr;  // minionDrop
    const Peg* from = nullptr;       // longShot, bolt, portal
    const Peg* to = nullptr;         // longShot, portal
    // bomb "hits", bolt "to", pegsVanish "pegs"; points into the simulation's own
    // buffers and is valid only during delivery.
    std::span<const Peg* const> peg_list;

    double payout = 0.0;                     // pegHit: 0 when the hit paid nothing
    double bonus = 0.0;                      // cleanSweep, longShot, fullClear, bucketCatch, lastCall
    double mult = 0.0;                       // orangeBoost: the new board multiplier
    double until = 0.0;                      // feverStart: simulated time at which fever ends
    std::int64_t combo = 0;                  // pegHit: the ball's combo after the hit
    std::int64_t count = 0;                  // cleanSweep "darkPegs", fullClear "pegs"
    bool lit = false;                        // pegHit: the peg's lit after the hit
    bool refired = false;                    // bucketCatch
    PowerId power = PowerId::Fever;          // powerTriggered
    ExitReason reason = ExitReason::Bottom;  // ballExit

    // "pegHit", "ballExit", …
    std::string_view type_name() const { return SIM_EVENT_NAMES[static_cast<int>(type)]; }

    static SimEvent fever_end() { return _of(SimEventType::FeverEnd); }
    static SimEvent clean_sweep(double bonus, std::int64_t dark_pegs) {
        SimEvent e = _of(SimEventType::CleanSweep);
        e.bonus = bonus;
        e.count = dark_pegs;
        return e;
    }
    static SimEvent board_reset() { return _of(SimEventType::BoardReset); }
    static SimEvent ball_spawn(const Ball& ball) { return _with_ball(SimEventType::BallSpawn, ball); }
    static SimEvent minion_drop(const Minion& minion, const Ball& ball) {
        SimEvent e = _with_ball(SimEventType::MinionDrop, ball);
        e.minion = &minion;
        return e;
    }
    static SimEvent wall_hit(const Ball& ball) { return _with_ball(SimEventType::WallHit, ball); }
    static SimEvent bumper(const Peg& peg, const Ball& ball) {
        SimEvent e = _with_ball(SimEventType::Bumper, ball);
        e.peg = &peg;
        return e;
    }
    static SimEvent peg_hit(const Peg& peg, const Ball& ball, double payout, std::int64_t combo, bool lit) {
        SimEvent e = _with_ball(SimEventType::PegHit, ball);
        e.peg = &peg;
        e.payout = payout;
        e.combo = combo;
        e.lit = lit;
        return e;
    }
    static SimEvent peg_lit(const Peg& peg) { return _with_peg(SimEventType::PegLit, peg); }
    static SimEvent orange_boost(double mult) {
        SimEvent e = _of(SimEventType::OrangeBoost);
        e.mult = mult;
        return e;
    }
    static SimEvent long_shot(const Ball& ball, double bonus, const Peg& from, const Peg& to) {
        SimEvent e = _with_ball(SimEventType::LongShot, ball);
        e.bonus = bonus;
        e.from = &from;
        e.to = &to;
        return e;
    }
    static SimEvent full_clear(double bonus, std::int64_t pegs, const Ball& ball) {
        SimEvent e = _with_ball(SimEventType::FullClear, ball);
        e.bonus = bonus;
        e.count = pegs;
        return e;
    }
    static SimEvent revive(const Peg& peg) { return _with_peg(SimEventType::Revive, peg); }
    static SimEvent fever_start(double until) {
        SimEvent e = _of(SimEventType::FeverStart);
        e.until = until;
        return e;
    }
    static SimEvent power_triggered(PowerId power, const Ball& ball) {
        SimEvent e = _with_ball(SimEventType::PowerTriggered, ball);
        e.power = power;
        return e;
    }
    static SimEvent bomb(const Peg& bomb, std::span<const Peg* const> hits) {
        SimEvent e = _with_peg(SimEventType::Bomb, bomb);
        e.peg_list = hits;
        return e;
    }
    static SimEvent bolt(const Peg& bolt, std::span<const Peg* const> struck) {
        SimEvent e = _of(SimEventType::Bolt);
        e.from = &bolt;
        e.peg_list = struck;
        return e;
    }
    static SimEvent portal(const Peg& from, const Peg& to, const Ball& ball) {
        SimEvent e = _with_ball(SimEventType::Portal, ball);
        e.from = &from;
        e.to = &to;
        return e;
    }
    static SimEvent bucket_catch(const Ball& ball, bool refired, double bonus) {
        SimEvent e = _with_ball(SimEventType::BucketCatch, ball);
        e.refired = refired;
        e.bonus = bonus;
        return e;
    }
    static SimEvent rebound(const Ball& ball) { return _with_ball(SimEventType::Rebound, ball); }
    static SimEvent last_call(const Ball& ball, double bonus) {
        SimEvent e = _with_ball(SimEventType::LastCall, ball);
        e.bonus = bonus;
        return e;
    }
    static SimEvent pegs_vanish(std::span<const Peg* const> pegs) {
        SimEvent e = _of(SimEventType::PegsVanish);
        e.peg_list = pegs;
        return e;
    }
    static SimEvent ball_exit(const Ball& ball, ExitReason reason) {
        SimEvent e = _with_ball(SimEventType::BallExit, ball);
        e.reason = reason;
        return e;
    }

private:
    static SimEvent _of(SimEventType type) {
        SimEvent e;
        e.type = type;
        return e;
    }
    static SimEvent _with_ball(SimEventType type, const Ball& ball) {
        SimEvent e = _of(type);
        e.ball = &ball;
        return e;
    }
    static SimEvent _with_peg(SimEventType type, const Peg& peg) {
        SimEvent e = _of(type);
        e.peg = &peg;
        return e;
    }
};

// The event as the tool prints it (through JsonText::dump): {"t":time,"type":name, then the type's fields
// under their names and in their order}. Balls, pegs and minions appear as ids.
nlohmann::ordered_json event_to_json(const SimEvent& event, double time);

// The observer hook: every subscriber gets each event, in subscription order.
class SimEventHook {
public:
    using Handler = std::function<void(const SimEvent&)>;
    using Token = std::uint64_t;

    Token subscribe(Handler handler) {
        _subscribers.emplace_back(_next_token, std::move(handler));
        return _next_token++;
    }
    void unsubscribe(Token token) {
        std::erase_if(_subscribers, [token](const auto& s) { return s.first == token; });
    }
    void emit(const SimEvent& event) const {
        for (const auto& s : _subscribers) s.second(event);
    }

private:
    std::vector<std::pair<Token, Handler>> _subscribers;
    Token _next_token = 1;
};
