/*
 * Checks that Rng gives a fixed, repeatable sequence of draws and that its shortcuts agree with
 * drawing one at a time. The tests run two generators from the same seed, one through next() and
 * one through peek, skip or a batch, and compare values or states exactly. Two tests at the end
 * cover the defaults of Ball and the bounded Trail.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "game/entities.h"
#include "game/rng.h"

namespace {

// The expected draws as whole 32-bit numbers, before next() scales them into the range from 0 up
// to 1.
struct RawDraws {
    std::int64_t seed;
    std::uint32_t first, second, third;
};

TEST(Rng, FirstDrawsMatchTheReferenceSequence) {
    const RawDraws cases[] = {
        {0, 1144304738u, 1416247u, 958946056u},
        {1, 2693262067u, 11749833u, 2265367787u},
    };
    for (const auto& c : cases) {
        Rng rng(c.seed);
        // next() returns the bits divided by 2^32. Multiplying by that power of two is exact in a
        // double, so EXPECT_EQ is right here.
        EXPECT_EQ(rng.next() * 4294967296.0, c.first) << "seed " << c.seed;
        EXPECT_EQ(rng.next() * 4294967296.0, c.second) << "seed " << c.seed;
        EXPECT_EQ(rng.next() * 4294967296.0, c.third) << "seed " << c.seed;
    }
    Rng zero(0);
    EXPECT_DOUBLE_EQ(zero.next(), 0.26642920868471265);
}

TEST(Rng, NegativeSeedUsesItsLowBits) {
    Rng a(-1), b(4294967295);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.next(), b.next());
}

// Arguments and results are taken modulo 2^32, and the result is never negative: -2 * 3 = -6
// becomes 4294967296 - 6 = 4294967290, and 65536 * 65536 = 2^32 leaves 0.
TEST(Rng, ImulKeepsTheLow32BitsOfTheProduct) {
    EXPECT_EQ(Rng::imul(4294967295, 4294967295), 1);
    EXPECT_EQ(Rng::imul(-1, -1), 1);
    EXPECT_EQ(Rng::imul(-2, 3), 4294967290);
    EXPECT_EQ(Rng::imul(0x9E3779B1, 2), 0x3C6EF362);
    EXPECT_EQ(Rng::imul(65536, 65536), 0);
}

// The number of draws must not depend on the range's width, or every later value of a seeded
// sequence would shift.
TEST(Rng, IntRangeOfOneValueStillConsumesADraw) {
    Rng a(7), b(7);
    EXPECT_EQ(a.int_range(10, 10), 10);
    b.next();
    EXPECT_EQ(a.next(), b.next());
}

TEST(Rng, PeekingAheadShowsTheComingDrawsAndSkippingTakesThem) {
    for (const std::int64_t seed : {0LL, 1LL, -1LL, 4294967295LL}) {
        SCOPED_TRACE(seed);
        Rng looker(seed), drawer(seed);
        // peek(n) shows the draw that comes after n others and leaves the state alone, so all
        // three are counted from the same start.
        const double first = looker.peek(0), fifth = looker.peek(4), far = looker.peek(100000);
        EXPECT_EQ(drawer.next(), first);
        for (int i = 1; i < 4; ++i) drawer.next();
        EXPECT_EQ(drawer.next(), fifth);
        looker.skip(5);
        EXPECT_EQ(looker.state(), drawer.state());
        // Five draws are gone already; taking numbers 5 to 99999 makes the next one number 100000.
        for (int i = 5; i < 100000; ++i) drawer.next();
        EXPECT_EQ(drawer.next(), far);

        // The bits behind a draw, and a skip that wraps the state all the way round.
        EXPECT_EQ(looker.peek_bits(3) / 4294967296.0, looker.peek(3));
        Rng round(seed), five(seed);
        // The state repeats after 2^32 steps, so only the remainder of 5 counts.
        round.skip((std::uint64_t{1} << 32) + 5);
        five.skip(5);
        EXPECT_EQ(round.state(), five.state());
    }
}

// The batched look at every second draw must give exactly the bits of peek_bits,
// in the eight lanes, the four lanes and the scalar tail alike (12 takes eight and
// four where AVX2 is there), also where the state wraps.
TEST(Rng, EverySecondDrawPeekedInABatchMatchesPeekingOneByOne) {
    for (const std::int64_t seed : {0LL, 1LL, -1LL, 4294967295LL - 1831565813LL, 123456789LL}) {
        for (const std::uint32_t ahead : {0u, 1u, 7u}) {
            for (const std::size_t count :
                 {std::size_t{0}, std::size_t{3}, std::size_t{4}, std::size_t{12}, std::size_t{33}}) {
                SCOPED_TRACE(testing::Message() << seed << " " << ahead << " " << count);
                const Rng rng(seed);
                // The extra last element keeps its marker value unless the batch writes beyond
                // count.
                std::vector<std::uint32_t> bits(count + 1, 0xdeadbeef);
                rng.peek_bits_of_every_second(ahead, bits.data(), count);
                for (std::size_t i = 0; i < count; ++i) {
                    // Entry i is the draw at ahead + 2 * i: with ahead 1, entry 3 is draw 7.
                    EXPECT_EQ(bits[i], rng.peek_bits(ahead + 2 * static_cast<std::uint32_t>(i))) << i;
                }
                EXPECT_EQ(bits[count], 0xdeadbeefu);  // nothing written past the end
            }
        }
    }
}

TEST(Entities, ADefaultBallIsAFreshPlayerBall) {
    const Ball ball;
    EXPECT_EQ(ball.r, 9.0);
    EXPECT_EQ(ball.source, BallSource::Player);
    EXPECT_EQ(ball.rebound_left, 1);
    EXPECT_EQ(ball.combo, 0);
    EXPECT_EQ(ball.refires_left, 0);
    EXPECT_EQ(ball.spooky_left, 0);
    EXPECT_FALSE(ball.last_hit.has_value());
}

TEST(Entities, TrailKeepsTheTwelveNewestPointsOldestFirst) {
    Trail trail;
    // Pushes 0 to 14; the first three are dropped, so index 0 holds 3 and index 11 holds 14.
    for (int i = 0; i < 15; ++i) trail.push({double(i), 0});
    ASSERT_EQ(trail.size(), 12u);
    EXPECT_EQ(trail[0].x, 3);
    EXPECT_EQ(trail[11].x, 14);
}

}  // namespace
