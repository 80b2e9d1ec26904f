/*
 * Checks the ball physics against numbers that can be worked out by hand: contact with pegs, board
 * walls and the bucket, and the time step that moves a ball. The table-driven tests take a ball
 * from each row, run a Physics call that changes it in place, and compare the return value,
 * position and velocity with the row. Positive y points down, so a falling ball has a positive vy
 * and a bounce off a top surface makes it negative. The cases share no state, and their expected
 * values rest on the default radii, 9 for a ball and 10 for a peg.
 */
#include "game/physics.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/sim.h"

namespace {

// Leaves every other field at the Ball default, so the expected positions below depend on the
// default radius of 9.
Ball ball_at(double x, double y, double vx = 0.0, double vy = 0.0) {
    Ball b;
    b.x = x;
    b.y = y;
    b.vx = vx;
    b.vy = vy;
    return b;
}

// --- pegs --------------------------------------------------------------------

TEST(Physics, CirclesThatExactlyTouchDoNotOverlapAndAreLeftAlone) {
    // 15-20-25: the centres are exactly ball r + peg r apart.
    Peg peg(0, 100.0, 100.0);
    peg.r = 15.0;
    // The velocity points straight at the peg's centre, so if touching counted as contact the ball
    // would be reflected and the checks on vx and vy would fail.
    Ball b = ball_at(115.0, 120.0, -30.0, -40.0);
    b.r = 10.0;
    EXPECT_FALSE(Physics::overlaps_peg(b, peg));
    EXPECT_FALSE(Physics::collide_ball_peg(b, peg, 0.78));
    EXPECT_EQ(b.x, 115.0);
    EXPECT_EQ(b.y, 120.0);
    EXPECT_EQ(b.vx, -30.0);
    EXPECT_EQ(b.vy, -40.0);

    // A thousandth of a unit closer is already an overlap, which places the boundary exactly at
    // the sum of the radii.
    b.y = 119.999;
    EXPECT_TRUE(Physics::overlaps_peg(b, peg));
}

struct PegCase {
    const char* name;
    Ball ball;
    // The expected return value of collide_ball_peg. It tells whether the velocity was reflected,
    // not whether there was contact: a ball that is only pushed out gives false.
    bool reflected;
    double x, y, vx, vy;
};

TEST(Physics, PegContactPushesOutAndReflectsOnlyABallMovingIn) {
    const Peg peg(0, 100.0, 100.0);  // r 10; ball r 9: touching distance 19
    // In the first row the centres are 18 apart, so the ball moves up by 1 to y 81 and its vy of
    // 100 becomes -100 * 0.78 = -78. When the centres coincide there is no direction to push
    // along, and straight up is used. In the side hit the normal is horizontal, so vx is reflected
    // while vy stays at 30.
    const PegCase cases[] = {
        {"falling onto the top at 100 leaves upward at 78", ball_at(100, 82, 0, 100), true, 100, 81, 0, -78},
        {"overlapping while moving away keeps its velocity", ball_at(100, 85, 5, -50), false, 100, 81, 5, -50},
        {"sitting on the peg's centre goes straight up", ball_at(100, 100, 0, 0), false, 100, 81, 0, 0},
        {"on the centre and falling is reflected upward", ball_at(100, 100, 0, 100), true, 100, 81, 0, -78},
        {"a side hit reflects only the normal part", ball_at(88, 100, 100, 30), true, 81, 100, -78, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ball b = c.ball;
        EXPECT_EQ(Physics::collide_ball_peg(b, peg, 0.78), c.reflected);
        EXPECT_DOUBLE_EQ(b.x, c.x);
        EXPECT_DOUBLE_EQ(b.y, c.y);
        EXPECT_DOUBLE_EQ(b.vx, c.vx);
        EXPECT_DOUBLE_EQ(b.vy, c.vy);
        // After any contact the ball must rest exactly at touching distance, which the strict
        // overlap test no longer counts as contact.
        EXPECT_DOUBLE_EQ(std::hypot(b.x - peg.x, b.y - peg.y), b.r + peg.r);
    }
}

// Restitution is a plain factor with no cap at 1: 100 * 1.15 gives 115 upward.
TEST(Physics, RestitutionAboveOneLeavesFaster) {
    const Peg peg(0, 100.0, 100.0);
    Ball b = ball_at(100, 82, 0, 100);
    EXPECT_TRUE(Physics::collide_ball_peg(b, peg, 1.15));
    EXPECT_DOUBLE_EQ(b.vy, -115.0);
}

// --- integration -------------------------------------------------------------

struct StallCase {
    const char* name;
    double x;
    double vx;  // with vy 0 and no gravity this is the whole speed
    // The stall time the ball already carries when the step begins.
    double stall_before;
    double dt;
    double vx_after;
    double stall_after;
};

TEST(Physics, StallNudgeFiresOnlyOnceStallTimeIsStrictlyAboveHalfASecond) {
    // The step's dt is added before the comparison: 0.5 + 0.01 is above 0.5, so the ball gets 60
    // toward the centre line at x 450 (10 becomes 70) and its stall time returns to 0. A sum of
    // exactly 0.5 does nothing yet. Only speeds strictly below 40 count as stalling; at 40 or more
    // the time already gathered is dropped.
    const StallCase cases[] = {
        {"reaching exactly 0.5 s does not nudge", 100, 10, 0.4, 0.1, 10, 0.5},
        {"passing 0.5 s nudges toward the centre (right)", 100, 10, 0.5, 0.01, 70, 0},
        {"right of centre is nudged left", 800, -10, 0.5, 0.01, -70, 0},
        {"exactly on the centre line goes left", 450, 0, 0.5, 0.01, -60, 0},
        {"stalling accumulates", 100, 39.9, 0.2, 0.01, 39.9, 0.21},
        {"the stall speed itself is not stalling", 100, 40, 0.45, 0.1, 40, 0},
        {"a fast ball resets the stall time", 100, 300, 0.45, 0.01, 300, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ball b = ball_at(c.x, 300, c.vx, 0);
        b.stall_time = c.stall_before;
        Physics::integrate(b, c.dt, 0.0);
        EXPECT_DOUBLE_EQ(b.vx, c.vx_after);
        EXPECT_DOUBLE_EQ(b.stall_time, c.stall_after);
        EXPECT_DOUBLE_EQ(b.x, c.x + c.vx_after * c.dt);  // moves with the nudged velocity
    }
}

// The order shows in y: gravity first makes vy 14, and moving with that gives 100 + 14 * 0.01 =
// 100.14. Moving first would leave y at 100.
TEST(Physics, IntegrateAppliesGravityBeforeMoving) {
    Ball b = ball_at(100, 100, 10, 0);
    Physics::integrate(b, 0.01, Physics::GRAVITY);
    EXPECT_DOUBLE_EQ(b.vy, 14.0);
    EXPECT_DOUBLE_EQ(b.x, 100.1);
    EXPECT_DOUBLE_EQ(b.y, 100.14);
}

TEST(Physics, SpeedIsCappedBeforeThePositionUpdate) {
    struct Case {
        double vx, vy, gravity, dt;
        double vx_after, vy_after;
    };
    // The cap scales both components by the same factor, so the direction is kept: (1200, 1600)
    // has length 2000, and 1800 / 2000 = 0.9 turns it into (1080, 1440). In the first row gravity
    // adds 1200 / 120 = 10 to reach 2000 before the cap applies.
    const Case cases[] = {
        {0, 1990, 1200, 1.0 / 120, 0, 1800},  // 2000 after gravity
        {1200, 1600, 0, 0.01, 1080, 1440},    // a diagonal 2000
        {0, -1800, 0, 0.01, 0, -1800},        // exactly at the limit is untouched
    };
    for (const auto& c : cases) {
        Ball b = ball_at(450, 300, c.vx, c.vy);
        Physics::integrate(b, c.dt, c.gravity);
        EXPECT_DOUBLE_EQ(b.vx, c.vx_after);
        EXPECT_DOUBLE_EQ(b.vy, c.vy_after);
        EXPECT_DOUBLE_EQ(b.y, 300 + c.vy_after * c.dt);

        // Giving clamp_speed the velocity as it stands after gravity must yield the same doubles
        // as integrate, hence EXPECT_EQ and not a comparison with tolerance.
        Ball clamped = ball_at(450, 300, c.vx, c.vy + c.gravity * c.dt);
        Physics::clamp_speed(clamped);
        EXPECT_EQ(clamped.vx, b.vx);
        EXPECT_EQ(clamped.vy, b.vy);
    }
}

// The speed limit, the stall and the magnets' range compare squared lengths with
// bounds instead of their rounded roots with the limits: around each bound, and
// for numbers far off, not finite or zero, the two comparisons must agree.
TEST(Physics, SquaredBoundsDecideExactlyAsTheRoundedRootWould) {
    // Pairs a limit on a length with the bound used for its square. The bound need not equal limit
    // * limit, because the square roots of neighbouring doubles can round to the same value.
    struct Case {
        const char* name;
        double bound, limit;
        bool at_most;  // x <= bound stands for root <= limit; else x < bound for root < limit
    };
    const Case cases[] = {
        {"speed limit", Physics::MAX_SPEED_SQ, Physics::MAX_SPEED, true},
        {"stall", Physics::STALL_SPEED_SQ, Physics::STALL_SPEED, false},
        {"magnet range", Sim::MAGNET_RANGE_SQ, Sim::MAGNET_RANGE, true},
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : cases) {
        std::vector<double> xs = {0.0, c.bound / 4, c.bound * 4, 1e300, inf, std::nan("")};
        // Both the bound in use and the plain square of the limit are probed, so a gap between the
        // two would be covered from each side.
        for (const double centre : {c.bound, c.limit * c.limit}) {
            double below = centre, above = centre;
            for (int i = 0; i < 64; ++i) {
                // Moves to the adjacent double and records it in one go, giving 64 consecutive
                // values on each side of the centre.
                xs.push_back(below = std::nextafter(below, 0.0));
                xs.push_back(above = std::nextafter(above, inf));
            }
            xs.push_back(centre);
        }
        for (const double x : xs) {
            const double root = std::sqrt(x);
            // With NaN both comparisons are false, so the two ways agree there too.
            const bool by_root = c.at_most ? root <= c.limit : root < c.limit;
            const bool by_square = c.at_most ? x <= c.bound : x < c.bound;
            EXPECT_EQ(by_square, by_root) << c.name << " at " << x;
        }
    }
}

// A speed of 5 is far below the limit; the exact comparison shows that the components are not even
// rescaled by a factor near 1.
TEST(Physics, ClampSpeedLeavesASlowBallAlone) {
    Ball b = ball_at(0, 0, 3, 4);
    Physics::clamp_speed(b);
    EXPECT_EQ(b.vx, 3);
    EXPECT_EQ(b.vy, 4);
}

// --- walls -------------------------------------------------------------------

struct WallCase {
    const char* name;
    Ball ball;
    double restitution;
    // True only if a velocity component was reflected. Being put back inside the board while
    // already moving inward gives false.
    bool hit;
    double x, y, vx, vy;
};

TEST(Physics, WallsPutTheBallBackAndReflectOnlyWhenMovingOut) {
    // With radius 9 the centre is held to x 9..891 and to y 9 or more; there is no lower wall. At
    // 895 the ball goes back to 891 and 100 becomes -100 * 0.8 = -80. A centre exactly on the
    // limit, as in the last row, is not a hit even when moving outward.
    const WallCase cases[] = {
        {"left wall moving left", ball_at(5, 300, -100, 20), 0.6, true, 9, 300, 60, 20},
        {"left wall moving away is only put back", ball_at(5, 300, 100, 20), 0.6, false, 9, 300, 100, 20},
        {"right wall moving right", ball_at(895, 300, 100, 0), 0.8, true, 891, 300, -80, 0},
        {"top wall moving up", ball_at(300, 2, 0, -100), 0.75, true, 300, 9, 0, 75},
        {"top-left corner reflects both", ball_at(3, 3, -10, -10), 0.5, true, 9, 9, 5, 5},
        {"top wall moving down is only put back", ball_at(300, 2, 0, 50), 0.6, false, 300, 9, 0, 50},
        {"nothing stops a ball at the bottom", ball_at(300, 800, 0, 500), 0.6, false, 300, 800, 0, 500},
        {"inside the board nothing happens", ball_at(9, 9, -10, -10), 0.6, false, 9, 9, -10, -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ball b = c.ball;
        EXPECT_EQ(Physics::collide_walls(b, c.restitution), c.hit);
        EXPECT_DOUBLE_EQ(b.x, c.x);
        EXPECT_DOUBLE_EQ(b.y, c.y);
        EXPECT_DOUBLE_EQ(b.vx, c.vx);
        EXPECT_DOUBLE_EQ(b.vy, c.vy);
    }
}

TEST(Physics, WallRestitutionDefaultsToPointSix) {
    Ball b = ball_at(5, 300, -100, 0);
    EXPECT_TRUE(Physics::collide_walls(b));
    EXPECT_DOUBLE_EQ(b.vx, 60.0);
}

// --- bucket ------------------------------------------------------------------

struct BucketCase {
    const char* name;
    Ball ball;
    std::string_view result;
    double x, y, vx, vy;  // after the call
};

TEST(Physics, BucketBouncesOnItsWallsAndCatchesABallFallingIntoTheOpening) {
    // The default bucket: opening 395..505, walls from y 684 to 714, lip 4.
    const Bucket bucket;
    // A wall is met when the centre comes closer than 9 + 4 = 13 to its line. At x 407 the ball is
    // 12 from the line at 395, so it is pushed to 408 and -10 becomes 6; the wall is tested ahead
    // of the opening, so this ball is bounced although it is falling in. On the wall's top end the
    // same distance gives y 684 - 13 = 671.
    const BucketCase cases[] = {
        {"falling into the opening is caught", ball_at(450, 690, 0, 100), "caught", 450, 690, 0, 100},
        {"moving up in the opening is not caught", ball_at(450, 690, 0, -100), "", 450, 690, 0, -100},
        {"entirely above the bucket", ball_at(450, 674, 0, 100), "", 450, 674, 0, 100},
        {"entirely below the bucket", ball_at(450, 724, 0, 100), "", 450, 724, 0, 100},
        {"beyond the left reach", ball_at(381, 700, 0, 100), "", 381, 700, 0, 100},
        {"grazing the left wall while entering is bounced", ball_at(407, 690, -10, 100), "bounced", 408, 690, 6, 100},
        {"centre on the right wall line is bounced up", ball_at(505, 700, 0, 0), "bounced", 505, 687, 0, 0},
        {"landing on top of a wall bounces at 0.6", ball_at(395, 680, 0, 100), "bounced", 395, 671, 0, -60},
        {"outside the right wall moving in", ball_at(515, 700, -50, 0), "bounced", 518, 700, 30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ball b = c.ball;
        EXPECT_EQ(Physics::name_of(Physics::collide_bucket(b, bucket)), c.result);
        EXPECT_DOUBLE_EQ(b.x, c.x);
        EXPECT_DOUBLE_EQ(b.y, c.y);
        EXPECT_DOUBLE_EQ(b.vx, c.vx);
        EXPECT_DOUBLE_EQ(b.vy, c.vy);
    }
}

TEST(Physics, SegmentReportsContactEvenWithoutAReflection) {
    Ball b = ball_at(105, 50, 30, 0);  // overlaps the wall at x 100 but moves away
    // Unlike collide_ball_peg and collide_walls, this returns true for the push-out alone. The
    // ball is set 9 + 4 = 13 from the wall, and at that exact distance the second call finds no
    // contact.
    EXPECT_TRUE(Physics::_collide_segment(b, 100, 0, 100, 4));
    EXPECT_DOUBLE_EQ(b.x, 113.0);
    EXPECT_DOUBLE_EQ(b.vx, 30.0);
    EXPECT_FALSE(Physics::_collide_segment(b, 100, 0, 100, 4));  // now exactly touching
}

}  // namespace
