// Recorded boards: any change to a pattern's arithmetic, the order or count of
// draws, the filter or the top-ups moves at least one of these.
#include <gtest/gtest.h>

#include "game/board.h"
#include "tests/game/board_golden.h"

namespace {

// The file is read at the first call and kept until the program ends, so both tests share one copy
// and may hold references into it.
const nlohmann::json& fixture() {
    static const nlohmann::json f = read_golden_fixture(PEGFALL_TEST_FIXTURES "/boards_golden.json");
    return f;
}

TEST(BoardGolden, EveryRecordedBoardHashesTheSame) {
    const auto boards = BoardGolden::hashed_boards(fixture());
    // A fixture without boards gives an empty list, and the loop below would then pass without
    // checking anything.
    ASSERT_FALSE(boards.empty());
    for (const auto& b : boards) {
        const auto pegs = Board::generate_board(b.index, b.seed, b.target);
        EXPECT_EQ(pegs.size(), b.count) << b.index << " " << b.seed << " " << b.target;
        EXPECT_EQ(BoardGolden::hash_of(pegs), b.hash) << b.index << " " << b.seed << " " << b.target;
    }
}

TEST(BoardGolden, FullBoardsMatchPointForPoint) {
    ASSERT_TRUE(fixture().contains("full"));
    for (const auto& f : fixture()["full"]) {
        const auto pegs = Board::generate_board(f["index"].get<std::int64_t>(), f["seed"].get<std::int64_t>(),
                                                f["target"].get<double>());
        const auto& want = f["pegs"];
        // Sizes must agree before the loop: reading a const json array past its end is undefined.
        // Coordinates are then compared exactly, with no tolerance, so the first differing peg is
        // named.
        ASSERT_EQ(pegs.size(), want.size());
        for (std::size_t i = 0; i < pegs.size(); ++i) {
            EXPECT_EQ(pegs[i].x, want[i][0].get<double>()) << "board " << f["index"] << " peg " << i;
            EXPECT_EQ(pegs[i].y, want[i][1].get<double>()) << "board " << f["index"] << " peg " << i;
        }
    }
}

}  // namespace
