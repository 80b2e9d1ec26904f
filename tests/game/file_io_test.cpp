#include "game/file_io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>
#include "tests/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (_dir / name).string(); }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(_dir)) found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    const ScratchFolder _folder{"file-io"};
    const fs::path& _dir = _folder.path();
};

TEST_F(FileIoTest, WholeFilesAreReadAndNothingElse) {
    std::ofstream(path("text"), std::ios::binary) << std::string("a\0b\r\n", 5);
    std::ofstream(path("empty"), std::ios::binary);
    fs::create_directory(path("folder"));
    EXPECT_EQ(FileIo::read_file(path("text")), std::string("a\0b\r\n", 5));
    EXPECT_EQ(FileIo::read_file(path("empty")), "");
    EXPECT_EQ(FileIo::read_file(path("missing")), std::nullopt);
    EXPECT_EQ(FileIo::read_file(path("folder")), std::nullopt);
}

// A FIFO would hold the game at its opening until some writer came, a device or a
// huge file would be read until memory ran out: only regular files of a bounded
// size are read.
TEST_F(FileIoTest, FifosDevicesAndFilesBeyondTheLimitAreNotRead) {
#ifndef __EMSCRIPTEN__  // under node, mkfifo makes a plain empty file: there are no FIFOs there
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0644), 0);
    EXPECT_EQ(FileIo::read_file(path("fifo")), std::nullopt);
#endif
    fs::create_symlink("/dev/zero", path("zeros"));
    EXPECT_EQ(FileIo::read_file("/dev/zero"), std::nullopt);
    EXPECT_EQ(FileIo::read_file(path("zeros")), std::nullopt);

    std::ofstream(path("ten"), std::ios::binary) << "0123456789";
    EXPECT_EQ(FileIo::read_file(path("ten"), 10), "0123456789");
    EXPECT_EQ(FileIo::read_file(path("ten"), 9), std::nullopt);
    // A file one byte past the default limit, sparse so the test writes next to nothing.
    std::ofstream(path("huge"), std::ios::binary);
    fs::resize_file(path("huge"), FileIo::MAX_READ_BYTES + 1);
    EXPECT_FALSE(FileIo::read_file(path("huge")).has_value());  // not its 64 MB in the failure
    fs::resize_file(path("huge"), 1000);
    EXPECT_EQ(FileIo::read_file(path("huge")), std::string(1000, '\0'));
}

TEST_F(FileIoTest, AWriteReplacesTheFileWholeAndLeavesNoTemporary) {
    ASSERT_TRUE(FileIo::write_atomic(path("save.json"), "{\"coins\":1}"));
    ASSERT_TRUE(FileIo::write_atomic(path("save.json"), "{\"coins\":2}"));
    EXPECT_EQ(FileIo::read_file(path("save.json")), "{\"coins\":2}");
    EXPECT_TRUE(FileIo::write_atomic(path("vault_seen"), ""));
    EXPECT_EQ(FileIo::read_file(path("vault_seen")), "");
    EXPECT_EQ(names(), (std::vector<std::string>{"save.json", "vault_seen"}));
}

TEST_F(FileIoTest, TheStepBeforeTheReplaceSeesTheOldFileAndTheNewTextOnDisk) {
    ASSERT_TRUE(FileIo::write_atomic(path("save.json"), "old"));
    std::vector<std::string> seen;
    ASSERT_TRUE(FileIo::write_atomic(path("save.json"), "new", [&] {
        seen = names();
        seen.push_back(FileIo::read_file(path("save.json")).value_or("none"));
    }));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "save.json");
    EXPECT_EQ(seen[1].rfind("save.json.tmp-" + std::to_string(::getpid()) + "-", 0), 0u) << seen[1];
    EXPECT_EQ(seen[2], "old");
    EXPECT_EQ(FileIo::read_file(path("save.json")), "new");
    EXPECT_EQ(names(), (std::vector<std::string>{"save.json"}));
}

TEST_F(FileIoTest, AFolderThatCannotBeWrittenFailsAndKeepsTheOldFile) {
    ASSERT_TRUE(FileIo::write_atomic(path("save.json"), "old"));
    fs::permissions(path(""), fs::perms::owner_read | fs::perms::owner_exec);
    const bool written = FileIo::write_atomic(path("save.json"), "new");
    fs::permissions(path(""), fs::perms::owner_all);
    if (::geteuid() != 0) {
        EXPECT_FALSE(written);  // root writes anywhere
    }
    if (!written) {
        EXPECT_EQ(FileIo::read_file(path("save.json")), "old");
    }

    EXPECT_FALSE(FileIo::write_atomic("/proc/pegfall-nowhere/save.json", "x"));
    EXPECT_EQ(FileIo::read_file("/proc/pegfall-nowhere/save.json"), std::nullopt);
}

// Two games saving into one folder at once: each writes its own temporary file, so
// the target always holds one whole text, never a mix or a cut.
TEST_F(FileIoTest, WritersRacingOnOneTargetNeverCorruptIt) {
    constexpr int WRITES = 40;
    const std::string target = path("save.json");
    // Large enough that a write takes several system calls' worth of pages.
    const std::vector<std::string> texts = {std::string(300000, 'a'), std::string(200000, 'b')};
    ASSERT_TRUE(FileIo::write_atomic(target, texts[0]));

    std::atomic<int> writing{2};
    std::atomic<int> failed{0};
    std::vector<std::thread> writers;
    for (const std::string& text : texts) {
        writers.emplace_back([&, text] {
            for (int i = 0; i < WRITES; ++i) {
                if (!FileIo::write_atomic(target, text)) ++failed;
            }
            --writing;
        });
    }
    int reads = 0, bad = 0;
    while (writing > 0 || reads == 0) {
        const auto now = FileIo::read_file(target);
        ++reads;
        if (!now || std::find(texts.begin(), texts.end(), *now) == texts.end()) ++bad;
    }
    for (auto& writer : writers) writer.join();

    EXPECT_EQ(failed, 0);
    EXPECT_EQ(bad, 0) << "of " << reads << " reads";
    const auto last = FileIo::read_file(target);
    ASSERT_TRUE(last);
    EXPECT_NE(std::find(texts.begin(), texts.end(), *last), texts.end());
    EXPECT_EQ(names(), (std::vector<std::string>{"save.json"}));
}

}  // namespace
