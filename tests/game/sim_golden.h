// The pinned run: an hour of upgraded play, the same calls every time, and a hash
// of everything it reports and of where it ends, recorded in
// tests/fixtures/sim_golden.json. The long-run test checks it in the sanitised
// Debug build, the Release benchmark in Release codegen: the two agree bit for bit.
//
// Record it again (PEGFALL_RECORD_SIM_GOLDEN=1 build/debug/tests/test_game
// --gtest_filter=SimLongRun.*) only for an intended change of what the simulation
// does; any other change of the hash is a fault.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/sim.h"
#include "game/stats.h"
#include "tests/game/golden_fixture.h"
#include "tests/game/sim_test_access.h"

namespace SimGolden {

using Json = nlohmann::ordered_json;

inline const std::string FIXTURE = PEGFALL_TEST_FIXTURES "/sim_golden.json";
inline constexpr const char* RECORD_ENV = "PEGFALL_RECORD_SIM_GOLDEN";

constexpr int MINUTES = 60;
constexpr std::int64_t BOARD_INDEX = 2;
constexpr std::int64_t BOARD_SEED = 12345;
// The fastest game speed: a frame covers four sixtieths of a simulated second.
constexpr double FRAME = 4.0 / 60;
constexpr int FRAMES_PER_MINUTE = 60 * 15;
constexpr int FRAMES_PER_SHOT = 30;  // two simulated seconds

// The levels bought by `minute` minutes: every upgrade that changes what happens
// on the board, rising over the hour, the powers taking turns. The crowd stays
// small (the sanitised test build is slow), the variety large. The ids are the
// shipped catalogues' own; the long-run test checks that they are.
struct Purchases {
    Levels upgrades;
    Levels gems;
    const char* power;
};

inline Purchases levels_at(int minute) {
    const int lv = 1 + minute / 6;  // 1 … 10
    const char* powers[] = {"fever", "split", "spooky", "fireball"};
    return {{{"pegValue", lv},
             {"orangeCount", lv},
             {"orangeBoost", lv},
             {"purple", 1},
             {"luckyRange", lv},
             {"green", 1},
             {"powerSplit", 1},
             {"powerSpooky", 1},
             {"powerFire", 1},
             {"bomb", 1},
             {"bombCount", lv / 4},
             {"bombRadius", lv / 2},
             {"bolt", 1},
             {"boltCount", lv / 4},
             {"boltChain", lv / 4},
             {"magnet", 1},
             {"magnetCount", lv / 4},
             {"magnetPull", lv / 2},
             {"bumper", 1},
             {"bumperCount", lv / 4},
             {"bumperCharge", lv / 2},
             {"portal", 1},
             {"vanish", minute >= 30 ? 2 : 1},
             {"reboundNet", 2 * lv},
             {"lastCall", lv},
             {"goldenBucket", lv},
             {"freshBoard", 3 * lv},
             {"cleanSweep", lv},
             {"longShot", lv},
             {"densePegs", minute / 12},
             {"lowGravity", lv / 2},
             {"bouncyWalls", lv / 2},
             {"comboCarry", lv},
             {"fatPegs", lv / 2},
             {"splitCount", lv / 5},
             {"spookyCount", lv / 4},
             {"fireTime", lv / 4},
             {"minionMulti", minute % 10 == 9 ? 2 : 0},
             {"minionAim", lv / 2},
             {"sturdy", lv / 4},
             {"afterglow", lv},
             {"fullClear", lv},
             {"revive", lv},
             {"combo", lv},
             {"bouncy", lv},
             {"mirror", minute % 20 >= 15 ? 1 : 0},
             {"bucketWidth", lv},
             {"refire", lv / 5},
             {"multishot", minute % 15 >= 12 ? 1 : 0},
             {"ballCap", lv / 5},
             {"minion", minute >= 50 ? 2 : 1},
             {"minionSpeed", lv / 2},
             {"feverTime", lv}},
            {{"gOrangeMemory", lv / 4}, {"gMult", lv / 3}, {"gBallSize", lv / 5}, {"gExtraBall", lv / 5}},
            powers[(minute / 3) % 4]};
}

inline Stats stats_at(int minute) {
    const Purchases levels = levels_at(minute);
    return Economy::compute_stats(levels.upgrades, levels.gems, power_from_name(levels.power));
}

// Every event's type and every one of its fields, bit for bit, with the whole of
// each ball, peg and minion it names as they are at that moment.
class StreamHash {
public:
    void take(const SimEvent& e, double time) {
        ++_events;
        _hash.take(e.type);
        _hash.take(time);
        for (const double v : {e.payout, e.bonus, e.mult, e.until}) _hash.take(v);
        for (const std::int64_t v : {e.combo, e.count}) _hash.take(v);
        _hash.take(e.lit);
        _hash.take(e.refired);
        _hash.take(e.power);
        _hash.take(e.reason);
        take(e.ball);
        for (const Peg* p : {e.peg, e.from, e.to}) take(p);
        take(e.minion);
        _hash.take(e.peg_list.size());
        for (const Peg* p : e.peg_list) take(p);
    }

    // The simulation as it stands: its clock, board, balls, minions, bucket and
    // the generator's next draw.
    void take_state(const Sim& sim) {
        _hash.take(sim.time);
        _hash.take(sim.board_index);
        _hash.take(sim.fever_until);
        _hash.take(sim.board_mult());
        _hash.take(sim.reset_in());
        _hash.take(sim.active_player_balls());
        _hash.take(SimTestAccess::rng(sim).peek(0));
        const Bucket& b = sim.bucket;
        for (const double v : {b.x, b.w, b.y, b.h, b.flash}) _hash.take(v);
        _hash.take(b.dir);
        _hash.take(sim.pegs.size());
        for (const Peg& p : sim.pegs) take(&p);
        _hash.take(sim.balls.size());
        for (const auto& ball : sim.balls) take_whole(*ball);
        _hash.take(sim.minions.size());
        for (const Minion& m : sim.minions) take(&m);
    }

    std::int64_t events() const { return _events; }
    std::string hex() const { return _hash.hex(); }

private:
    void take(const Ball* b) {
        _hash.take(b != nullptr);
        if (!b) return;
        _hash.take(b->id);
        for (const double v : {b->x, b->y, b->vx, b->vy, b->r, b->fireball_until, b->portal_cooldown, b->earned})
            _hash.take(v);
        _hash.take(b->source);
        for (const std::int64_t v : {b->combo, b->refires_left, b->spooky_left, b->rebound_left}) _hash.take(v);
    }
    void take(const Peg* p) {
        _hash.take(p != nullptr);
        if (!p) return;
        _hash.take(p->id);
        for (const double v : {p->x, p->y, p->r, p->hit_flash}) _hash.take(v);
        _hash.take(p->type);
        _hash.take(p->hp);
        _hash.take(p->max_hp);
        _hash.take(p->lit);
        _hash.take(p->removed);
    }
    void take(const Minion* m) {
        _hash.take(m != nullptr);
        if (!m) return;
        _hash.take(m->id);
        for (const double v : {m->x, m->target_x, m->timer, m->bob}) _hash.take(v);
    }
    // What take(const Ball*) leaves out: the ball's history.
    void take_whole(const Ball& b) {
        take(&b);
        _hash.take(b.last_hit.has_value());
        if (b.last_hit) {
            _hash.take(b.last_hit->peg);
            _hash.take(b.last_hit->payout);
        }
        for (const double v : {b.idle_time, b.stall_time, b.age}) _hash.take(v);
        _hash.take(b.trail.size());
        for (std::size_t i = 0; i < b.trail.size(); ++i) {
            _hash.take(b.trail[i].x);
            _hash.take(b.trail[i].y);
        }
        _hash.take(b.darkened.size());
        for (const std::int64_t id : b.darkened) _hash.take(id);
    }

    GoldenHash _hash;
    std::int64_t _events = 0;
};

// The run: one shot every FRAMES_PER_SHOT frames at an angle that sweeps the
// board, new levels at the start of every minute.
class Run {
public:
    Run() : sim(stats_at(0), BOARD_INDEX, BOARD_SEED) {
        sim.event.subscribe([this](const SimEvent& e) { _stream.take(e, sim.time); });
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Plays the next minute; `after_frame(sim)` runs after every frame, and its
    // false stops the run there. Returns whether the minute was played whole.
    template <typename AfterFrame>
    bool play_minute(AfterFrame&& after_frame) {
        sim.set_stats(stats_at(_minute++));
        for (int f = 0; f < FRAMES_PER_MINUTE; ++f, ++_frame) {
            if (_frame % FRAMES_PER_SHOT == 0) sim.fire(std::sin(_frame * 0.37) * 1.6);
            sim.step(FRAME);
            if (!after_frame(static_cast<const Sim&>(sim))) return false;
        }
        return true;
    }
    bool play_minute() {
        return play_minute([](const Sim&) { return true; });
    }

    // The hash of the stream so far.
    std::string stream_hash() const { return _stream.hex(); }
    // The hash of the stream so far and then of the simulation as it stands.
    std::string final_hash() const {
        StreamHash both = _stream;
        both.take_state(sim);
        return both.hex();
    }
    std::int64_t events() const { return _stream.events(); }

    Sim sim;

private:
    StreamHash _stream;
    int _minute = 0;
    int _frame = 0;
};

// What the fixture records: the stream's hash after every minute, so that a
// difference shows the minute it starts in, and the final hash.
struct Record {
    std::vector<std::string> minutes;
    std::string hash;
    std::int64_t events = 0;

    static Record read(const nlohmann::json& fixture) {
        Record r;
        if (!fixture.is_object()) return r;
        r.hash = fixture.value("hash", std::string());
        r.events = fixture.value("events", std::int64_t{0});
        if (fixture.contains("minutes") && fixture["minutes"].is_array()) {
            for (const auto& m : fixture["minutes"]) r.minutes.push_back(m.is_string() ? m.get<std::string>() : "");
        }
        return r;
    }
};

}  // namespace SimGolden
