// The balance bot plays the real controller through pegfall-tool. A short game's
// milestones must stay inside a loose band, so a data change that breaks the early
// game fails here.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/tool_run.h"

namespace {

using tool_run::ToolRun;

ToolRun play(const std::string& args) { return tool_run::run("play", args); }

std::vector<std::vector<double>> csv_rows(const std::filesystem::path& path, std::string* header) {
    std::ifstream in(path);
    std::getline(in, *header);
    std::vector<std::vector<double>> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<double> row;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) row.push_back(std::stod(field));
        rows.push_back(row);
    }
    return rows;
}

std::filesystem::path temp_file(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           (name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            std::to_string(::getpid()));
}

TEST(PlayBot, TenMinutesOfGreedyPlayReachTheEarlyMilestones) {
    const auto csv = temp_file("pegfall-play.csv");
    const ToolRun run = play("--hours 0.1667 --seed 1 --strategy greedy --csv " + csv.string());
    ASSERT_EQ(run.status, 0);
    const auto summary = nlohmann::json::parse(run.out);
    const auto& at = summary["milestones"];
    ASSERT_TRUE(at["firstPurchase"].is_number());
    EXPECT_LE(at["firstPurchase"].get<double>(), 30);
    ASSERT_TRUE(at["minionsTab"].is_number());
    EXPECT_GE(at["minionsTab"].get<double>(), 60);
    EXPECT_LE(at["minionsTab"].get<double>(), 480);
    EXPECT_LE(summary["longestGapFirstRun"].get<double>(), 240);
    EXPECT_GE(summary["purchases"].get<int>(), 12);
    EXPECT_GT(summary["shots"].get<int>(), 50);
    EXPECT_NEAR(summary["activeSeconds"].get<double>(), 600, 1);

    // The series starts at nothing, runs forward in time and counts purchases up.
    std::string header;
    const auto rows = csv_rows(csv, &header);
    std::filesystem::remove(csv);
    EXPECT_EQ(header, "time,coins,run_coins,cps,purchases,reshapes");
    ASSERT_GE(rows.size(), 60u);
    EXPECT_EQ(rows.front(), (std::vector<double>{0, 0, 0, 0, 0, 0}));
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_GE(rows[i][0], rows[i - 1][0]);
        EXPECT_GE(rows[i][4], rows[i - 1][4]);
    }
    EXPECT_EQ(rows.back()[4], summary["purchases"].get<double>());
}

TEST(PlayBot, SteppingAwayPaysTheMinionsThroughTheOfflineRule) {
    const auto csv = temp_file("pegfall-away.csv");
    const ToolRun run = play("--hours 3 --seed 2 --offline-every 6:2 --csv " + csv.string());
    ASSERT_EQ(run.status, 0);
    const auto summary = nlohmann::json::parse(run.out);
    // Six minutes at the board, two hours away, and so on until three hours passed.
    EXPECT_GE(summary["seconds"].get<double>(), 3 * 3600);
    EXPECT_LT(summary["activeSeconds"].get<double>(), 1200);

    std::string header;
    const auto rows = csv_rows(csv, &header);
    std::filesystem::remove(csv);
    // The return from a spell away is one row two hours on; minions have earned by
    // then, so coins rose while the board stood still.
    bool paid = false;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i][0] - rows[i - 1][0] >= 7200 && rows[i][1] > rows[i - 1][1]) paid = true;
    }
    EXPECT_TRUE(paid);
}

TEST(PlayBot, RejectsBadArgumentsAsAUsageError) {
    for (const char* args : {"--strategy lucky", "--hours", "--hours -1", "--hours nan", "--offline-every 60",
                             "--offline-every 0:8", "--seed x", "--fast 1"}) {
        EXPECT_EQ(play(args).status, 2) << args;
    }
}

}  // namespace
