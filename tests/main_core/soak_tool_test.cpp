// The soak plays the real controller and says whether it stayed sound; a short one
// runs with every build.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/tool_run.h"

namespace {

namespace fs = std::filesystem;

TEST(SoakTool, AShortSoakSavesEveryTenSecondsAndEachSaveLoadsBackEqual) {
    const fs::path dir = fs::temp_directory_path() / ("pegfall-soak-" + std::to_string(::getpid()));
    const auto [status, out] = tool_run::run("soak", "--hours 0.02 " + dir.string());
    fs::remove_all(dir);
    EXPECT_EQ(status, 0) << out;

    const auto summary = nlohmann::json::parse(out, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << out;
    // 72 clock seconds: the timer's seven saves and the closing one.
    EXPECT_EQ(summary["saves"], 8);
    EXPECT_EQ(summary["saves_not_loaded_back_equal"], 0);
    EXPECT_TRUE(summary["non_finite"].is_null());
    EXPECT_GT(summary["purchases"].get<int>(), 0);
}

TEST(SoakTool, ADirectoryIsNeeded) {
    EXPECT_EQ(WEXITSTATUS(std::system((std::string(PEGFALL_TOOL_PATH) + " soak --hours 1 2>/dev/null").c_str())), 2);
}

}  // namespace
