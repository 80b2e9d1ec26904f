/*
 * Checks the simulation's outer loop: how frame time becomes fixed sub-steps, how shots are
 * accepted and launched, what the aim preview shows, when balls leave, and what a change of stats
 * does to the board. Most tests build a Sim from a Stats record, act through fire, step, set_stats
 * or reset_board, then read the balls, the pegs or an EventLog. Where chance is involved, two
 * simulations with equal seeds run side by side and their whole logs are compared, because one
 * extra random draw would change what follows.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "game/board.h"
#include "game/physics.h"
#include "game/sim.h"
#include "sim_test_access.h"
#include "sim_test_support.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Adds the sub-steps one by one, as a running clock does. Multiplying n by the sub-step can round
// differently, and the tests compare the time exactly.
double after_substeps(int n) {
    double t = 0.0;
    for (int i = 0; i < n; ++i) t = t + Sim::SUBSTEP;
    return t;
}

TEST(SimStep, RunsWholeSubStepsAndDropsTimeBeyondAQuarterSecond) {
    struct Case {
        const char* name;
        std::vector<double> calls;
        int substeps;
    };
    // A sub-step is 1/120 s, so the limit of 0.25 s is 30 of them; 1 s and infinity both end
    // there. Zero, negative and NaN frames must leave the clock alone, and two frames of 1/240 s
    // add up to one sub-step.
    const Case cases[] = {
        {"zero", {0.0}, 0},
        {"negative", {-1.0}, 0},
        {"not a number", {NaN}, 0},
        {"one second runs 30 and drops the rest", {1.0}, 30},
        {"infinity is a long frame", {INF}, 30},
        {"two halves make one, in the second call", {1.0 / 240, 1.0 / 240}, 1},
        {"a quarter second", {0.25}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sim sim(test_stats());
        for (double dt : c.calls) sim.step(dt);
        EXPECT_EQ(sim.time, after_substeps(c.substeps));
    }

    Sim sim(test_stats());
    sim.step(1.0 / 240);
    EXPECT_EQ(sim.time, 0.0) << "half a sub-step waits for the next call";
}

TEST(SimFire, FansAndMirrorsInOrderWithConsecutiveIds) {
    Stats s = test_stats();
    s.balls_per_shot = 3;
    s.mirror = true;
    Sim sim(s);
    EventLog log(sim);
    const double a = 0.2;
    ASSERT_TRUE(sim.fire(a));

    const double step = 8.0 * std::numbers::pi / 180.0;
    // With a = 0.2 and a spread of 8 degrees, about 0.14, the fan is 0.06, 0.2 and 0.34. The
    // mirrored balls follow as the negatives in the same order, not sorted by angle, and the ids
    // depend on that.
    const double want[] = {a - step, a, a + step, -(a - step), -a, -(a + step)};
    ASSERT_EQ(sim.balls.size(), 6u);
    ASSERT_EQ(log.types(), std::vector<std::string>(6, "ballSpawn"));
    for (std::size_t i = 0; i < 6; ++i) {
        const Ball& b = *sim.balls[i];
        EXPECT_EQ(b.id, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(log.events[i]["ball"], b.id);
        // Angles are measured from straight down, positive towards larger x, hence vx before vy.
        EXPECT_DOUBLE_EQ(std::atan2(b.vx, b.vy), want[i]);
        EXPECT_DOUBLE_EQ(std::hypot(b.vx, b.vy), 620.0);
        EXPECT_EQ(b.x, 450.0);
        EXPECT_EQ(b.y, 40.0);
        EXPECT_EQ(b.source, BallSource::Player);
    }
}

TEST(SimFire, ClampsTheAimAndTreatsNonNumbersAsStraightDown) {
    // Infinity is not clamped to the widest angle but falls back to 0 like NaN; only finite angles
    // such as 3.0 are clamped.
    const struct {
        double angle;
        double launched;
    } cases[] = {
        {NaN, 0.0}, {INF, 0.0}, {-INF, 0.0}, {3.0, Sim::MAX_AIM_ANGLE}, {-3.0, -Sim::MAX_AIM_ANGLE}, {0.5, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        Sim sim(test_stats());
        ASSERT_TRUE(sim.fire(c.angle));
        const Ball& b = *sim.balls.back();
        EXPECT_DOUBLE_EQ(std::atan2(b.vx, b.vy), c.launched);
    }
    // That is 110 degrees from straight down, so the steepest shots start slightly upwards.
    EXPECT_NEAR(Sim::MAX_AIM_ANGLE, 1.9199, 1e-4);
}

TEST(SimFire, ARefusedShotChangesNothingAndDrawsNothing) {
    Stats s = test_stats();
    s.max_concurrent_balls = 1;
    s.orange_count = 6;
    s.bumper_count = 4;
    // Both get the same stats and the same default seed; the one difference between them is the
    // refused call below.
    Sim refused(s), twin(s);
    EventLog refused_log(refused), twin_log(twin);
    ASSERT_TRUE(refused.fire(0.1));
    ASSERT_TRUE(twin.fire(0.1));

    EXPECT_FALSE(refused.fire(0.4));
    EXPECT_EQ(refused.balls.size(), 1u);
    EXPECT_EQ(refused_log.events.size(), 1u);

    // Any draw would show later as a different kick or peg layout on the reset.
    for (int i = 0; i < 240; ++i) {
        refused.step(1.0 / 60);
        twin.step(1.0 / 60);
    }
    // The reset draws the peg types, so a generator that had moved on in one simulation would deal
    // a different board.
    refused.reset_board();
    twin.reset_board();
    EXPECT_EQ(refused_log.text(), twin_log.text());
    for (std::size_t i = 0; i < twin.pegs.size(); ++i) EXPECT_EQ(refused.pegs[i].type, twin.pegs[i].type);
}

TEST(SimFire, MinionAndSplitBallsNeverBlockAShot) {
    Stats s = test_stats();
    s.max_concurrent_balls = 1;
    Sim sim(s);
    ASSERT_TRUE(sim.fire(0.0));
    // Re-labelling the ball in flight frees the only slot, so the next shot is accepted. After the
    // third shot three balls are in the air but just one counts towards the limit.
    sim.balls.back()->source = BallSource::Minion;
    ASSERT_TRUE(sim.fire(0.0));
    sim.balls.back()->source = BallSource::Split;
    ASSERT_TRUE(sim.fire(0.0));
    EXPECT_EQ(sim.active_player_balls(), 1);
    EXPECT_FALSE(sim.fire(0.0));
    sim.balls.back()->source = BallSource::Refire;
    EXPECT_FALSE(sim.fire(0.0)) << "a refired ball is still the player's";
}

TEST(SimFire, TheNextShotCarriesPartOfTheLastExitedCombo) {
    // The share is rounded down, 0.3 * 45 = 13.5 giving 13, and held between 0 and 99. The huge
    // shares would not fit an integer, so the limits have to apply before the conversion.
    const struct {
        double carry;
        std::int64_t exited_combo;
        std::int64_t carried;
    } cases[] = {
        {0.3, 45, 13},   {1.0, 150, 99}, {0.0, 45, 0}, {NaN, 45, 0},  // a broken share carries nothing
        {1e300, 45, 99},                                              // an absurd one is still capped
        {-1e300, 45, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exited_combo);
        Stats s = test_stats();
        s.combo_carry = c.carry;
        Sim sim(s);
        set_pegs(sim, {});
        Ball& b = place_ball(sim, 450, 800, 0, 100);  // below the board: leaves at once
        b.combo = c.exited_combo;
        // The ball has to leave before the next shot, since the combo is taken from the last exit.
        // The empty board keeps the combo as set.
        sim.step(Sim::SUBSTEP);
        ASSERT_TRUE(sim.balls.empty());
        sim.fire(0.0);
        EXPECT_EQ(sim.balls.back()->combo, c.carried);
    }
}

TEST(SimHook, SubscribersHearEveryEventInSubscriptionOrderUntilTheyLeave) {
    Sim sim(test_stats());
    std::vector<std::string> heard;
    // The returned handle is what unsubscribe needs. Once the first listener is gone, the second
    // still hears the spawn.
    const auto first =
        sim.event.subscribe([&](const SimEvent& e) { heard.push_back("1" + std::string(e.type_name())); });
    sim.event.subscribe([&](const SimEvent& e) { heard.push_back("2" + std::string(e.type_name())); });
    sim.reset_board();
    sim.event.unsubscribe(first);
    sim.fire(0.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"1boardReset", "2boardReset", "2ballSpawn"}));
}

TEST(SimFire, AbsurdShotSizesAreBounded) {
    Stats s = test_stats();
    s.balls_per_shot = 1'000'000'000;
    Sim sim(s);
    ASSERT_TRUE(sim.fire(0.0));
    EXPECT_EQ(static_cast<std::int64_t>(sim.balls.size()), Sim::MAX_BATCH_BALLS);

    s.mirror = true;
    // Raised so that the balls of the first shot do not block the second. The bound applies to the
    // fan before mirroring, so this shot adds two batches to the one already there.
    s.max_concurrent_balls = std::numeric_limits<std::int64_t>::max();
    sim.set_stats(s);
    ASSERT_TRUE(sim.fire(0.0));
    EXPECT_EQ(static_cast<std::int64_t>(sim.balls.size()), 3 * Sim::MAX_BATCH_BALLS);
}

TEST(SimPreview, ShowsEverySecondPositionForTheAimLength) {
    Stats s = test_stats();
    s.aim_length = 0.6;
    Sim sim(s);
    set_pegs(sim, {});
    EventLog log(sim);
    const auto points = sim.preview_path(0.0);
    // 0.6 s at 120 sub-steps a second is 72 positions; every second one makes 36, plus the start.
    ASSERT_EQ(points.size(), 37u) << "the start point and 36 of the 72 positions";
    EXPECT_EQ(points.front(), (Point{450, 40}));
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(sim.balls.empty());

    // The same path as a ball in flight, position for position.
    Ball ghost;
    ghost.x = 450;
    ghost.y = 40;
    ghost.vy = 620;
    for (int i = 1; i <= 72; ++i) {
        Physics::integrate(ghost, Sim::SUBSTEP, Physics::GRAVITY);
        if (i % 2 == 0) {
            // Point k is the position after 2k sub-steps. The equality is exact, so the preview
            // must move its ghost by the same arithmetic as this loop.
            EXPECT_EQ(points[static_cast<std::size_t>(i / 2)], ghost.pos()) << i;
        }
    }
}

TEST(SimPreview, StopsAtTheFirstPegWithThePostBouncePosition) {
    Stats s = test_stats();
    Sim sim(s);
    set_pegs(sim, {{450, 200}, {450, 400}});
    sim.pegs[0].removed = true;  // vanished pegs are passed through
    const auto points = sim.preview_path(0.0);
    ASSERT_GE(points.size(), 2u);
    ASSERT_LT(points.size(), 37u);
    const Point last = points.back();
    // The last point touches the second peg: its distance from the centre is the peg's radius plus
    // the ball's 9, so the overlap has been resolved before the point is stored.
    EXPECT_DOUBLE_EQ(std::hypot(last.x - 450, last.y - 400), sim.pegs[1].r + 9.0);
    EXPECT_EQ(sim.pegs[1].hit_flash, 0.0) << "the preview hits nothing";
}

TEST(SimPreview, AnAbsurdAimLengthStillEnds) {
    for (double aim : {NaN, -1.0, 1e300, INF}) {
        SCOPED_TRACE(aim);
        Stats s = test_stats();
        s.aim_length = aim;
        s.gravity_scale = 0.0;  // a ghost that would bounce between the walls for ever
        Sim sim(s);
        set_pegs(sim, {});
        // An aim of 1.5 is almost horizontal, so without gravity the ghost keeps meeting the side
        // walls and only the step limit ends the path.
        const auto points = sim.preview_path(1.5);
        EXPECT_LE(static_cast<std::int64_t>(points.size()), 1 + Sim::MAX_PREVIEW_STEPS / 2);
    }
}

TEST(SimBall, LeavesForAgeIdlenessOrTheBottom) {
    struct Case {
        const char* name;
        double y, vy, age, idle;
        const char* reason;
    };
    // Age and idle time start exactly on their limits, so one sub-step takes them over. The first
    // ball is moving and has no idle time, which leaves its age as the cause, though the reported
    // reason is the same.
    const Case cases[] = {
        {"older than 30 s, even while moving", 300, 400, 30.0, 0.0, "idle"},
        {"no contact for more than 6 s", 300, 0, 0.0, 6.0, "idle"},
        {"wholly below the board", 735, 300, 0.0, 0.0, "bottom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sim sim(test_stats());
        set_pegs(sim, {});
        EventLog log(sim);
        Ball& b = place_ball(sim, 200, c.y, 0, c.vy);
        b.age = c.age;
        b.idle_time = c.idle;
        const Ball* seen = &b;
        log.clear();
        sim.step(Sim::SUBSTEP);
        EXPECT_TRUE(sim.balls.empty());
        ASSERT_EQ(log.types(), std::vector<std::string>{"ballExit"});
        EXPECT_EQ(log.events[0]["reason"], c.reason);
        if (std::string(c.reason) == "bottom") {
            ASSERT_EQ(seen->trail.size(), 1u) << "the last position is on the trail";
            EXPECT_EQ(seen->trail[0], seen->pos());
        }
    }
}

TEST(SimBall, WallsReflectAndReportOnce) {
    Sim sim(test_stats());
    set_pegs(sim, {});
    EventLog log(sim);
    // At x = 5 the ball already overlaps the left wall and moves further into it. One sub-step
    // must turn it round, report once and clear the idle time.
    place_ball(sim, 5, 300, -200, 0);
    log.clear();
    sim.step(Sim::SUBSTEP);
    EXPECT_EQ(log.types(), std::vector<std::string>{"wallHit"});
    EXPECT_GT(sim.balls[0]->vx, 0.0);
    EXPECT_EQ(sim.balls[0]->idle_time, 0.0);
}

TEST(SimStats, ChangesResetOrRebuildTheBoardOnlyWhenTheyMust) {
    Stats s = test_stats();
    s.orange_count = 4;
    Sim sim(s, 3, 77);
    EventLog log(sim);

    sim.set_stats(s);
    EXPECT_TRUE(log.events.empty()) << "an unchanged record resets nothing";

    // The new radius is written into the existing pegs, so neither the types nor the layout need
    // to change.
    s.peg_radius = 12.0;
    sim.set_stats(s);
    EXPECT_TRUE(log.events.empty());
    for (const Peg& p : sim.pegs) EXPECT_EQ(p.r, 12.0);

    // A value other than the starting 1.0, so that keeping it here and losing it in the rebuild
    // below can be told apart.
    SimTestAccess::board_mult(sim) = 1.5;
    s.orange_count = 6;
    s.bomb_count = 1;  // two keys changed: still one reset
    sim.set_stats(s);
    EXPECT_EQ(log.types(), std::vector<std::string>{"boardReset"});
    EXPECT_EQ(sim.board_mult(), 1.5) << "a re-typing keeps the board multiplier";
    EXPECT_EQ(std::count_if(sim.pegs.begin(), sim.pegs.end(), [](const Peg& p) { return p.type == PegType::Orange; }),
              6);

    log.clear();
    // Lets the reset countdown run down a little; otherwise the later check for a full interval
    // would pass without a restart.
    sim.step(0.5);
    s.peg_target = 140;
    sim.set_stats(s);
    EXPECT_EQ(log.types(), std::vector<std::string>{"boardReset"});
    // Generated from the same level and seed as the simulation, with only the target changed, so
    // the positions must match one for one.
    const auto layout = Board::generate_board(3, 77, 140);
    ASSERT_EQ(sim.pegs.size(), layout.size());
    for (std::size_t i = 0; i < layout.size(); ++i) EXPECT_EQ(sim.pegs[i].pos(), layout[i].pos());
    EXPECT_EQ(sim.reset_in(), s.reset_interval) << "a new layout restarts the countdown";
    EXPECT_EQ(sim.board_mult(), 1.0);
}

TEST(SimDeterminism, TwinSimulationsDrivenAlikeReportTheSameEvents) {
    // Revival draws random numbers and afterglow adds payouts from deactivated pegs, so more rules
    // have a chance to make the two runs differ.
    Stats s = crowded_stats();
    s.revive_chance = 0.2;
    s.afterglow_mult = 0.5;
    s.balls_per_shot = 3;
    s.max_concurrent_balls = 3;
    Sim a(s, 5, 4242), b(s, 5, 4242);
    EventLog log_a(a), log_b(b);
    const double angles[] = {0.3, -0.7, 1.2, 0.0, -1.5};
    for (double angle : angles) {
        a.fire(angle);
        b.fire(angle);
        // Each shot gets 3 s of play, and the two are stepped in turn, so state shared between
        // them could show up as a difference.
        for (int i = 0; i < 180; ++i) {
            a.step(1.0 / 60);
            b.step(1.0 / 60);
        }
    }
    // Makes sure that enough happened for equal logs to mean something.
    EXPECT_GT(log_a.of("pegHit").size(), 20u);
    EXPECT_EQ(log_a.text(), log_b.text());
}

}  // namespace
