/*
 * Checks how Board::assign_peg_types deals kinds out over a board and resets the pegs it is given.
 * Most tests build pegs and a Stats, run the assignment with a seeded Rng and count the kinds that
 * result. Where the place of a kind matters, a twin generator with the same seed runs
 * Board::_shuffle to learn the order beforehand. Those tests hold only while the assignment's
 * first draws are that same shuffle.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "game/board.h"
#include "game/board_layout.h"

namespace {

std::vector<Peg> row_of_pegs(std::size_t n) {
    std::vector<Peg> pegs;
    for (std::size_t i = 0; i < n; ++i) {
        pegs.emplace_back(static_cast<std::int64_t>(i), 50.0 + 45.0 * static_cast<double>(i), 300.0);
    }
    return pegs;
}

// A kind with no peg gets no entry, so comparing whole maps also shows that no unexpected kind was
// placed.
std::map<PegType, std::size_t> kind_counts(const std::vector<Peg>& pegs) {
    std::map<PegType, std::size_t> counts;
    for (const Peg& p : pegs) ++counts[p.type];
    return counts;
}

// Asks for 12 special pegs in all: 2 portals, 2 bombs, one each of bolt, magnet, bumper, purple
// and green, and 3 oranges. A board of 14 therefore keeps 2 blue ones.
Stats every_kind() {
    Stats s;
    s.portal_unlocked = true;
    s.bomb_count = 2;
    s.bolt_count = 1;
    s.magnet_count = 1;
    s.bumper_count = 1;
    s.purple_unlocked = true;
    s.green_unlocked = true;
    s.orange_count = 3;
    return s;
}

TEST(BoardKinds, KindsGiveWayInPrecedenceWhenPegsRunShort) {
    using enum PegType;
    struct Case {
        std::size_t pegs;
        std::map<PegType, std::size_t> kinds;
    };
    // With 10 pegs, the kinds before orange take 9, so only one of the 3 oranges finds a place.
    const Case cases[] = {
        {1, {{Bomb, 1}}},  // one peg: no portal, the next kind takes it
        {2, {{Portal, 2}}},
        {5, {{Portal, 2}, {Bomb, 2}, {Bolt, 1}}},
        {8, {{Portal, 2}, {Bomb, 2}, {Bolt, 1}, {Magnet, 1}, {Bumper, 1}, {Purple, 1}}},
        {10, {{Portal, 2}, {Bomb, 2}, {Bolt, 1}, {Magnet, 1}, {Bumper, 1}, {Purple, 1}, {Green, 1}, {Orange, 1}}},
        {14,
         {{Portal, 2},
          {Bomb, 2},
          {Bolt, 1},
          {Magnet, 1},
          {Bumper, 1},
          {Purple, 1},
          {Green, 1},
          {Orange, 3},
          {Blue, 2}}},
    };
    for (const Case& c : cases) {
        auto pegs = row_of_pegs(c.pegs);
        Rng rng(11);
        Board::assign_peg_types(pegs, every_kind(), rng);
        EXPECT_EQ(kind_counts(pegs), c.kinds) << c.pegs << " pegs";
    }
    // An empty board must leave the generator untouched, with no draw made.
    auto none = row_of_pegs(0);
    Rng rng(1);
    Board::assign_peg_types(none, every_kind(), rng);
    EXPECT_EQ(rng.state(), Rng(1).state());
}

TEST(BoardKinds, NegativeCountsAndLockedKindsPlaceNothing) {
    Stats s;
    s.orange_count = -4;
    s.bomb_count = -1;
    auto pegs = row_of_pegs(6);
    Rng rng(2);
    Board::assign_peg_types(pegs, s, rng);
    EXPECT_EQ(kind_counts(pegs), (std::map<PegType, std::size_t>{{PegType::Blue, 6}}));
}

TEST(BoardKinds, KindsFollowTheShuffledOrderWithNMinusOneDraws) {
    auto pegs = row_of_pegs(12);
    Stats s;  // four oranges by default
    Rng rng(21), twin(21);
    Board::assign_peg_types(pegs, s, rng);
    std::vector<std::size_t> order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    Board::_shuffle(order, twin);
    // Equal states show that the assignment drew exactly as often as the shuffle alone. The split
    // at place 4 below rests on the default orange_count.
    EXPECT_EQ(rng.state(), twin.state());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(pegs[order[i]].type, i < 4 ? PegType::Orange : PegType::Blue) << i;
    }
}

TEST(BoardKinds, ResetRestoresEveryPeg) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Pairs of the radius given and the radius expected: a zero, negative or NaN radius becomes
    // 10.
    const std::pair<double, double> radii[] = {{7.5, 7.5}, {0, 10}, {-3, 10}, {nan, 10}};
    for (const auto& [given, used] : radii) {
        auto pegs = row_of_pegs(3);
        // Each field is first set to a value the reset must change, so a field it skips shows up
        // below.
        for (Peg& p : pegs) {
            p.type = PegType::Bomb;
            p.lit = true;
            p.removed = true;
            p.hit_flash = 0.7;
            p.hp = 0;
        }
        Stats s;
        s.orange_count = 0;
        s.peg_hp = 3;
        s.peg_radius = given;
        Rng rng(4);
        Board::assign_peg_types(pegs, s, rng);
        for (const Peg& p : pegs) {
            EXPECT_EQ(p.r, used);
            EXPECT_EQ(p.type, PegType::Blue);
            EXPECT_EQ(p.hp, 3);
            EXPECT_EQ(p.max_hp, 3);
            EXPECT_FALSE(p.lit);
            EXPECT_FALSE(p.removed);
            EXPECT_EQ(p.hit_flash, 0);
        }
    }
}

TEST(BoardKinds, SecondPortalSeeksDistanceFromTheFirst) {
    // The pegs are laid out once the shuffled order is known, so that each case
    // says which place of the order must become the second portal.
    struct Case {
        const char* name;
        std::vector<Point> by_order;  // position of the peg at each place of the order
        std::size_t partner;          // place of the order that gets the second portal
    };
    // Distances are from place 0. In the first case place 2 is exactly 250 away and beats place 3
    // at 400; in the second, places 2 and 3 tie at 200; in the third, place 4 leads with 220.
    const Case cases[] = {
        {"first at 250 or more wins over a farther later one",
         {{100, 300}, {110, 300}, {100, 550}, {500, 300}, {150, 300}},
         2},
        {"none far enough: the farthest, earliest of a tie",
         {{100, 300}, {110, 300}, {300, 300}, {100, 500}, {150, 300}},
         2},
        {"none far enough: a later farthest one", {{100, 300}, {110, 300}, {150, 300}, {130, 300}, {320, 300}}, 4},
    };
    for (const Case& c : cases) {
        const std::size_t n = c.by_order.size();
        std::vector<std::size_t> order(n);
        for (std::size_t i = 0; i < n; ++i) order[i] = i;
        Rng twin(8);
        Board::_shuffle(order, twin);
        std::vector<Peg> pegs(n);
        for (std::size_t i = 0; i < n; ++i) {
            // Place i of the order holds the peg with index order[i], so that peg gets the i-th
            // position of the case.
            pegs[order[i]] = Peg(static_cast<std::int64_t>(order[i]), c.by_order[i].x, c.by_order[i].y);
        }
        Stats s;
        s.orange_count = 0;
        s.portal_unlocked = true;
        // One bomb makes the swap visible: with partner 2 the peg from place 1 ends up third and
        // gets it, while with partner 4 place 2 stays where it was.
        s.bomb_count = 1;
        Rng rng(8);
        Board::assign_peg_types(pegs, s, rng);
        EXPECT_EQ(pegs[order[0]].type, PegType::Portal) << c.name;
        EXPECT_EQ(pegs[order[c.partner]].type, PegType::Portal) << c.name;
        // The bomb takes the third place, where the swap may have moved the second.
        EXPECT_EQ(pegs[order[c.partner == 2 ? 1 : 2]].type, PegType::Bomb) << c.name;
        EXPECT_EQ(kind_counts(pegs)[PegType::Portal], 2u) << c.name;
    }
}

}  // namespace
