#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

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
    ScopedEnv _resources{"PEGFALL_RESOURCE_DIR", (root / "res").string()};
    ScopedEnv _data{"PEGFALL_DATA_DIR", (root / "user").string()};
};

TEST_F(Files, ResourcesAreReadFromTheOverriddenFolder) {
    EXPECT_EQ(resource_dir(), (root / "res").string() + "/");
    EXPECT_EQ(read_resource("data/upgrades.json"), R"({"upgrades":[]})");
    EXPECT_EQ(read_resource("data/prestige.json"), std::nullopt);
}

TEST_F(Files, DevBuildsFindResourcesInTheSourceTree) {
    unsetenv("PEGFALL_RESOURCE_DIR");
    EXPECT_EQ(resource_path("README.md"), std::string(PEGFALL_SOURCE_DIR) + "/README.md");
    EXPECT_TRUE(read_resource("README.md").has_value());
}

TEST_F(Files, DataFilesAreWrittenWholeReadAndDeleted) {
    EXPECT_EQ(data_dir(), (root / "user").string() + "/");
    EXPECT_TRUE(fs::is_directory(root / "user"));
    EXPECT_FALSE(data_exists("save.json"));
    EXPECT_EQ(read_data("save.json"), std::nullopt);

    ASSERT_TRUE(write_data("save.json", "{\"coins\":1}"));
    ASSERT_TRUE(write_data("save.json", "{\"coins\":2}"));
    EXPECT_EQ(read_data("save.json"), "{\"coins\":2}");
    EXPECT_TRUE(write_data("vault_seen", ""));
    EXPECT_EQ(read_data("vault_seen"), "");
    // Nothing but the files themselves: the temporary copies were renamed over them.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "user"), fs::directory_iterator()), 2);

    EXPECT_TRUE(rename_data("save.json", "save.json.bak"));
    EXPECT_FALSE(data_exists("save.json"));
    EXPECT_EQ(read_data("save.json.bak"), "{\"coins\":2}");
    EXPECT_TRUE(delete_data("save.json.bak"));
    EXPECT_FALSE(data_exists("save.json.bak"));
    EXPECT_FALSE(delete_data("save.json.bak"));
}

TEST_F(Files, AFolderThatCannotBeWrittenFailsAndKeepsTheOldFile) {
    ASSERT_TRUE(write_data("save.json", "old"));
    fs::permissions(root / "user", fs::perms::owner_read | fs::perms::owner_exec);
    const bool written = write_data("save.json", "new");
    fs::permissions(root / "user", fs::perms::owner_all);
    if (::geteuid() != 0) {
        EXPECT_FALSE(written);  // root writes anywhere
    }
    if (!written) {
        EXPECT_EQ(read_data("save.json"), "old");
    }

    setenv("PEGFALL_DATA_DIR", "/proc/pegfall-nowhere", 1);
    EXPECT_FALSE(write_data("save.json", "x"));
    EXPECT_EQ(read_data("save.json"), std::nullopt);
}

}  // namespace
}  // namespace platform
