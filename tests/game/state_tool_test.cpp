/*
 * Runs the `state` command of the tool as a separate process and checks its exit status and the
 * JSON it prints. Inputs are files that the fixture writes into a temporary directory and removes
 * again after the test. Where commands build on one another, the output of one becomes the input
 * of the next, so an export has to come back through an import unchanged. Across the tests, status
 * 1 means that the input was rejected and 2 that the command line was wrong.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/base64.h"
#include "game/game_bridge.h"
#include "game/prestige.h"
#include "tests/tool_run.h"

namespace {

namespace fs = std::filesystem;

using ToolResult = tool_run::ToolRun;

ToolResult state_tool(const std::string& args) { return tool_run::run("state", args); }

class StateToolTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files. GoogleTest builds a new fixture for each test, so a test does not see what an
    // earlier one wrote.
    StateToolTest() : _dir(fs::temp_directory_path() / ("pegfall-state-tool-" + std::to_string(::getpid()))) {
        fs::create_directories(_dir);
    }
    ~StateToolTest() override { fs::remove_all(_dir); }

    std::string put(const std::string& name, const std::string& text) const {
        const fs::path path = _dir / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the tool is started on it. Writing to a name used before replaces the file.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

private:
    fs::path _dir;
};

TEST_F(StateToolTest, LoadsExportsAndImportsASave) {
    const std::string save = put("save.json", R"({"version":1,"coins":5.5,"boardSeed":3,"lastSeen":1000,"junk":1})");
    const ToolResult loaded = state_tool("load " + save);
    ASSERT_EQ(loaded.status, 0);
    // With a start position of 0, `rfind` can match only at the beginning, so this is a prefix
    // check. The save has no `gems`; the 0 is filled in on loading.
    EXPECT_EQ(loaded.out.rfind(R"({"version":1,"coins":5.5,"gems":0,)", 0), 0u) << loaded.out;
    EXPECT_EQ(loaded.out.find("junk"), std::string::npos);

    const ToolResult exported = state_tool("export " + save);
    ASSERT_EQ(exported.status, 0);
    const std::string text = put("export.txt", exported.out);
    const ToolResult imported = state_tool("import < " + text);
    EXPECT_EQ(imported.status, 0);
    EXPECT_EQ(imported.out, loaded.out);
}

// A number beyond a double costs only its own key, and no level goes past the
// limit of the file's reshape count, whether the file is loaded or imported.
TEST_F(StateToolTest, LoadsAndImportsAnOutOfRangeSaveAsTheGameWouldPlayIt) {
    const std::string text = R"({"version":1,"coins":1e400,"gems":2,"prestiges":-1,"upgrades":{"pegValue":1e300}})";
    const UpgradeDef* peg_value = Economy::find_upgrade("pegValue");
    // The loop below reads `peg_value->cap->base`, so a missing upgrade or limit has to end the
    // test here.
    ASSERT_TRUE(peg_value && peg_value->cap);
    for (const std::string& args :
         {"load " + put("save.json", text), "import < " + put("export.txt", Base64::encode(text))}) {
        SCOPED_TRACE(args);
        const ToolResult loaded = state_tool(args);
        ASSERT_EQ(loaded.status, 0);
        const auto state = nlohmann::ordered_json::parse(loaded.out);
        EXPECT_EQ(state["coins"], 0);
        EXPECT_EQ(state["gems"], 2);
        EXPECT_EQ(state["upgrades"]["pegValue"], peg_value->cap->base);
    }
}

TEST_F(StateToolTest, RejectedInputExitsWithOneAndMisuseWithTwo) {
    const std::string bad = put("bad.json", R"({"version":"1"})");
    const std::string junk = put("junk.txt", "QUJD\nRA==");
    EXPECT_EQ(state_tool("load " + bad).status, 1);
    EXPECT_EQ(state_tool("load " + bad + ".missing").status, 1);
    EXPECT_EQ(state_tool("import < " + junk).status, 1);
    // Input without end is read no further than a save or an export can be long.
    EXPECT_EQ(state_tool("load /dev/zero").status, 1);
    EXPECT_EQ(state_tool("import < /dev/zero").status, 1);
    // This save is rejected, hence 1. The same save with `soon` as the time gives 2 below: a
    // malformed argument counts as misuse whatever the file holds.
    EXPECT_EQ(state_tool("offline " + bad + " 1000").status, 1);
    EXPECT_EQ(state_tool("").status, 2);
    EXPECT_EQ(state_tool("load").status, 2);
    EXPECT_EQ(state_tool("offline " + bad + " soon").status, 2);
}

TEST_F(StateToolTest, ReshapesAndCountsOfflineCoins) {
    // Run coins worth two gems at the threshold of the shipped catalogue, which the
    // tool reads, whatever catalogue this process holds.
    const PrestigeCatalog shipped = Prestige::load_catalog(PEGFALL_SOURCE_DIR "/data/prestige.json");
    // Four thresholds pay two gems, not four, so a payout in direct proportion to the coins would
    // fail the check on `gems` below.
    const std::string run_coins = std::to_string(4 * shipped.threshold);
    const std::string save =
        put("save.json", R"({"version":1,"runCoins":)" + run_coins + R"(,"cps":10,"lastSeen":1000})");
    const ToolResult offline = state_tool("offline " + save + " 62000");
    EXPECT_EQ(offline.status, 0);
    // From 1000 to 62000 milliseconds is 61 seconds; at 10 coins a second and the fresh offline
    // rate of 0.5 that is 10 * 61 * 0.5 = 305.
    EXPECT_EQ(offline.out, "{\"seconds\":61,\"coins\":305}\n");

    const ToolResult reshaped = state_tool("prestige " + save);
    ASSERT_EQ(reshaped.status, 0);
    const auto state = nlohmann::ordered_json::parse(reshaped.out);
    EXPECT_EQ(state["prestiges"], 1);
    EXPECT_EQ(state["gems"], 2);
    EXPECT_EQ(state["runCoins"], 0);
}

}  // namespace
