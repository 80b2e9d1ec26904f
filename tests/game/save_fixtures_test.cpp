// The shipped saves in tests/fixtures/saves: each loads to the state the game
// loaded it to before the state had types (recorded in saves_loaded.txt from
// pegfall-tool), and each loaded state writes back to itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/save.h"
#include "tests/scoped_catalogs.h"
#include "tests/tool_run.h"

namespace {

namespace fs = std::filesystem;

const fs::path SAVES = fs::path(PEGFALL_TEST_FIXTURES) / "saves";

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// File name → the state text recorded for it. A save without a board seed draws a
// fresh one, written there as SEED.
std::map<std::string, std::string> recorded_states() {
    std::map<std::string, std::string> recorded;
    std::ifstream in(fs::path(PEGFALL_TEST_FIXTURES) / "saves_loaded.txt");
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos) recorded[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return recorded;
}

// The save files themselves; the folders beside them are data folders of other tests.
std::vector<fs::path> shipped_saves() {
    std::vector<fs::path> saves;
    for (const auto& entry : fs::directory_iterator(SAVES)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") saves.push_back(entry.path());
    }
    return saves;
}

std::string with_seed_as_placeholder(const std::string& state) {
    return std::regex_replace(state, std::regex(R"("boardSeed":[0-9]+)"), R"("boardSeed":SEED)");
}

// The shipped catalogues while a test lives; loading holds levels to their limits.
class ShippedSaves : public ::testing::Test {
    const std::string _data = std::string(PEGFALL_SOURCE_DIR) + "/data";
    ScopedCatalogs _shipped{Economy::load_catalog(_data + "/upgrades.json"),
                            Prestige::load_catalog(_data + "/prestige.json")};
};

TEST_F(ShippedSaves, EachLoadsToTheRecordedState) {
    const auto recorded = recorded_states();
    std::size_t saves = 0;
    for (const fs::path& path : shipped_saves()) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        ++saves;
        const auto it = recorded.find(name);
        ASSERT_NE(it, recorded.end()) << "no recorded state";
        const bool seeded = it->second.find("SEED") == std::string::npos;
        const tool_run::ToolRun loaded = tool_run::run("state", "load " + path.string());
        ASSERT_EQ(loaded.status, 0);
        EXPECT_EQ(seeded ? loaded.out : with_seed_as_placeholder(loaded.out), it->second + "\n");

        const auto in_process = Save::deserialize(read_file(path));
        ASSERT_TRUE(in_process);
        const std::string text = Save::serialize(*in_process);
        EXPECT_EQ(seeded ? text : with_seed_as_placeholder(text), it->second);
    }
    EXPECT_EQ(saves, recorded.size());
}

TEST_F(ShippedSaves, EachWritesBackToItselfOnceLoaded) {
    for (const fs::path& path : shipped_saves()) {
        SCOPED_TRACE(path.filename().string());
        const auto once = Save::deserialize(read_file(path));
        ASSERT_TRUE(once);
        const std::string text = Save::serialize(*once);
        const auto twice = Save::deserialize(text);
        ASSERT_TRUE(twice);
        EXPECT_EQ(Save::serialize(*twice), text);
        EXPECT_EQ(*twice, *once);
        const auto imported = Save::import_save(Save::export_save(*once));
        ASSERT_TRUE(imported);
        EXPECT_EQ(Save::serialize(*imported), text);
    }
}

}  // namespace
