#include "game/folder_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include "tests/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class FolderLockTest : public ::testing::Test {
protected:
    void put(const std::string& name) const { std::ofstream(dir / name) << "x"; }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    const ScratchFolder folder{"lock"};
    const fs::path& dir = folder.path();
};

// A lock is taken once per folder: the second taker, in this process or another,
// finds it busy, and takes it once the first has let it go.
TEST_F(FolderLockTest, OneHolderAtATimeAndTheNextOnceItIsLetGo) {
    auto first = std::make_unique<FolderLock>(dir.string());
    EXPECT_EQ(first->state(), FolderLock::State::Held);
    {
        const FolderLock second(dir.string());
        EXPECT_TRUE(second.busy());
    }
    EXPECT_EQ(first->state(), FolderLock::State::Held);
    first.reset();
    EXPECT_EQ(FolderLock(dir.string()).state(), FolderLock::State::Held);
    // A folder where no lock file can be made holds no saves either.
    EXPECT_EQ(FolderLock((dir / "missing").string()).state(), FolderLock::State::Unavailable);
}

// The temporary files of writers killed mid-write go when the lock is taken, and
// only they: nothing else that merely looks like one, and nothing while the folder
// is busy, whose holder may be writing its own.
TEST_F(FolderLockTest, TakingTheLockClearsOnlyTheTemporaryFilesOfDeadWriters) {
    const std::vector<std::string> stale = {"save.json.tmp-123-0", "save.json.bak.tmp-99-17", "controls.txt.tmp-1-2"};
    const std::vector<std::string> kept = {"save.json",         "save.json.bak",          "save.json.corrupt-17",
                                           "save.json.tmp-abc", "save.json.tmp-12-",      "save.json.tmp-1-2x",
                                           "notes.tmp",         "save.json.before-import"};
    for (const auto& name : stale) put(name);
    for (const auto& name : kept) put(name);
    fs::create_directory(dir / "folder.tmp-5-5");

    std::vector<std::string> expected = kept;
    expected.push_back("folder.tmp-5-5");
    expected.push_back(std::string(FolderLock::LOCK_FILE));
    std::sort(expected.begin(), expected.end());
    {
        const FolderLock held(dir.string());
        ASSERT_EQ(held.state(), FolderLock::State::Held);
        EXPECT_EQ(names(), expected);

        put("save.json.tmp-7-0");  // the holder's own, mid-write
        const FolderLock busy(dir.string());
        ASSERT_TRUE(busy.busy());
        EXPECT_TRUE(fs::exists(dir / "save.json.tmp-7-0"));
    }
}

}  // namespace
