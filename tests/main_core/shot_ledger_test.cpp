/*
 * Feeds balls and credits to a ShotLedger and checks the running shot total that credit() returns
 * and the shot number that shot_for() gives. Shots are numbered from 1 by new_shot(), and a ball
 * is told apart by its id and source.
 */
#include <gtest/gtest.h>

#include <limits>

#include "main/core/shot_ledger.h"

namespace {

Ball ball(std::int64_t id, BallSource source = BallSource::Player) {
    Ball b;
    b.id = id;
    b.source = source;
    return b;
}

TEST(ShotLedger, ABallBelongsToTheShotOfItsFirstCredit) {
    ShotLedger ledger;
    ledger.new_shot();
    const Ball first = ball(1);
    EXPECT_EQ(*ledger.credit(first, 10), 10);
    // A split ball earns first after a newer shot: it counts toward the newer one.
    ledger.new_shot();
    const Ball split = ball(2, BallSource::Split);
    EXPECT_EQ(*ledger.credit(split, 5), 5);
    // The first ball still adds to shot 1, 10 + 7 = 17, although shot 2 is now the newest.
    EXPECT_EQ(*ledger.credit(first, 7), 17);
    EXPECT_EQ(ledger.shot_for(split), 2);
    EXPECT_EQ(ledger.credit(ball(3, BallSource::Minion), 100), std::nullopt);
    EXPECT_EQ(ledger.shot_for(ball(3, BallSource::Minion)), -1);
}

TEST(ShotLedger, OnlyTheLastTwentyOneShotsKeepTheirTotals) {
    ShotLedger ledger;
    ledger.new_shot();
    const Ball old = ball(1);
    ledger.credit(old, 50);
    for (int i = 0; i < 20; ++i) ledger.new_shot();  // shot 21: shot 1 is the oldest kept
    EXPECT_EQ(*ledger.credit(old, 1), 51);
    ledger.new_shot();  // shot 22: shot 1 drops out
    // The 51 went with shot 1, so the ball's credit starts again from nothing.
    EXPECT_EQ(*ledger.credit(old, 1), 1);
}

TEST(ShotLedger, ALeavingBallIsAttributedAfreshIfItEverEarnsAgain) {
    ShotLedger ledger;
    ledger.new_shot();
    const Ball b = ball(4, BallSource::Refire);
    ledger.credit(b, 3);
    // Without this the ball would stay tied to shot 1, where its first credit put it.
    ledger.forget(b);
    ledger.new_shot();
    EXPECT_EQ(ledger.shot_for(b), 2);
}

TEST(ShotLedger, AShotsTotalPastTheLargestDoubleStaysFinite) {
    ShotLedger ledger;
    ledger.new_shot();
    const Ball b = ball(1);
    // Two halves reach the largest double exactly; a plain third addition would overflow to
    // infinity.
    const double big = std::numeric_limits<double>::max() / 2;
    ledger.credit(b, big);
    ledger.credit(b, big);
    EXPECT_EQ(*ledger.credit(b, big), std::numeric_limits<double>::max());
}

}  // namespace
