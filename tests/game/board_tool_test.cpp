/*
 * Runs the board command of the tool as a user would and judges it by exit status and output
 * alone. Good arguments must give one JSON object, bad ones status 2 and a usage line on standard
 * error.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/tool_run.h"

namespace {

using tool_run::ToolRun;

// Standard output, or with `errors` standard error alone.
ToolRun run_tool(const std::string& args, bool errors = false) { return tool_run::run("board", args, errors); }

TEST(BoardTool, PrintsTheBoardAsOneObject) {
    const ToolRun run = run_tool("0 12345");
    ASSERT_EQ(run.status, 0);
    const auto board = nlohmann::json::parse(run.out);
    EXPECT_EQ(board["index"], 0);
    EXPECT_EQ(board["seed"], 12345);
    EXPECT_EQ(board["pattern"], "Lattice");
    EXPECT_EQ(board["count"], 108);
    EXPECT_EQ(board["pegs"][0], nlohmann::json::parse("[78,156]"));
    // Parsed JSON no longer shows the order of the keys, so the raw text is compared as far as the
    // first letters of the fourth key.
    EXPECT_EQ(run.out.substr(0, 47), R"({"index":0,"seed":12345,"pattern":"Lattice","co)");
}

TEST(BoardTool, TargetsAndNegativeArguments) {
    EXPECT_EQ(nlohmann::json::parse(run_tool("0 12345 --target 105").out)["count"], 113);
    const auto negative = nlohmann::json::parse(run_tool("-1 -1").out);
    EXPECT_EQ(negative["pattern"], "Pillars");
    EXPECT_EQ(negative["seed"], -1);
    EXPECT_EQ(negative["count"], 91);
}

TEST(BoardTool, UsageErrorsExitWithTwo) {
    // The last entry lies beyond the range of a 64-bit integer.
    for (const char* args : {"", "0", "x 1", "0 1.5", "0 1 --target", "0 1 --target abc", "0 1 --count 5", "0 1 2",
                             "99999999999999999999 1"}) {
        const ToolRun run = run_tool(args);
        EXPECT_EQ(run.status, 2) << "'" << args << "'";
        EXPECT_TRUE(run.out.empty()) << "'" << args << "'";
        // A run returns one stream, so the same arguments run again for standard error.
        EXPECT_EQ(run_tool(args, true).out, "usage: pegfall-tool board INDEX SEED [--target N]\n");
    }
}

}  // namespace
