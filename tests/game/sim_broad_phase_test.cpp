// The grid of near pegs: whatever the board, every peg a ball can reach is listed
// for the ball's place, once, in the board's list order.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/rng.h"
#include "game/sim_broad_phase.h"

namespace {

using Shape = PegGrid::Shape;

std::vector<Shape> random_board(Rng& rng, std::size_t n, double x0, double w, double y0, double h) {
    std::vector<Shape> shapes;
    for (std::size_t i = 0; i < n; ++i) shapes.push_back({x0 + rng.next() * w, y0 + rng.next() * h, 10});
    return shapes;
}

TEST(PegGrid, ListsEveryPegWithinReachInListOrder) {
    Rng rng(11);
    const std::vector<std::vector<Shape>> boards = {
        random_board(rng, 165, 40, 820, 150, 470),         // a game board's field
        random_board(rng, 40, -500, 3000, -300, 100),      // wide, partly off the board
        {{450, 385, 10}},                                  // one peg
        {{100, 100, 10}, {100, 100, 10}, {116, 100, 10}},  // on top of each other, on a cell edge
    };
    for (const double reach : {20.0, 3.0, 131.0}) {
        for (const auto& board : boards) {
            PegGrid grid;
            grid.build(board, reach);
            ASSERT_TRUE(grid.usable());
            for (int k = 0; k < 4000; ++k) {
                // Around the pegs and well outside them, and exactly on cell edges.
                const double x = k % 4 == 0 ? 16.0 * (k % 64) : -700 + rng.next() * 3400;
                const double y = k % 4 == 0 ? 16.0 * (k % 48) : -500 + rng.next() * 1300;
                const auto near = grid.near(x, y);
                for (std::size_t i = 1; i < near.size(); ++i) ASSERT_LT(near[i - 1], near[i]);
                std::size_t listed = 0;
                for (std::size_t i = 0; i < board.size(); ++i) {
                    if (std::hypot(board[i].x - x, board[i].y - y) > reach) continue;
                    while (listed < near.size() && near[listed] < i) ++listed;
                    ASSERT_TRUE(listed < near.size() && near[listed] == i) << "peg " << i << " at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(PegGrid, PositionsAndBoardsThatAreNotFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    PegGrid grid;
    grid.build({{100, 100, 10}}, 20);
    EXPECT_TRUE(grid.near(nan, 100).empty());
    EXPECT_TRUE(grid.near(100, inf).empty());
    EXPECT_EQ(grid.near(100, 100).size(), 1u);

    grid.build({{100, 100, 10}, {nan, 100, 10}}, 20);
    EXPECT_FALSE(grid.usable());
    grid.build({{100, 100, 10}}, inf);
    EXPECT_FALSE(grid.usable());
    grid.build({}, 20);
    EXPECT_TRUE(grid.usable());
    EXPECT_TRUE(grid.near(100, 100).empty());
}

}  // namespace
