#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/board.h"
#include "game/board_layout.h"
#include "game/board_patterns.h"

namespace {

using Board::generate_board;

std::vector<Point> positions(const std::vector<Peg>& pegs) {
    std::vector<Point> out;
    for (const Peg& p : pegs) out.push_back(p.pos());
    return out;
}

TEST(BoardAssembly, LatticeBoardOfSeed12345) {
    EXPECT_EQ(Board::layout_seed(0, 12345), 2654423432);
    const auto pegs = generate_board(0, 12345, 100);
    ASSERT_EQ(pegs.size(), 108u);
    EXPECT_EQ(pegs.front().pos(), (Point{78, 156}));
    EXPECT_EQ(pegs.back().pos(), (Point{853, 614}));
    for (std::size_t i = 0; i < pegs.size(); ++i) {
        EXPECT_EQ(pegs[i].id, static_cast<std::int64_t>(i));
        EXPECT_EQ(pegs[i].type, PegType::Blue);
        EXPECT_EQ(pegs[i].r, 10);
        if (i > 0) {
            const Peg &a = pegs[i - 1], &b = pegs[i];
            EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x < b.x)) << "peg " << i;
        }
    }
}

TEST(BoardAssembly, CountsAtTheBaseTarget) {
    struct Case {
        std::int64_t index;
        std::size_t count;
    };
    // Seed 1's first draw gives the lattice 9 rows and 121 candidates: thinned.
    const Case fixed[] = {{2, 98}, {10, 98}, {4, 101}, {7, 91}, {-1, 91}};
    for (const Case& c : fixed) {
        for (const std::int64_t seed :
             {std::int64_t{1}, std::int64_t{12345}, std::int64_t{-5}, std::int64_t{4000000000}}) {
            EXPECT_EQ(generate_board(c.index, seed).size(), c.count) << "index " << c.index << " seed " << seed;
        }
    }
    EXPECT_EQ(generate_board(0, 1).size(), 115u);
    // Patterns without draws give the same board at indices 8 apart.
    EXPECT_EQ(positions(generate_board(2, 1)), positions(generate_board(18, 99)));
    // The lattice draws, and the index enters the layout seed.
    EXPECT_NE(positions(generate_board(0, 1)), positions(generate_board(8, 1)));
}

TEST(BoardAssembly, FilterKeepsTheFirstOfClosePointsInsideTheField) {
    for (std::int64_t pattern = 0; pattern < 8; ++pattern) {
        const auto layout = Board::_layout(pattern, 77, 1.0);
        for (std::size_t i = 0; i < layout.points.size(); ++i) {
            const Point p = layout.points[i];
            EXPECT_TRUE(Board::_in_bounds(p));
            EXPECT_EQ(p.x, Board::_js_round(p.x * 10) / 10);
            const std::vector<Point> before(layout.points.begin(), layout.points.begin() + i);
            EXPECT_TRUE(Board::_fits(p, before)) << Board::PATTERNS[pattern] << " point " << i;
        }
    }
    EXPECT_TRUE(Board::_fits({0, 42}, {{0, 0}}));  // exactly 42 apart is allowed
    EXPECT_FALSE(Board::_fits({0, 41.99}, {{0, 0}}));
    EXPECT_TRUE(Board::_in_bounds({40, 620}));
    EXPECT_FALSE(Board::_in_bounds({860.01, 300}));
}

TEST(BoardAssembly, PegTargets) {
    struct Case {
        double target;
        std::size_t count;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Board 0 seed 12345 lays out 108 points.
    const Case cases[] = {
        {105, 113},                                       // 108 + 5 beats 105 - 10
        {130, 138},                                       // 108 + 30
        {165, 165},                                       // clamped
        {1e9, 165},  {100.4, 108},                        // rounds to no extra
        {99.4, 99},  {90, 90},     {20, 85}, {nan, 108},  // not finite: counts as 100
        {-inf, 108}, {inf, 108},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(generate_board(0, 12345, c.target).size(), c.count) << "target " << c.target;
    }
    EXPECT_EQ(positions(generate_board(0, 12345, nan)), positions(generate_board(0, 12345, 100)));
    EXPECT_EQ(positions(generate_board(0, 12345, 165)), positions(generate_board(0, 12345, 500)));
}

TEST(BoardAssembly, EveryPatternGrowsTowardTheHighestTargetKeepingPegsApart) {
    for (std::int64_t index = 0; index < 8; ++index) {
        const auto pegs = generate_board(index, 31, 165);
        EXPECT_GE(pegs.size(), 140u) << Board::pattern_name(index);
        EXPECT_LE(pegs.size(), 165u);
        for (std::size_t i = 0; i < pegs.size(); ++i) {
            for (std::size_t j = i + 1; j < pegs.size(); ++j) {
                const double d = Board::_hypot(pegs[i].x - pegs[j].x, pegs[i].y - pegs[j].y);
                ASSERT_GE(d, Board::MIN_PEG_DIST) << Board::pattern_name(index);
            }
        }
    }
}

TEST(BoardAssembly, PatternNames) {
    const std::pair<std::int64_t, const char*> cases[] = {{0, "Lattice"},  {1, "Rings"},   {5, "Spiral"},
                                                          {7, "Pillars"},  {8, "Lattice"}, {-1, "Pillars"},
                                                          {-8, "Lattice"}, {-15, "Rings"}};
    for (const auto& [index, name] : cases) EXPECT_EQ(Board::pattern_name(index), name) << index;
}

TEST(BoardAssembly, NegativeSeedCountsByItsLowBits) {
    EXPECT_EQ(positions(generate_board(3, -1)), positions(generate_board(3, 4294967295)));
    EXPECT_EQ(Board::layout_seed(-3, 9), Board::layout_seed((std::int64_t{1} << 30) - 3, 9));
    EXPECT_EQ(Board::layout_seed(0, 12345 - (std::int64_t{1} << 32)), 2654423432);
}

TEST(BoardAssembly, PoissonFillKeepsTheGivenPointsAndDrawsXFirst) {
    Rng rng(5), twin(5);
    const std::vector<Point> start = {{-1000, -1000}};  // far from every dart
    const auto one = Board::poisson_fill(start, 48, 2, rng);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0], start[0]);
    const double px = 40 + twin.next() * 820;
    const double py = 150 + twin.next() * 470;
    EXPECT_EQ(one[1], (Point{px, py}));

    // A spacing wider than the field makes every dart miss: the miss limit ends it.
    Rng misses(5);
    const auto none = Board::poisson_fill({{450, 385}}, 2000, 10, misses, 7);
    EXPECT_EQ(none.size(), 1u);
    Rng counted(5);
    for (int i = 0; i < 14; ++i) counted.next();
    EXPECT_EQ(misses.state(), counted.state());

    // Points stay at least one spacing apart.
    Rng dense(9);
    const auto filled = Board::poisson_fill({}, 48, 400, dense);
    EXPECT_GT(filled.size(), 100u);
    for (std::size_t i = 0; i < filled.size(); ++i) {
        for (std::size_t j = i + 1; j < filled.size(); ++j) {
            ASSERT_GE(Board::_hypot(filled[i].x - filled[j].x, filled[i].y - filled[j].y), 48);
        }
    }
}

// The top-up as its rule reads, dart by dart against every point: the fast one
// must keep the same points and leave the generator in the same state.
std::vector<Point> plain_fill(std::vector<Point> pts, double spacing, std::int64_t max_count, Rng& rng,
                              std::int64_t max_misses) {
    std::int64_t misses = 0;
    while (static_cast<std::int64_t>(pts.size()) < max_count && misses < max_misses) {
        const double px = 40 + rng.next() * 820;
        const double py = 150 + rng.next() * 470;
        const bool crowded = std::any_of(pts.begin(), pts.end(), [&](Point q) {
            const double dx = q.x - px, dy = q.y - py;
            return dx * dx + dy * dy < spacing * spacing;
        });
        if (crowded) {
            ++misses;
        } else {
            pts.push_back({px, py});
            misses = 0;
        }
    }
    return pts;
}

TEST(BoardAssembly, PoissonFillKeepsWhatDartByDartWouldAndDrawsAsMuch) {
    struct Case {
        double spacing;
        std::int64_t max_count, max_misses;
    };
    // Fields filled to the end at the game's spacings (most darts then miss in
    // covered squares, and a full field skips its last misses), a short miss limit,
    // a count limit, and spacings below and far above the covered squares' use.
    const Case cases[] = {{48, 400, 3000}, {42, 400, 20000}, {42, 400, 17},  {48, 60, 3000},
                          {10, 300, 500},  {16, 400, 3000},  {300, 50, 3000}};
    for (const Case& c : cases) {
        for (const std::int64_t seed : {1, 77, 4096}) {
            SCOPED_TRACE(testing::Message() << c.spacing << " " << c.max_count << " " << c.max_misses << " " << seed);
            Rng fast(seed), plain(seed);
            const std::vector<Point> start = {{450, 385}, {41, 151}, {859.9, 619.9}};
            EXPECT_EQ(Board::poisson_fill(start, c.spacing, c.max_count, fast, c.max_misses),
                      plain_fill(start, c.spacing, c.max_count, plain, c.max_misses));
            EXPECT_EQ(fast.state(), plain.state());
        }
    }
}

TEST(BoardAssembly, ATopUpThatCannotBeatGivesUpAndOneThatCanGoesOn) {
    for (const std::int64_t seed : {3, 8, 21}) {
        SCOPED_TRACE(seed);
        Rng whole(seed);
        const auto full = Board::poisson_fill({}, 42, 400, whole, 20000);
        const auto n = static_cast<std::int64_t>(full.size());
        // Beating one point fewer than it ends with, the fill goes the whole way.
        Rng close(seed);
        EXPECT_EQ(Board::_poisson_fill_to_beat({}, 42, 400, close, 20000, n - 1), full);
        EXPECT_EQ(close.state(), whole.state());
        // Beating what it ends with, it stops with no more than that.
        Rng beaten(seed);
        EXPECT_LE(Board::_poisson_fill_to_beat({}, 42, 400, beaten, 20000, n).size(), full.size());
    }
}

}  // namespace
