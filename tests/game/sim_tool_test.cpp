// pegfall-tool sim: commands in, event lines and answers out.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "tests/tool_run.h"

namespace {

using Json = nlohmann::ordered_json;

struct Session {
    int status = -1;
    std::vector<std::string> lines;
};

// Feeds the script to `pegfall-tool sim OPTIONS` and collects its output lines.
Session run_sim(const std::string& options, const std::string& script) {
    const auto input =
        std::filesystem::temp_directory_path() / ("pegfall_sim_tool_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(input) << script;
    const tool_run::ToolRun run = tool_run::run("sim", options + " < " + input.string());
    std::filesystem::remove(input);
    Session s;
    s.status = run.status;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) s.lines.push_back(line);
    return s;
}

std::vector<std::string> keys_of(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : object.items()) keys.push_back(k);
    return keys;
}

TEST(SimTool, PrintsEventsThenAnswersAndTheSnapshotInOrder) {
    const Session s = run_sim("--index 2 --seed 9",
                              "# a comment, then a blank line\n\n"
                              "fire 0.25\n"
                              "preview nan\n"
                              "run 0.5\n"
                              "state\n");
    ASSERT_EQ(s.status, 0);
    ASSERT_GE(s.lines.size(), 4u);
    EXPECT_EQ(s.lines[0], R"({"t":0,"type":"ballSpawn","ball":1})");
    EXPECT_EQ(s.lines[1], R"({"cmd":"fire","ok":true})");
    const Json preview = Json::parse(s.lines[2]);
    EXPECT_EQ(preview["cmd"], "preview");
    EXPECT_EQ(preview["points"][0], Json::parse("[450,40]"));

    for (std::size_t i = 3; i + 1 < s.lines.size(); ++i) {
        const Json e = Json::parse(s.lines[i]);
        EXPECT_EQ(keys_of(e)[0], "t") << s.lines[i];
        if (e["type"] == "pegHit") {
            EXPECT_EQ(keys_of(e), (std::vector<std::string>{"t", "type", "peg", "ball", "payout", "combo", "lit"}));
        }
    }
    const Json state = Json::parse(s.lines.back());
    EXPECT_EQ(keys_of(state), (std::vector<std::string>{"cmd", "time", "board_mult", "reset_in", "fever_until", "pegs",
                                                        "balls", "minions", "bucket"}));
    EXPECT_EQ(keys_of(state["pegs"][0]),
              (std::vector<std::string>{"id", "x", "y", "r", "type", "hp", "max_hp", "lit", "removed"}));
    EXPECT_EQ(keys_of(state["bucket"]), (std::vector<std::string>{"x", "w", "dir"}));
    if (!state["balls"].empty()) {
        EXPECT_EQ(keys_of(state["balls"][0]),
                  (std::vector<std::string>{"id", "x", "y", "vx", "vy", "r", "source", "combo", "refires_left",
                                            "spooky_left", "fireball_until", "rebound_left", "earned", "age"}));
    }
}

TEST(SimTool, ReportsBadLinesAndGoesOnButFailsAtTheEnd) {
    const Session s = run_sim("", "jump 3\nstep\nfire x\nboard 1\nlevels [1]\nfire 0\nfire 0\n");
    EXPECT_EQ(s.status, 1);
    ASSERT_EQ(s.lines.size(), 8u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(Json::parse(s.lines[i]).contains("error")) << s.lines[i];
    }
    EXPECT_EQ(s.lines[6], R"({"cmd":"fire","ok":true})");
    EXPECT_EQ(s.lines[7], R"({"cmd":"fire","ok":false})") << "one player ball at a time on a fresh game";
}

// A run longer than a day of game time, or one whose count of steps a double could
// no longer raise, is refused rather than run for ever; a line of zeros without end
// is cut off instead of filling memory; the commands after either still run.
TEST(SimTool, OverlongRunsAndLinesAreRefusedAndTheToolGoesOn) {
    const auto zeros =
        std::filesystem::temp_directory_path() / ("pegfall_sim_zeros_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(zeros) << "run 1e17\nrun 86401\nrun -5\nstate\n";
    // Past the longest line the tool takes, sparse so the test writes next to nothing.
    std::filesystem::resize_file(zeros, std::filesystem::file_size(zeros) + (std::uintmax_t{64} << 20) + 1);
    std::ofstream(zeros, std::ios::app) << "\nstate\n";
    const tool_run::ToolRun run = tool_run::run("sim", "< " + zeros.string());
    std::filesystem::remove(zeros);
    std::vector<std::string> lines;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(lines.size(), 5u) << run.out.substr(0, 2000);
    EXPECT_EQ(lines[0], R"({"error":"run needs one number of seconds up to 86400"})");
    EXPECT_EQ(lines[1], lines[0]);
    EXPECT_EQ(Json::parse(lines[2])["time"], 0);
    EXPECT_EQ(lines[3], R"({"error":"a command line is at most 64 MB"})");
    EXPECT_EQ(Json::parse(lines[4])["cmd"], "state");
}

// Levels are read in a time that grows with their size alone (their keys went into
// the state's ordered map one search at a time: 300,000 took minutes), and unknown
// ids or values nested deeper change nothing.
TEST(SimTool, LevelsWithManyUnknownIdsReadAsTheKnownOnesAlone) {
    std::string levels = R"({"upgrades": {"bucketWidth": 3, "pegValue": [[[[1]]]])";
    for (int i = 0; i < 300000; ++i) levels += ",\"unknown" + std::to_string(i) + "\": " + std::to_string(i % 7);
    levels += R"(}, "toggles": {"lowGravity": {"a": [1]}}})";
    const Session many = run_sim("", "levels " + levels + "\nstate\n");
    const Session known = run_sim("", "levels {\"upgrades\": {\"bucketWidth\": 3}}\nstate\n");
    ASSERT_EQ(many.status, 0);
    ASSERT_EQ(many.lines.size(), 1u);
    ASSERT_EQ(known.lines.size(), 1u);
    EXPECT_EQ(many.lines[0], known.lines[0]);
    EXPECT_NE(known.lines[0], run_sim("", "state\n").lines.at(0)) << "the wider bucket shows";
}

TEST(SimTool, RejectsBadOptions) {
    EXPECT_EQ(run_sim("--index", "").status, 2);
    EXPECT_EQ(run_sim("--seed one", "").status, 2);
    EXPECT_EQ(run_sim("--levels '[1]'", "").status, 1);
}

}  // namespace
