/*
 * Checks how balls leave through the bottom and how the board is renewed, comparing event lists in
 * exact order. The first tests place a falling ball below the board and run a sub-step: a rebound
 * or a spooky re-entry brings it back, otherwise last call and vanishing pegs are settled before
 * its exit. The later tests clear the board with hits or let the reset timer run out, then read
 * the bonuses, the board multiplier and the next countdown. Test access is used to set the timer
 * and multiplier directly, so a reset can be brought on in one sub-step.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/physics.h"
#include "game/sim.h"
#include "sim_test_access.h"
#include "sim_test_support.h"

namespace {

constexpr std::int64_t DRAW_STEP = 1831565813;  // the generator's state advance per draw

std::int64_t draws_between(const Rng& before, const Rng& after) {
    // The generator's state grows by a fixed step and wraps at the mask, so two states are enough
    // to tell how many draws lie between them. At most 15 can be found; -1 means no match and
    // equals no expected count.
    for (std::int64_t n = 0; n < 16; ++n) {
        if (((before.state() + n * DRAW_STEP) & Rng::MASK) == after.state()) return n;
    }
    return -1;
}

// A ball just below the board, falling: its next sub-step finds it wholly out.
Ball& falling_out(Sim& sim, double vy) { return place_ball(sim, 300, 740, 40, vy); }

// --- leaving through the bottom ------------------------------------------------

TEST(SimBottom, ReboundIsOneChanceRolledOnlyWhenItCanHappen) {
    const struct {
        const char* name;
        double chance;
        std::int64_t rebound_left;
        bool rebounds;
        // A draw is spent when the chance is above zero and the ball still has its rebound. A
        // chance of 1e-12 forces the draw yet makes it fail, which tells a failed roll from one
        // that was skipped.
        std::int64_t draws;
    } cases[] = {
        {"certain", 1.0, 1, true, 1},
        {"failed roll keeps the chance", 1e-12, 1, false, 1},
        {"no chance, no draw", 0.0, 1, false, 0},
        {"already used, no draw", 1.0, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stats s = test_stats();
        s.rebound_chance = c.chance;
        Sim sim(s);
        set_pegs(sim, {});
        Ball& ball = falling_out(sim, 800);
        ball.rebound_left = c.rebound_left;
        // Not zero, so that the rebound's reset of it can be seen.
        ball.idle_time = 3;
        EventLog log(sim);
        const Rng before = SimTestAccess::rng(sim);
        sim.step(Sim::SUBSTEP);

        EXPECT_EQ(draws_between(before, SimTestAccess::rng(sim)), c.draws);
        if (c.rebounds) {
            EXPECT_EQ(log.types(), std::vector<std::string>{"rebound"});
            // The ball, with radius 9, is put back at y 710, its lower edge one unit above the
            // bottom at 720, so it does not start the next sub-step outside.
            EXPECT_EQ(ball.y, 720 - 9 - 1);
            // The upward speed is a fixed 900 whatever the fall speed, while the sideways speed is
            // kept.
            EXPECT_EQ(ball.vy, -900);
            EXPECT_EQ(ball.vx, 40);
            EXPECT_EQ(ball.rebound_left, 0);
            EXPECT_EQ(ball.idle_time, 0);
        } else {
            EXPECT_EQ(log.types(), std::vector<std::string>{"ballExit"});
            EXPECT_EQ(ball.rebound_left, c.rebound_left);
        }
    }
}

TEST(SimBottom, AReboundedBallFallingOutAgainLeaves) {
    Stats s = test_stats();
    s.rebound_chance = 1.0;
    Sim sim(s);
    set_pegs(sim, {});
    Ball& ball = falling_out(sim, 800);
    sim.step(Sim::SUBSTEP);
    ASSERT_EQ(ball.rebound_left, 0);
    // Made after the first sub-step, so the rebound stays out of the list.
    EventLog log(sim);
    ball.y = 740;
    ball.vy = 800;
    sim.step(Sim::SUBSTEP);
    EXPECT_EQ(log.types(), std::vector<std::string>{"ballExit"});
    EXPECT_EQ(log.events[0]["reason"], "bottom");
}

TEST(SimBottom, SpookyReentryComesBackAtTheTopNoFasterThanHalfALaunch) {
    for (const double vy : {800.0, 200.0}) {
        SCOPED_TRACE(vy);
        Sim sim(test_stats());
        set_pegs(sim, {});
        Ball& ball = falling_out(sim, vy);
        ball.spooky_left = 2;
        // A copy moved by the same physics for one sub-step, gravity included, gives the position
        // and speed the ball had when it was found outside.
        Ball moved = ball;
        Physics::integrate(moved, Sim::SUBSTEP, Physics::GRAVITY);
        EventLog log(sim);
        sim.step(Sim::SUBSTEP);

        EXPECT_TRUE(log.events.empty());
        ASSERT_EQ(sim.balls.size(), 1u);
        EXPECT_EQ(ball.spooky_left, 1);
        EXPECT_EQ(ball.y, 40);
        EXPECT_EQ(ball.x, moved.x);
        EXPECT_EQ(ball.vx, moved.vx);
        // The cap is half the launch speed of 620: a fall at 800 is cut to 310, while one at 200
        // keeps the speed it has after gravity.
        EXPECT_EQ(ball.vy, std::min(moved.vy, 310.0));
        EXPECT_TRUE(ball.trail.empty());
    }
}

// --- a leaving ball's last call and vanishing pegs -------------------------------

TEST(SimLeaving, LastCallPaysTheLastPayoutAgainOnlyAfterAPayingHit) {
    const struct {
        const char* name;
        std::int64_t mult;
        bool paid;
        std::vector<std::string> events;
        // The last payout was already paid once, so last call adds it mult - 1 more times: 10 * (3
        // - 1) = 20. A multiplier of 1 adds nothing and reports nothing.
        double bonus;
    } cases[] = {
        {"triple of 10", 3, true, {"lastCall", "ballExit"}, 20},
        {"never paid", 3, false, {"ballExit"}, 0},
        {"not bought", 1, true, {"ballExit"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stats s = test_stats();
        s.last_call_mult = c.mult;
        Sim sim(s);
        set_pegs(sim, {});
        Ball& ball = falling_out(sim, 800);
        // Without a last_hit there is no payout to repeat, and the exit is the sole event.
        if (c.paid) ball.last_hit = LastHit{0, 10.0};
        EventLog log(sim);
        sim.step(Sim::SUBSTEP);
        EXPECT_EQ(log.types(), c.events);
        if (c.events.size() == 2) {
            EXPECT_EQ(log.events[0]["bonus"], c.bonus);
            EXPECT_EQ(log.events[0]["ball"], ball.id);
        }
        // The last call's bonus is not added to the ball's own earnings.
        EXPECT_EQ(ball.earned, 0.0);
    }
}

TEST(SimLeaving, VanishTakesTheStillLitPegsTheBallDarkened) {
    const struct {
        const char* name;
        BallSource source;
        // Split balls follow the player's setting. A minion's ball needs the minion setting; the
        // player's alone leaves its pegs in place.
        bool vanish_player, vanish_minion, vanishes;
    } cases[] = {
        {"player ball, player vanish", BallSource::Player, true, false, true},
        {"split ball, player vanish", BallSource::Split, true, false, true},
        {"minion ball needs minion vanish", BallSource::Minion, true, false, false},
        {"minion ball, minion vanish", BallSource::Minion, true, true, true},
        {"player ball without vanish", BallSource::Player, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stats s = test_stats();
        s.vanish_player = c.vanish_player;
        s.vanish_minion = c.vanish_minion;
        s.last_call_mult = 2;
        Sim sim(s);
        set_pegs(sim, {{100, 100}, {200, 100}, {300, 100}, {400, 100}, {500, 100}, {600, 100}});
        for (Peg& p : sim.pegs) p.lit = true;
        sim.pegs[2].lit = false;     // revived since the ball lit it
        sim.pegs[3].removed = true;  // already vanished with another ball
        Ball& ball = falling_out(sim, 800);
        ball.source = c.source;
        ball.last_hit = LastHit{4, 1.0};
        // Peg 2 is unlit again, 3 is already gone and 99 is not on this board, so [4,0,1] is left,
        // in the order the ball darkened them.
        ball.darkened = {4, 0, 2, 3, 1, 99};
        EventLog log(sim);
        sim.step(Sim::SUBSTEP);

        if (c.vanishes) {
            EXPECT_EQ(log.types(), (std::vector<std::string>{"lastCall", "pegsVanish", "ballExit"}));
            EXPECT_EQ(log.of("pegsVanish").at(0)["pegs"], nlohmann::ordered_json::parse("[4,0,1]"));
            EXPECT_TRUE(ball.darkened.empty());
        } else {
            EXPECT_EQ(log.types(), (std::vector<std::string>{"lastCall", "ballExit"}));
        }
        EXPECT_EQ(sim.pegs[0].removed, c.vanishes);
        EXPECT_FALSE(sim.pegs[2].removed);
        // Peg 5 is lit but not on this ball's list, so it stays.
        EXPECT_FALSE(sim.pegs[5].removed);
    }
}

// --- board renewal -------------------------------------------------------------

TEST(SimFullClear, ClearingTheLastPegPaysResetsAndThenActsOnTheNewKind) {
    Stats s = test_stats();
    s.sweep_mult = 1.0;
    s.bomb_count = 2;  // the reset turns both oranges into bombs
    s.peg_base_value = 2.0;
    s.global_mult = 1.5;
    s.full_clear_mult = 6;
    s.reset_interval = 50;
    Sim sim(s);
    set_pegs(sim, {{100, 300, PegType::Orange}, {500, 300, PegType::Orange}});
    // With 3 s left, a restart at the full 50 can be told from a countdown that carries its
    // remainder over.
    SimTestAccess::reset_timer(sim) = 3;
    EventLog log(sim);

    Ball& ball = place_ball(sim, 0, 0, 0, 0);
    drop_onto(sim, ball, sim.pegs[0]);
    ASSERT_EQ(log.types(), (std::vector<std::string>{"ballSpawn", "pegHit", "pegLit", "orangeBoost"}));
    log.clear();
    // Lighting the last peg runs the whole chain in one sub-step: the bonuses are worked out on
    // the old board, the reset turns peg 1 into a bomb, and the same hit then sets it off.
    drop_onto(sim, ball, sim.pegs[1]);

    EXPECT_EQ(log.types(), (std::vector<std::string>{"pegHit", "pegLit", "orangeBoost", "longShot", "fullClear",
                                                     "cleanSweep", "boardReset", "bomb"}));
    const double mult = 1.2 * 1.2;
    EXPECT_EQ(log.of("orangeBoost").at(0)["mult"], mult);
    const auto clear = log.of("fullClear").at(0);
    // Two pegs at 2.0, times 1.5, times two orange boosts of 1.2, times 6 make 51.84. The
    // multiplier is the one from before the reset, which puts it back to 1.
    EXPECT_EQ(clear["bonus"], 2.0 * 2 * 1.5 * mult * 6);
    EXPECT_EQ(clear["pegs"], 2);
    EXPECT_EQ(clear["ball"], ball.id);
    // The sweep leaves the board multiplier out: 2.0 * 1.5 * 2 pegs * 1.0 = 6.
    EXPECT_EQ(log.of("cleanSweep").at(0)["bonus"], 2.0 * 1.5 * 2 * 1.0);
    EXPECT_EQ(log.of("bomb").at(0)["peg"], 1);
    EXPECT_EQ(sim.board_mult(), 1.0);
    EXPECT_EQ(sim.reset_in(), 50.0);
    EXPECT_EQ(sim.pegs[1].type, PegType::Bomb);
}

TEST(SimFullClear, ABoardOfBumpersOnlyIsNeverCleared) {
    Sim sim(test_stats());
    // Bumpers do not count as pegs to light, and having none left to light must not pass for a
    // cleared board.
    set_pegs(sim, {{450, 300, PegType::Bumper}, {300, 400, PegType::Bumper}});
    EventLog log(sim);
    Ball& ball = place_ball(sim, 0, 0, 0, 0);
    drop_onto(sim, ball, sim.pegs[0]);
    sim.step(3.0);
    EXPECT_EQ(log.of("bumper").size(), 1u);
    EXPECT_TRUE(log.of("fullClear").empty());
    EXPECT_TRUE(log.of("boardReset").empty());
}

TEST(SimTimedReset, TheCountdownCarriesItsOvershoot) {
    const struct {
        // One sub-step takes 0.002 to about -0.0063, and the interval is added to that: 10 gives
        // about 9.9937. An interval of 0.001 would still leave it below zero, so the countdown
        // becomes one sub-step instead.
        double interval, restart;
    } cases[] = {
        {10.0, (0.002 - Sim::SUBSTEP) + 10.0}, {0.001, Sim::SUBSTEP},  // shorter than the overshoot
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        Stats s = test_stats();
        s.reset_interval = c.interval;
        Sim sim(s);
        SimTestAccess::reset_timer(sim) = 0.002;
        EventLog log(sim);
        sim.step(Sim::SUBSTEP);
        EXPECT_EQ(log.types(), std::vector<std::string>{"boardReset"});
        EXPECT_EQ(sim.reset_in(), c.restart);
    }
    // Checks the table's own formula against a worked number, since the loop compares the sim with
    // that formula.
    EXPECT_NEAR((0.002 - Sim::SUBSTEP) + 10.0, 9.9937, 1e-4);
}

TEST(SimTimedReset, SweepsDarkPegsAndKeepsAShareOfTheBoardMultiplier) {
    const struct {
        const char* name;
        // Memory is the share of the multiplier above 1 that is kept, held between 0 and 1: from
        // 2.0, a memory of 0.4 leaves 1 + 1.0 * 0.4 = 1.4, and 3.0 leaves the full 2.0.
        double sweep, memory;
        bool swept;
        double mult_after;
    } cases[] = {
        {"no sweep, no memory", 0.0, 0.0, false, 1.0},
        {"sweep, memory 0.4", 1.5, 0.4, true, 1.4},
        {"memory above 1 keeps all", 1.5, 3.0, true, 2.0},
        {"negative memory keeps none", 1.5, -1.0, true, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stats s = test_stats();
        s.sweep_mult = c.sweep;
        s.orange_memory = c.memory;
        s.peg_base_value = 2.0;
        s.global_mult = 1.5;
        Sim sim(s);
        std::vector<PegSpec> board;
        for (int i = 0; i < 25; ++i) board.push_back({40.0 + 30 * i, 300});
        set_pegs(sim, board);
        // Makes 20 of the 25 pegs dark, odd ones lit and even ones removed, because the sweep
        // counts both kinds. The last five stay unlit, so the board is not cleared.
        for (int i = 0; i < 20; ++i) (i % 2 ? sim.pegs[i].lit : sim.pegs[i].removed) = true;
        SimTestAccess::board_mult(sim) = 2.0;
        // Less than one sub-step, so the reset comes in the single step below.
        SimTestAccess::reset_timer(sim) = 0.001;
        EventLog log(sim);
        sim.step(Sim::SUBSTEP);

        if (c.swept) {
            EXPECT_EQ(log.types(), (std::vector<std::string>{"cleanSweep", "boardReset"}));
            // Base 2.0 times 1.5, times 20 dark pegs, times the sweep's 1.5 is 90; the board
            // multiplier of 2.0 plays no part.
            EXPECT_EQ(log.events[0]["bonus"], 2.0 * 1.5 * 20 * 1.5);
            EXPECT_EQ(log.events[0]["darkPegs"], 20);
        } else {
            EXPECT_EQ(log.types(), std::vector<std::string>{"boardReset"});
        }
        EXPECT_DOUBLE_EQ(sim.board_mult(), c.mult_after);
        // The reset brings back removed pegs as well as unlighting the lit ones, with or without a
        // sweep.
        for (const Peg& p : sim.pegs) EXPECT_FALSE(p.lit || p.removed);
    }
}

}  // namespace
