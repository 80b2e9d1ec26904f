#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "game/board_layout.h"
#include "game/board_patterns.h"

namespace {

using Board::_run_pattern;

// The generator state after `draws` draws from a fresh one seeded with `seed`.
std::int64_t state_after(std::int64_t seed, int draws) {
    Rng rng(seed);
    for (int i = 0; i < draws; ++i) rng.next();
    return rng.state();
}

TEST(BoardPatterns, CandidateCountsAndDrawsPerPattern) {
    struct Case {
        std::int64_t pattern;
        std::set<std::size_t> counts;  // the counts any seed may give at k = 1
        int draws;                     // -1: depends on the darts thrown
    };
    const Case cases[] = {
        {0, {108, 121}, 1}, {1, {106}, 6}, {2, {98}, 0}, {3, {}, 2},
        {4, {108}, 0},      {5, {}, 1},    {6, {}, -1},  {7, {110}, 0},
    };
    const std::int64_t seeds[] = {0, 1, 12345, 2654423432, 4294967295};
    for (const Case& c : cases) {
        std::set<std::size_t> seen;
        for (const std::int64_t seed : seeds) {
            Rng rng(seed);
            const auto points = _run_pattern(c.pattern, rng, 1.0);
            seen.insert(points.size());
            if (c.draws >= 0) {
                EXPECT_EQ(rng.state(), state_after(seed, c.draws)) << Board::PATTERNS[c.pattern];
            }
        }
        if (!c.counts.empty()) {
            EXPECT_TRUE(std::includes(c.counts.begin(), c.counts.end(), seen.begin(), seen.end()))
                << Board::PATTERNS[c.pattern];
        }
    }
}

TEST(BoardPatterns, LatticeRowsFollowTheFirstDrawAlone) {
    // Seed 0 draws 0.266 (8 rows), seed 1 draws 0.627 (9 rows).
    Rng low(0), high(1);
    EXPECT_EQ(_run_pattern(0, low, 1.0).size(), 108u);
    EXPECT_EQ(_run_pattern(0, high, 1.0).size(), 121u);
}

TEST(BoardPatterns, RetryScalesComeFromRepeatedSubtraction) {
    const std::vector<double> expected = {0.95, 0.8999999999999999, 0.8499999999999999, 0.7999999999999998,
                                          0.7499999999999998};
    EXPECT_EQ(Board::_retry_scales(), expected);
}

TEST(BoardPatterns, LatticeRowsAndSpacingAtEveryScale) {
    struct Case {
        double k;
        std::size_t rows_low, rows_high;  // first draw below 0.5, and not
    };
    const auto scales = Board::_retry_scales();
    const Case cases[] = {{1.0, 8, 9},        {scales[0], 8, 9},   {scales[1], 9, 10},
                          {scales[2], 9, 11}, {scales[3], 10, 11}, {scales[4], 11, 12}};
    for (const Case& c : cases) {
        for (const std::int64_t seed : {0, 1}) {
            Rng rng(seed);
            const auto points = _run_pattern(0, rng, c.k);
            std::set<double> ys;
            for (const Point& p : points) ys.insert(p.y);
            EXPECT_EQ(ys.size(), seed == 0 ? c.rows_low : c.rows_high) << "k " << c.k;
            EXPECT_EQ(points[0], (Point{450, 156}));
            EXPECT_EQ(points[1].x, 450 + 62 * c.k) << "k " << c.k;
        }
    }
}

TEST(BoardPatterns, WavesGainARowAtScaleNinetenths) {
    const auto scales = Board::_retry_scales();
    // Every row starts at the centre, so the centre column counts the rows.
    auto rows = [](double k) {
        Rng rng(7);
        std::size_t n = 0;
        for (const Point& p : _run_pattern(3, rng, k)) n += p.x == 450;
        return n;
    };
    EXPECT_EQ(rows(1.0), 4u);  // even rows only: odd rows are offset by half a step
    EXPECT_EQ(rows(scales[0]), 4u);
    EXPECT_EQ(rows(scales[1]), 5u);
}

TEST(BoardPatterns, RingsTurnWithTheSeedButKeepTheirShape) {
    Rng a(3), b(4);
    const auto ra = _run_pattern(1, a, 1.0), rb = _run_pattern(1, b, 1.0);
    EXPECT_EQ(ra[0], (Point{450, 400}));
    EXPECT_NE(ra[1], rb[1]);
    // The first point of the inner ring sits above the hub, turned by 0.05 to 0.1
    // radians times 250 / 90.
    const double turn = std::atan2(ra[1].x - 450, 400 - ra[1].y);
    EXPECT_GE(std::abs(turn), 0.05 * 250 / 90 - 1e-12);
    EXPECT_LE(std::abs(turn), 0.1 * 250 / 90 + 1e-12);
    // The outer lattice is the same for every seed.
    EXPECT_TRUE(std::equal(ra.begin() + 60, ra.end(), rb.begin() + 60, rb.end()));
}

TEST(BoardPatterns, ChevronsAndPillarsFirstPoints) {
    Rng rng(0);
    const auto chevrons = _run_pattern(4, rng, 1.0);
    EXPECT_EQ(chevrons[0], (Point{450, 154 + 0.36 * 340}));
    EXPECT_EQ(chevrons.back(), (Point{852, 576}));
    const auto pillars = _run_pattern(7, rng, 1.0);
    EXPECT_EQ(pillars[0], (Point{50, 154}));
    EXPECT_EQ(pillars[1], (Point{24, 194}));
    EXPECT_EQ(pillars.back(), (Point{50 + 5.5 * (800.0 / 6), 520}));
    // Any index outside 0 … 6 builds the pillars.
    EXPECT_EQ(_run_pattern(42, rng, 1.0), pillars);
}

TEST(BoardPatterns, RoundAndHypot) {
    const std::pair<double, double> rounds[] = {{2.5, 3}, {-2.5, -2}, {1.4, 1}, {-1.6, -2}, {0, 0}};
    for (const auto& [v, r] : rounds) EXPECT_EQ(Board::_js_round(v), r) << v;
    EXPECT_EQ(Board::_hypot(3, 4), 5);
    EXPECT_EQ(Board::_hypot(1, 0.36), std::sqrt(1 + 0.36 * 0.36));
}

}  // namespace
