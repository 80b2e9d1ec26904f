#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/resources.h"
#include "tests/scoped_env.h"

namespace {

TEST(Resources, TheOverrideWinsElseTheFirstFolderThatHoldsTheFile) {
    const ScopedEnv override("PEGFALL_RESOURCE_DIR", "/elsewhere");
    EXPECT_EQ(Resources::path_of("data/upgrades.json"), "/elsewhere/data/upgrades.json");

    // A dev build's tests live in the build tree, which holds no data/: the source
    // tree's file is found.
    ASSERT_EQ(unsetenv("PEGFALL_RESOURCE_DIR"), 0);
    const std::filesystem::path found = Resources::path_of("data/prestige.json");
    EXPECT_TRUE(std::filesystem::equivalent(found, std::filesystem::path(PEGFALL_SOURCE_DIR) / "data/prestige.json"))
        << found;

    // Nowhere: the path beside the executable, which the reader then reports.
    const std::filesystem::path absent = Resources::path_of("data/absent.json");
    EXPECT_EQ(absent.filename(), "absent.json");
    EXPECT_FALSE(std::filesystem::exists(absent));
}

}  // namespace
