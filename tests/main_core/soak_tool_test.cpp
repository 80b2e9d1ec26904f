// The soak plays the real controller and says whether it stayed sound; a short one
// runs with every build.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

TEST(SoakTool, AShortSoakSavesEveryTenSecondsAndEachSaveLoadsBackEqual) {
    const fs::path dir = fs::temp_directory_path() / ("pegfall-soak-" + std::to_string(::getpid()));
    const std::string command = std::string(PEGFALL_TOOL_PATH) + " soak --hours 0.02 " + dir.string();
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    const int status = pclose(pipe);
    fs::remove_all(dir);
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;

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
