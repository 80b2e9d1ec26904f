/*
 * Checks hired minions and the catching bucket by putting a Sim into an exact state, running
 * sub-steps and comparing positions, events and random draws. Helpers park one minion with a long
 * timer, copy balls at their spawn event and step until the log holds something; tests that need a
 * drop then shorten the timer. A log records from its creation on, so where it is built decides
 * which events a test sees. Where an outcome is random, a copy of the sim's generator taken
 * beforehand can replay the same draws.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "game/sim.h"
#include "sim_test_access.h"
#include "sim_test_support.h"

namespace {

constexpr double DEG = std::numbers::pi / 180.0;

// One minion that will not drop for a long while.
Sim& with_idle_minion(Sim& sim, double x, double target_x) {
    // Starting from the sim's current stats keeps what the test already set, such as the aim
    // chance.
    Stats s = sim.stats;
    s.minion_count = 1;
    s.minion_interval = 1000;
    sim.set_stats(s);
    // set_stats does the hiring, so it must come first: at(0) throws on an empty roster. Hiring
    // also draws a random position, target and timer, which are overwritten here.
    Minion& m = sim.minions.at(0);
    m.x = x;
    m.target_x = target_x;
    m.timer = 1000;
    return sim;
}

// Each spawned ball as it was at its "ballSpawn": dropped balls move in the same
// sub-step.
struct Spawned {
    std::vector<Ball> balls;
    explicit Spawned(Sim& sim) {
        // The callback holds this object's address, so the object must stay in place, neither
        // copied nor moved, for as long as the sim reports events.
        sim.event.subscribe([this](const SimEvent& e) {
            if (e.type == SimEventType::BallSpawn) balls.push_back(*e.ball);
        });
    }
    // With vx as the first argument the angle is measured from straight down, in radians: (0, 250)
    // gives 0, and a ball drifting right gives a positive angle.
    double angle(std::size_t i) const { return std::atan2(balls.at(i).vx, balls.at(i).vy); }
};

// Steps until something is reported, at most `limit` sub-steps; returns how many ran.
int step_until_event(Sim& sim, const EventLog& log, int limit) {
    int steps = 0;
    // A log that already holds an event gives 0 steps. The sub-step that reports is counted too,
    // so a return equal to the limit can mean that nothing happened.
    while (log.events.empty() && steps < limit) {
        sim.step(Sim::SUBSTEP);
        ++steps;
    }
    return steps;
}

// --- roster --------------------------------------------------------------------

TEST(SimMinions, HiresWithFourDrawsEachAndDropsTheNewestFirst) {
    Sim sim(test_stats());
    ASSERT_TRUE(sim.minions.empty());
    // Copied before the hiring. Its draws must be read in the sim's order: x, target, timer, bob,
    // one minion after the other.
    Rng ref = SimTestAccess::rng(sim);
    Stats s = sim.stats;
    s.minion_count = 2;
    s.minion_interval = 12;
    EventLog log(sim);
    sim.set_stats(s);

    ASSERT_EQ(sim.minions.size(), 2u);
    for (std::int64_t id = 1; id <= 2; ++id) {
        const Minion& m = sim.minions[static_cast<std::size_t>(id - 1)];
        EXPECT_EQ(m.id, id);
        EXPECT_EQ(m.x, 60 + ref.next() * 780);
        EXPECT_EQ(m.target_x, 60 + ref.next() * 780);
        EXPECT_EQ(m.timer, ref.next() * 12);
        EXPECT_EQ(m.bob, ref.next() * 2 * std::numbers::pi);
    }
    // Equal states after eight reference draws show that hiring took no further draw.
    EXPECT_EQ(SimTestAccess::rng(sim).state(), ref.state());
    EXPECT_TRUE(log.events.empty());

    // Marks minion 2 as aimed by hand, so that its dismissal has an entry to clear.
    SimTestAccess::aimed(sim).insert(2);
    s.minion_count = 1;
    s.minion_interval = 0.5;  // below both remaining times
    sim.set_stats(s);
    ASSERT_EQ(sim.minions.size(), 1u);
    EXPECT_EQ(sim.minions[0].id, 1);
    // A remaining time longer than the new interval is cut down to it.
    EXPECT_EQ(sim.minions[0].timer, 0.5);
    EXPECT_FALSE(SimTestAccess::aimed(sim).contains(2));
    EXPECT_EQ(SimTestAccess::rng(sim).state(), ref.state());

    s.minion_count = 2;
    sim.set_stats(s);
    EXPECT_EQ(sim.minions.at(1).id, 3) << "ids are never reused";
}

TEST(SimMinions, AnAbsurdMinionCountIsBounded) {
    Stats s = test_stats();
    s.minion_count = 1'000'000'000;
    Sim sim(s);
    EXPECT_EQ(sim.minions.size(), static_cast<std::size_t>(Sim::MAX_MINIONS));
}

// --- walk, aim and drop ------------------------------------------------------------

TEST(SimMinions, WalksOneUnitPerSubStepAndArrivesExactly) {
    Sim sim(test_stats());
    with_idle_minion(sim, 100, 200);
    const Minion& m = sim.minions[0];
    for (int i = 1; i <= 100; ++i) {
        sim.step(Sim::SUBSTEP);
        if (i < 100) {
            // Whole numbers this small are exact in a double, so strict equality holds: 101 after
            // the first sub-step, 199 after the 99th.
            ASSERT_EQ(m.x, 100 + i);
        }
    }
    EXPECT_EQ(m.x, 200.0);
    EXPECT_NE(m.target_x, 200.0) << "an unaimed minion wanders on at once";
    EXPECT_GE(m.target_x, 60.0);
    EXPECT_LT(m.target_x, 840.0);
}

TEST(SimMinions, AnAimedDropFallsStraightFromAboveThePeg) {
    // The drop position is held to the walking range of 60 to 840: a peg at 30 is served from 60,
    // one at 870 from 840.
    const struct { double peg_x, drop_x; } cases[] = {{450, 450}, {30, 60}, {870, 840}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.peg_x);
        Stats s = test_stats();
        s.minion_aim_chance = 1.0;
        Sim sim(s);
        // The bumper and the lit peg are decoys: the roll must settle on peg 0, the one unlit
        // ordinary peg.
        set_pegs(sim, {{c.peg_x, 300}, {450, 500, PegType::Bumper}});
        sim.pegs.push_back(Peg(2, 450, 400));
        sim.pegs[2].lit = true;
        // The minion starts 50 units short, a walk of 50 sub-steps, while its timer of 1.0 s lasts
        // about 120. It therefore stands over the spot before its time runs out.
        with_idle_minion(sim, c.drop_x - 50, c.drop_x - 40);
        Minion& m = sim.minions[0];
        m.timer = 1.0;  // already inside the lead time: it rolls at once
        EventLog log(sim);
        const Spawned spawned(sim);
        step_until_event(sim, log, 200);

        EXPECT_EQ(log.types(), (std::vector<std::string>{"ballSpawn", "minionDrop"}));
        ASSERT_EQ(spawned.balls.size(), 1u);
        const Ball& ball = spawned.balls[0];
        EXPECT_EQ(ball.x, c.drop_x);
        EXPECT_EQ(ball.vx, 0.0);
        EXPECT_EQ(ball.vy, 250.0);
        EXPECT_EQ(ball.y, 12 + 9 + 6);
        EXPECT_EQ(ball.r, 8);
        EXPECT_EQ(ball.source, BallSource::Minion);
        EXPECT_EQ(log.events[1]["minion"], m.id);
        EXPECT_EQ(m.x, c.drop_x);
        EXPECT_NE(m.target_x, c.drop_x) << "a new wandering target follows";
        EXPECT_FALSE(SimTestAccess::aimed(sim).contains(m.id));
    }
}

TEST(SimMinions, AnAimedMinionFarFromItsPegDropsLateAndItsNextTimerShrinks) {
    Stats s = test_stats();
    s.minion_aim_chance = 1.0;
    Sim sim(s);
    set_pegs(sim, {{450, 300}});
    with_idle_minion(sim, 190, 300);
    Stats tuned = sim.stats;
    tuned.minion_interval = 12;
    sim.set_stats(tuned);
    Minion& m = sim.minions[0];
    // Half a second is 60 sub-steps of one unit each, which take the minion from 190 to 250 while
    // its peg is at 450.
    m.timer = 0.5;
    EventLog log(sim);

    // Getting the full 60 back means no event came: an aimed minion holds its ball past zero until
    // it is near enough.
    EXPECT_EQ(step_until_event(sim, log, 60), 60);
    EXPECT_EQ(m.x, 250) << "200 units away when its time runs out";
    EXPECT_LE(m.timer, 0.0);
    // 192 more units, to within 8 of the target: 1.6 s late.
    EXPECT_EQ(step_until_event(sim, log, 1000), 192);
    EXPECT_EQ(sim.balls.at(0)->x, 450.0);
    // The lateness is taken off the next wait: 192 sub-steps at 120 a second are 1.6 s, which
    // leaves 10.4 s of the 12.
    EXPECT_NEAR(m.timer, 12 - 1.6, 1e-9);
}

TEST(SimMinions, AFailedOrEmptyAimRollDropsUnaimedWithinTheMinionAngle) {
    const struct {
        const char* name;
        double chance;
        bool any_peg;
    } cases[] = {{"no chance", 0.0, true}, {"nothing left to aim at", 1.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stats s = test_stats();
        s.minion_aim_chance = c.chance;
        Sim sim(s);
        set_pegs(sim, {{450, 300}});
        // Lighting the one peg takes away the last target, so even a certain roll has nothing to
        // choose.
        sim.pegs[0].lit = !c.any_peg;
        with_idle_minion(sim, 400, 800);
        sim.minions[0].timer = 0.5;
        EventLog log(sim);
        const Spawned spawned(sim);
        const int steps = step_until_event(sim, log, 200);
        ASSERT_EQ(spawned.balls.size(), 1u);
        // The walk toward 800 goes on until the drop, so the step count gives the place: 60 steps
        // would mean 460.
        EXPECT_EQ(spawned.balls[0].x, 400.0 + steps) << "dropped where it stood";
        EXPECT_LE(std::abs(spawned.angle(0)), 20 * DEG);
        EXPECT_FALSE(SimTestAccess::aimed(sim).contains(1));
    }
}

TEST(SimMinions, ADropOfSeveralBallsFansTenDegreesEachSide) {
    for (const std::int64_t n : {std::int64_t{3}, std::int64_t{1'000'000'000}}) {
        SCOPED_TRACE(n);
        Stats s = test_stats();
        s.minion_balls = n;
        Sim sim(s);
        set_pegs(sim, {});
        with_idle_minion(sim, 400, 800);
        // Half a sub-step runs out within the first step, so the whole batch falls in that one.
        sim.minions[0].timer = Sim::SUBSTEP / 2;
        EventLog log(sim);
        const Spawned spawned(sim);
        sim.step(Sim::SUBSTEP);

        const std::size_t balls = static_cast<std::size_t>(std::min(n, Sim::MAX_BATCH_BALLS));
        ASSERT_EQ(sim.balls.size(), balls);
        ASSERT_EQ(log.events.size(), 2 * balls);
        for (std::size_t i = 0; i < balls; ++i) {
            // Spawn and drop are reported in pairs, ball by ball, not all spawns first.
            EXPECT_EQ(log.events[2 * i]["type"], "ballSpawn");
            EXPECT_EQ(log.events[2 * i + 1]["type"], "minionDrop");
            EXPECT_EQ(log.events[2 * i + 1]["ball"], sim.balls[i]->id);
        }
        // Taking differences cancels the drop's own random heading. The fan spans 20 degrees
        // whatever the count, so three balls lie 10 apart and a larger batch lies closer together.
        EXPECT_NEAR(spawned.angle(balls - 1) - spawned.angle(0), 20 * DEG, 1e-12);
        if (n == 3) {
            EXPECT_NEAR(spawned.angle(1) - spawned.angle(0), 10 * DEG, 1e-12);
        }
    }
}

// --- bucket ----------------------------------------------------------------------

TEST(SimBucket, TurnsAtTheWallsWithoutLeavingTheBoard) {
    // The bucket moves 1.5 units a sub-step and its centre stays between 55 and 845. From 844 it
    // would reach 845.5, so it is set to 845 and turned; from 840 it reaches 841.5 and goes on.
    const struct {
        double x;
        std::int64_t dir;
        double x_after;
        std::int64_t dir_after;
    } cases[] = {
        {844, 1, 845, -1},
        {840, 1, 841.5, 1},
        {56, -1, 55, 1},
        {450, -1, 448.5, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Sim sim(test_stats());
        sim.bucket.x = c.x;
        sim.bucket.dir = c.dir;
        sim.step(Sim::SUBSTEP);
        EXPECT_EQ(sim.bucket.x, c.x_after);
        EXPECT_EQ(sim.bucket.dir, c.dir_after);
    }
}

TEST(SimBucket, WideningAtAWallMovesItJustInside) {
    const struct {
        double x;
        std::int64_t dir;
        // Half the new width, 100, must fit on both sides of the centre: 55 becomes 100 and 845
        // becomes 800, while 450 already has room. The direction is left alone, even at a wall.
        double x_after;
    } cases[] = {{55, -1, 100}, {845, 1, 800}, {450, 1, 450}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Sim sim(test_stats());
        sim.bucket.x = c.x;
        sim.bucket.dir = c.dir;
        Stats s = sim.stats;
        s.bucket_width = 200;
        sim.set_stats(s);
        EXPECT_EQ(sim.bucket.w, 200);
        EXPECT_EQ(sim.bucket.x, c.x_after);
        EXPECT_EQ(sim.bucket.dir, c.dir);
    }
}

// A ball inside the bucket's opening, falling.
Ball& in_the_bucket(Sim& sim) { return place_ball(sim, sim.bucket.x, 690, 0, 100); }

TEST(SimBucket, ACatchWithARefireRelaunchesFromTheTop) {
    Stats s = test_stats();
    s.bucket_bonus_mult = 3;
    Sim sim(s);
    set_pegs(sim, {});
    Ball& ball = in_the_bucket(sim);
    ball.refires_left = 1;
    ball.earned = 4;
    ball.combo = 7;
    ball.spooky_left = 2;
    ball.trail.push({1, 2});
    Rng ref = SimTestAccess::rng(sim);
    EventLog log(sim);
    sim.step(Sim::SUBSTEP);

    ASSERT_EQ(log.types(), std::vector<std::string>{"bucketCatch"});
    EXPECT_EQ(log.events[0]["refired"], true);
    // The bonus is what the ball had earned times the multiplier: 4 * 3 = 12.
    EXPECT_EQ(log.events[0]["bonus"], 12.0);
    EXPECT_EQ(sim.bucket.flash, 1.0);
    ASSERT_EQ(sim.balls.size(), 1u);
    EXPECT_EQ(ball.source, BallSource::Refire);
    EXPECT_EQ(ball.refires_left, 0);
    // The relaunch draws x first, between 100 and 800, and then the angle, within 30 degrees of
    // straight down. Swapping the draws would change both.
    EXPECT_EQ(ball.x, 100 + ref.next() * 700);
    EXPECT_EQ(ball.y, 40);
    const double a = (ref.next() * 2 - 1) * 30 * DEG;
    EXPECT_EQ(ball.vx, std::sin(a) * 620);
    EXPECT_EQ(ball.vy, std::cos(a) * 620);
    EXPECT_EQ(ball.earned, 0.0);
    EXPECT_EQ(ball.idle_time, 0.0);
    EXPECT_TRUE(ball.trail.empty());
    // Combo and spooky count outlive the relaunch, while earnings, idle time and trail start
    // afresh.
    EXPECT_EQ(ball.combo, 7);
    EXPECT_EQ(ball.spooky_left, 2);
}

TEST(SimBucket, ACatchWithoutRefiresPaysThenRemovesTheBall) {
    const struct {
        const char* name;
        double earned;
        bool paid_and_darkened;
        std::vector<std::string> events;
    } cases[] = {
        {"earned nothing", 0, false, {"bucketCatch", "ballExit"}},
        {"with last call and vanish", 5, true, {"bucketCatch", "lastCall", "pegsVanish", "ballExit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stats s = test_stats();
        s.bucket_bonus_mult = 2;
        s.last_call_mult = 2;
        s.vanish_player = true;
        Sim sim(s);
        set_pegs(sim, {{100, 100}, {200, 100}});
        sim.pegs[0].lit = true;
        Ball& ball = in_the_bucket(sim);
        ball.earned = c.earned;
        if (c.paid_and_darkened) {
            ball.last_hit = LastHit{0, 5};
            // Peg 0 is both lit and on the ball's darkened list, so it vanishes; with an empty
            // list, as in the first case, no pegsVanish is reported.
            ball.darkened = {0};
        }
        EventLog log(sim);
        sim.step(Sim::SUBSTEP);

        EXPECT_EQ(log.types(), c.events);
        EXPECT_EQ(log.events.at(0)["refired"], false);
        EXPECT_EQ(log.events.at(0)["bonus"], 2 * c.earned);
        EXPECT_EQ(log.events.back()["reason"], "bucket");
        EXPECT_TRUE(sim.balls.empty());
    }
}

}  // namespace
