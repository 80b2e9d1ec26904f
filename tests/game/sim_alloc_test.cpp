// A busy board in steady state must step without touching the heap. This binary's
// operator new counts while a test asks it to.
#include <cmath>

#include <gtest/gtest.h>

#include "game/sim.h"
#include "heap_watch.h"
#include "sim_flood.h"
#include "sim_test_support.h"

namespace {

using HeapWatch::allocations;
using HeapWatch::counting;

TEST(SimAllocation, ABusyBoardStepsAndRespawnsWithoutAllocating) {
    Stats s = crowded_stats();
    s.peg_hp = 1'000'000;  // no board clears: a board reset re-types and may allocate
    s.reset_interval = 1e9;
    s.minion_count = 4;
    s.minion_interval = 1.0;
    s.minion_balls = 2;
    s.max_concurrent_balls = 1'000'000;
    s.balls_per_shot = 3;
    Sim sim(s, 4, 99);
    for (int i = 1; i <= 600; ++i) {
        sim.step(1.0 / 60);
        if (i % 60 == 0) sim.fire(0.4 * std::sin(i));
    }
    ASSERT_GT(sim.balls.size(), 30u);

    // With the minions gone no ball is spawned: the balls in flight bounce, hit,
    // get pulled and leave, and each that leaves goes back to the pool.
    s.minion_count = 0;
    sim.set_stats(s);
    allocations = 0;
    counting = true;
    for (int i = 0; i < 600; ++i) sim.step(1.0 / 60);
    counting = false;
    EXPECT_EQ(allocations, 0);
    ASSERT_LT(sim.balls.size(), 20u);

    counting = true;
    ASSERT_TRUE(sim.fire(0.0));
    sim.step(1.0 / 60);
    counting = false;
    EXPECT_EQ(allocations, 0) << "a new shot reuses balls that have left";
}

}  // namespace

namespace {

// The late-game flood, 1,500 balls and twelve minions under fever, splitting on
// revived green pegs, takes its frames without touching the heap once the pools
// have grown to it.
TEST(SimAllocation, TheLateGameFloodRunsWithoutAllocating) {
    FloodSim flood(900);
    ASSERT_GE(flood.sim.balls.size(), FloodSim::BALLS * 9 / 10);
    allocations = 0;
    counting = true;
    for (int i = 0; i < 300; ++i) flood.frame();
    counting = false;
    EXPECT_EQ(allocations, 0);
}

}  // namespace
