// An hour of play with upgrades bought along the way: the simulation stays sound
// and replays identically.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/sim.h"
#include "game/stats.h"

namespace {

using Json = nlohmann::ordered_json;

// The levels after `minute` minutes: every upgrade that changes what happens on
// the board, rising over the hour, with the powers taking turns. The crowd stays
// small (the sanitised test build is slow), the variety large.
Stats stats_at(int minute) {
    const int lv = 1 + minute / 6;  // 1 … 10
    const Json upgrades = {
        {"pegValue", lv},      {"orangeCount", lv},     {"orangeBoost", lv},  {"purple", 1},
        {"luckyRange", lv},    {"green", 1},            {"powerSplit", 1},    {"powerSpooky", 1},
        {"powerFire", 1},      {"bomb", 1},             {"bombCount", lv / 4}, {"bolt", 1},
        {"boltCount", lv / 4}, {"magnet", 1},           {"bumper", 1},        {"portal", 1},
        {"vanish", minute >= 30 ? 2 : 1},               {"reboundNet", 2 * lv},
        {"lastCall", lv},      {"goldenBucket", lv},    {"freshBoard", 3 * lv},
        {"cleanSweep", lv},    {"longShot", lv},        {"densePegs", minute / 12},
        {"lowGravity", lv / 2}, {"bouncyWalls", lv / 2}, {"comboCarry", lv},  {"fatPegs", lv / 2},
        {"splitCount", lv / 5}, {"spookyCount", lv / 4}, {"fireTime", lv / 4},
        {"minionMulti", minute % 10 == 9 ? 2 : 0}, {"minionAim", lv / 2},  {"sturdy", lv / 4},  {"afterglow", lv},
        {"fullClear", lv},     {"revive", lv},          {"combo", lv},        {"bouncy", lv},
        {"mirror", minute % 20 >= 15 ? 1 : 0},          {"bucketWidth", lv},  {"refire", lv / 5},
        {"minion", minute >= 50 ? 2 : 1}, {"minionSpeed", lv / 2}, {"feverTime", lv}};
    const Json gems = {{"gOrangeMemory", lv / 4}, {"gMult", lv / 3}, {"gBallSize", lv / 5}};
    const char* powers[] = {"fever", "split", "spooky", "fireball"};
    return Economy::compute_stats(upgrades, gems, powers[(minute / 3) % 4]);
}

bool finite(double v) { return std::isfinite(v); }

// A running digest of the event stream, and a check that each event is whole.
struct StreamCheck {
    std::uint64_t digest = 1469598103934665603ull;
    std::int64_t events = 0;
    std::map<std::string, std::int64_t> seen;

    void mix(std::uint64_t v) { digest = (digest ^ v) * 1099511628211ull; }
    void mix(double v) {
        std::uint64_t bits = 0;  // std::bit_cast, which the WebAssembly build lacks
        std::memcpy(&bits, &v, sizeof bits);
        mix(bits);
    }

    void take(const SimEvent& e, double time) {
        ++events;
        ++seen[std::string(e.type_name())];
        mix(static_cast<std::uint64_t>(e.type));
        mix(time);
        for (const double v : {e.payout, e.bonus, e.mult, e.until}) {
            ASSERT_TRUE(finite(v)) << e.type_name();
            mix(v);
        }
        using T = SimEventType;
        const T t = e.type;
        const bool wants_ball = t == T::BallSpawn || t == T::MinionDrop || t == T::WallHit ||
                                t == T::Bumper || t == T::PegHit || t == T::LongShot ||
                                t == T::FullClear || t == T::PowerTriggered || t == T::Portal ||
                                t == T::BucketCatch || t == T::Rebound || t == T::LastCall ||
                                t == T::BallExit;
        const bool wants_peg = t == T::Bumper || t == T::PegHit || t == T::PegLit ||
                               t == T::Revive || t == T::Bomb;
        const bool wants_ends = t == T::LongShot || t == T::Portal;
        if (wants_ball) {
            ASSERT_NE(e.ball, nullptr) << e.type_name();
            mix(static_cast<std::uint64_t>(e.ball->id));
        }
        if (wants_peg) {
            ASSERT_NE(e.peg, nullptr) << e.type_name();
            mix(static_cast<std::uint64_t>(e.peg->id));
        }
        ASSERT_TRUE(!wants_ends || (e.from && e.to)) << e.type_name();
        ASSERT_TRUE(t != T::Bolt || e.from);
        ASSERT_TRUE(t != T::MinionDrop || e.minion);
        ASSERT_TRUE(t != T::PegsVanish || !e.peg_list.empty());
        for (const Peg* p : e.peg_list) {
            ASSERT_NE(p, nullptr);
            mix(static_cast<std::uint64_t>(p->id));
        }
        ASSERT_GE(e.payout, 0.0);
    }
};

// Plays `minutes` of the hour at the fastest game speed: a shot every two
// seconds, new levels every minute. Returns the stream's digest after each minute.
std::vector<std::uint64_t> play(StreamCheck& check, int minutes) {
    std::vector<std::uint64_t> digests;
    Sim sim(stats_at(0), 2, 12345);
    sim.event.subscribe([&](const SimEvent& e) { check.take(e, sim.time); });
    std::map<std::int64_t, int> frames_outside;  // by ball id
    constexpr double FRAME = 4.0 / 60;
    int frame = 0;
    for (int minute = 0; minute < minutes; ++minute) {
        sim.set_stats(stats_at(minute));
        for (int f = 0; f < 60 * 15; ++f, ++frame) {
            if (frame % 30 == 0) sim.fire(std::sin(frame * 0.37) * 1.6);
            sim.step(FRAME);
            if (::testing::Test::HasFatalFailure()) return digests;
            for (const auto& b : sim.balls) {
                EXPECT_TRUE(finite(b->x) && finite(b->y) && finite(b->vx) && finite(b->vy))
                    << "ball " << b->id;
                const bool outside = b->x < 0 || b->x > Consts::BOARD_W || b->y < 0 ||
                                     b->y - b->r > Consts::BOARD_H;
                int& n = frames_outside[b->id];
                n = outside ? n + 1 : 0;
                EXPECT_LT(n, 3) << "ball " << b->id << " stays outside the board";
            }
            EXPECT_TRUE(finite(sim.board_mult()) && sim.board_mult() >= 1.0);
            EXPECT_TRUE(finite(sim.reset_in()));
            if (::testing::Test::HasFailure()) return digests;
        }
        digests.push_back(check.digest);
    }
    return digests;
}

TEST(SimLongRun, AnHourOfUpgradedPlayStaysSoundAndReplaysExactly) {
    StreamCheck first;
    const std::vector<std::uint64_t> digests = play(first, 60);
    ASSERT_FALSE(HasFailure());
    // Everything the hour should have shown at least once.
    for (const char* type : {"ballSpawn", "minionDrop", "wallHit", "bumper", "pegHit", "pegLit",
                             "orangeBoost", "revive", "feverStart", "feverEnd", "powerTriggered",
                             "bomb", "bolt", "portal", "bucketCatch", "rebound", "lastCall",
                             "pegsVanish", "ballExit", "boardReset", "cleanSweep"}) {
        EXPECT_GT(first.seen[type], 0) << type;
    }
    // The replay is checked over the first minutes only: the sanitised build is slow.
    StreamCheck second;
    const std::vector<std::uint64_t> replayed = play(second, 10);
    EXPECT_EQ(replayed, std::vector<std::uint64_t>(digests.begin(), digests.begin() + 10));
}

}  // namespace
