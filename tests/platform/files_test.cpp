/*
 * Checks where resources and user data are looked up and how data files are written, with both
 * folders redirected by environment variables into a scratch tree.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/file_io.h"
#include "tests/scoped_env.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("pegfall-files-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(root / "res" / "data");
        std::ofstream(root / "res" / "data" / "upgrades.json") << R"({"upgrades":[]})";
    }
    void TearDown() override { fs::remove_all(root); }

private:
    // Declared after root because their values are built from it, and members are initialised in
    // order of declaration.
    ScopedEnv _resources{"PEGFALL_RESOURCE_DIR", (root / "res").string()};
    ScopedEnv _data{"PEGFALL_DATA_DIR", (root / "user").string()};
};

TEST_F(Files, ResourcesAreFoundInTheOverriddenFolder) {
    EXPECT_EQ(resource_path("data/upgrades.json"), (root / "res" / "data" / "upgrades.json").string());
    EXPECT_EQ(FileIo::read_file(resource_path("data/upgrades.json")), R"({"upgrades":[]})");
    EXPECT_EQ(FileIo::read_file(resource_path("data/prestige.json")), std::nullopt);
}

TEST_F(Files, DevBuildsFindResourcesInTheSourceTree) {
    // Drops the fixture's override, so the lookup falls back to the source tree.
    unsetenv("PEGFALL_RESOURCE_DIR");
    EXPECT_EQ(resource_path("README.md"), std::string(PEGFALL_SOURCE_DIR) + "/README.md");
    EXPECT_TRUE(FileIo::read_file(resource_path("README.md")).has_value());
}

TEST_F(Files, DataFilesAreWrittenWholeInTheirFolder) {
    // The path ends in a slash, so file names are appended directly. SetUp never makes the user
    // folder; it exists afterwards because data_dir() created it.
    EXPECT_EQ(data_dir(), (root / "user").string() + "/");
    EXPECT_TRUE(fs::is_directory(root / "user"));

    ASSERT_TRUE(write_data("controls.txt", "one"));
    ASSERT_TRUE(write_data("controls.txt", "two"));
    EXPECT_EQ(FileIo::read_file(data_dir() + "controls.txt"), "two");
    // Nothing but the file itself: the temporary copy was renamed over it.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "user"), fs::directory_iterator()), 1);

    // Folders cannot be created under /proc, so the write fails. The variable must be read afresh
    // here, or the earlier folder would still be used.
    setenv("PEGFALL_DATA_DIR", "/proc/pegfall-nowhere", 1);
    EXPECT_FALSE(write_data("controls.txt", "x"));
}

}  // namespace
}  // namespace platform
