/*
 * Checks what a ball sets off by hitting a green peg while split, fever, spooky or fireball is
 * equipped. The tests choose the power through the stats, set a small board, put a ball on the
 * green peg and read the resulting balls, deadlines and events. The power acts within the sub-step
 * of the hit, so its effects can be read right after that step. Split is covered most closely: its
 * angles, its least speed, what a new ball copies and how many balls may be made.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "game/sim.h"
#include "sim_test_support.h"

namespace {

constexpr double DEG = std::numbers::pi / 180.0;

// The equipped power is the one setting changed here; the tests add that power's own count or
// duration.
Stats power_stats(PowerId power) {
    Stats s = test_stats();
    s.equipped_power = power;
    return s;
}

// A green peg in the middle of the field, and a blue one far off so that
// lighting the green never clears the board.
Sim& with_green(Sim& sim) {
    set_pegs(sim, {{450, 300, PegType::Green}, {100, 100}});
    return sim;
}

TEST(SimSplit, NewBallsFanOutAroundTheHeadingNearestFirst) {
    const struct {
        std::int64_t split_count;
        // The count includes the ball that hit, so 4 gives three new balls. They fill both sides
        // in turn, up to 25 degrees out: three balls need two places a side, 25 / 2 = 12.5 apart,
        // and five need three, 25 / 3 apart.
        std::vector<double> offsets_deg;
    } cases[] = {
        {0, {}},
        {1, {}},
        {2, {-25}},
        {3, {-25, 25}},
        {4, {-12.5, 12.5, -25}},
        {5, {-12.5, 12.5, -25, 25}},
        {6, {-25.0 / 3, 25.0 / 3, -50.0 / 3, 50.0 / 3, -25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.split_count);
        Stats s = power_stats(PowerId::Split);
        s.split_count = c.split_count;
        Sim sim(s);
        with_green(sim);
        Ball& ball = place_ball(sim, 0, 0, 0, 0);
        // Built after place_ball, whose own ballSpawn would otherwise open the list.
        EventLog log(sim);
        drop_onto(sim, ball, sim.pegs[0]);

        ASSERT_EQ(sim.balls.size(), c.offsets_deg.size() + 1);
        // The hit's bounce and kick left the ball slower than the split's minimum speed.
        const double heading = std::atan2(ball.vx, ball.vy);
        // New balls get at least 200 of speed, and the checks below expect exactly that. With a
        // faster ball they would fail though the split was right.
        ASSERT_LT(std::hypot(ball.vx, ball.vy), 200.0);
        for (std::size_t i = 0; i < c.offsets_deg.size(); ++i) {
            // Index 0 is the ball that hit; the new ones are appended in fan order.
            const Ball& split = *sim.balls[i + 1];
            const double a = heading + c.offsets_deg[i] * DEG;
            EXPECT_NEAR(split.vx, 200 * std::sin(a), 1e-9);
            EXPECT_NEAR(split.vy, 200 * std::cos(a), 1e-9);
            EXPECT_EQ(split.source, BallSource::Split);
            // The new balls still stand where the old one does: unlike a minion's drop, they do
            // not move in the sub-step that makes them.
            EXPECT_EQ(split.x, ball.x);
            EXPECT_EQ(split.y, ball.y);
        }
        std::vector<std::string> want{"pegHit", "pegLit"};
        want.insert(want.end(), c.offsets_deg.size(), "ballSpawn");
        want.push_back("powerTriggered");
        EXPECT_EQ(log.types(), want);
        EXPECT_EQ(log.of("powerTriggered").at(0)["power"], "split");
    }
}

// Without a bound, split balls splitting on revived green pegs multiply until the
// game freezes; below it the fan is the same as ever.
TEST(SimSplit, MakesNoMoreBallsOnceTheBoardHoldsTheMostItMay) {
    const struct {
        // A count of 5 asks for four new balls: all fit when the board holds one, two fit at two
        // below the limit, and none at the limit.
        std::size_t balls_before, balls_after;
    } cases[] = {{1, 5}, {Sim::MAX_LIVE_BALLS - 2, Sim::MAX_LIVE_BALLS}, {Sim::MAX_LIVE_BALLS, Sim::MAX_LIVE_BALLS}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balls_before);
        Stats s = power_stats(PowerId::Split);
        s.split_count = 5;
        s.max_concurrent_balls = static_cast<std::int64_t>(Sim::MAX_LIVE_BALLS);
        Sim sim(s);
        with_green(sim);
        Ball& ball = place_ball(sim, 0, 0, 0, 0);
        // The others wait in a corner, far from both pegs.
        while (sim.balls.size() < c.balls_before) place_ball(sim, 880, 360, 0, 0);
        drop_onto(sim, ball, sim.pegs[0]);
        EXPECT_EQ(sim.balls.size(), c.balls_after);
        if (c.balls_after == c.balls_before + 2) {
            // The first two of the fan, as without the bound.
            const double heading = std::atan2(ball.vx, ball.vy);
            // The shortened fan keeps the angles laid out for four new balls, 12.5 to either side;
            // a fan planned for two would open at 25.
            EXPECT_NEAR(sim.balls[c.balls_before]->vx, 200 * std::sin(heading - 12.5 * DEG), 1e-9);
            EXPECT_NEAR(sim.balls[c.balls_before + 1]->vx, 200 * std::sin(heading + 12.5 * DEG), 1e-9);
        }
    }
}

TEST(SimSplit, KeepsAFastBallsSpeedAndCopiesRadiusAndComboAfterTheSpawnEvent) {
    Stats s = power_stats(PowerId::Split);
    s.split_count = 3;
    Sim sim(s);
    with_green(sim);
    Ball& ball = place_ball(sim, 0, 0, 0, 0);
    ball.r = 7;  // as a minion ball's
    ball.combo = 5;
    std::vector<double> radius_at_spawn;
    sim.event.subscribe([&](const SimEvent& e) {
        if (e.type == SimEventType::BallSpawn) radius_at_spawn.push_back(e.ball->r);
    });
    ball.x = 450;
    ball.y = 300 - 17 + 1;
    // Speed is set by hand here instead of through drop_onto: (300, 600) is about 671, enough to
    // stay above 200 after the bounce.
    ball.vx = 300;
    ball.vy = 600;
    sim.step(Sim::SUBSTEP);

    ASSERT_EQ(sim.balls.size(), 3u);
    const double speed = std::hypot(ball.vx, ball.vy);
    ASSERT_GT(speed, 200.0);
    // A listener sees the radius before it is copied: the spawn event shows 9, and 7 is set
    // afterwards.
    EXPECT_EQ(radius_at_spawn, (std::vector<double>{9, 9}));
    for (std::size_t i = 1; i < 3; ++i) {
        const Ball& split = *sim.balls[i];
        EXPECT_NEAR(std::hypot(split.vx, split.vy), speed, 1e-9);
        EXPECT_EQ(split.r, 7);
        // The hit raises the combo from 5 to 6 before the split copies it.
        EXPECT_EQ(split.combo, 6);
        EXPECT_EQ(split.refires_left, 0);
        EXPECT_EQ(split.rebound_left, 1);
        EXPECT_EQ(split.earned, 0.0);
    }
}

TEST(SimSplit, AnAbsurdSplitCountIsBounded) {
    Stats s = power_stats(PowerId::Split);
    s.split_count = 1'000'000'000;
    Sim sim(s);
    with_green(sim);
    Ball& ball = place_ball(sim, 0, 0, 0, 0);
    drop_onto(sim, ball, sim.pegs[0]);
    // One more than the batch limit, for the ball that hit.
    EXPECT_EQ(sim.balls.size(), static_cast<std::size_t>(Sim::MAX_BATCH_BALLS) + 1);
}

TEST(SimFever, ASecondTriggerRestartsThePeriodAndOneEndFollows) {
    Stats s = power_stats(PowerId::Fever);
    s.fever_seconds = 5;
    Sim sim(s);
    with_green(sim);
    EventLog log(sim);

    Ball& first = place_ball(sim, 0, 0, 0, 0);
    drop_onto(sim, first, sim.pegs[0]);
    // The period counts from the clock as it reads after the hit's sub-step, so exact comparison
    // works.
    const double first_until = sim.time + 5;
    ASSERT_EQ(log.of("feverStart").size(), 1u);
    EXPECT_EQ(log.of("feverStart")[0]["until"], first_until);
    EXPECT_EQ(sim.fever_until, first_until);

    while (sim.time < first_until - 3) sim.step(Sim::SUBSTEP);
    // Revives the green peg by hand about 2 s into the 5 s period, so that the second trigger
    // comes while the fever still runs.
    sim.pegs[0].lit = false;
    sim.pegs[0].hp = 1;
    Ball& second = place_ball(sim, 0, 0, 0, 0);
    drop_onto(sim, second, sim.pegs[0]);
    const double second_until = sim.time + 5;
    ASSERT_EQ(log.of("feverStart").size(), 2u);
    EXPECT_EQ(sim.fever_until, second_until);

    // Stands for no end seen, a value the range check below rejects.
    double ended_at = -1;
    sim.event.subscribe([&](const SimEvent& e) {
        if (e.type == SimEventType::FeverEnd) ended_at = sim.time;
    });
    while (sim.time < second_until + 1) sim.step(Sim::SUBSTEP);
    // The first deadline, about 2 s before the second, must pass without an event.
    EXPECT_EQ(log.of("feverEnd").size(), 1u);
    EXPECT_GE(ended_at, second_until);
    // The end comes in the first sub-step whose clock reaches the deadline, so it is less than one
    // sub-step late.
    EXPECT_LT(ended_at - Sim::SUBSTEP, second_until);
    const auto types = log.types();
    EXPECT_EQ(std::count(types.begin(), types.end(), "powerTriggered"), 2);
}

TEST(SimSpooky, GrantsAtLeastTheStatsCount) {
    // The result is the larger of the two and not their sum: 3 left with a count of 1 stays 3, and
    // 1 left with a count of 4 becomes 4.
    const struct { std::int64_t left, count, after; } cases[] = {{3, 1, 3}, {0, 2, 2}, {1, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        Stats s = power_stats(PowerId::Spooky);
        s.spooky_count = c.count;
        Sim sim(s);
        with_green(sim);
        EventLog log(sim);
        Ball& ball = place_ball(sim, 0, 0, 0, 0);
        ball.spooky_left = c.left;
        drop_onto(sim, ball, sim.pegs[0]);
        EXPECT_EQ(ball.spooky_left, c.after);
        EXPECT_EQ(log.types().back(), "powerTriggered");
    }
}

TEST(SimFireball, BurnsForItsSecondsAndSparesThePegsItIsInside) {
    Stats s = power_stats(PowerId::Fireball);
    s.fire_seconds = 2;
    Sim sim(s);
    // A burning ball inside a green peg and a blue one at once.
    set_pegs(sim, {{440, 300, PegType::Green}, {460, 300}, {100, 100}});
    Ball& ball = place_ball(sim, 450, 300, 0, 0);
    ball.fireball_until = 100;
    EventLog log(sim);
    sim.step(Sim::SUBSTEP);

    // The new burn replaces the old deadline of 100 even though it ends sooner.
    EXPECT_EQ(ball.fireball_until, sim.time + 2);
    ASSERT_EQ(log.of("pegHit").size(), 1u);
    EXPECT_EQ(log.of("pegHit")[0]["peg"], 0);
    EXPECT_EQ(log.of("powerTriggered").at(0)["power"], "fireball");

    // Out of the blue peg and back in: now it burns.
    ball.x = 600;
    // The sub-step spent away from both pegs lets the sim see the ball leave; without it the blue
    // peg would still be spared.
    ball.vy = 0;
    sim.step(Sim::SUBSTEP);
    // At 470 the ball is 10 from the blue peg and 30 from the green one, so just the blue one is
    // hit.
    ball.x = 470;
    ball.y = 300;
    ball.vy = 0;
    log.clear();
    sim.step(Sim::SUBSTEP);
    ASSERT_EQ(log.of("pegHit").size(), 1u);
    EXPECT_EQ(log.of("pegHit")[0]["peg"], 1);
}

}  // namespace
