#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/file_io.h"
#include "game/save.h"
#include "heap_watch.h"
#include "save_test_catalogs.h"
#include "tests/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class SaveFileTest : public ::testing::Test {
protected:
    std::string dir() const { return _dir.string(); }
    fs::path file(const std::string& name) const { return _dir / name; }

    void put(const std::string& name, const std::string& text) const {
        std::ofstream(file(name), std::ios::binary) << text;
    }
    std::string contents(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(_dir)) found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    static GameState state_with_coins(double coins) {
        GameState state = Save::default_state(1700000000000, 77);
        state.wallet.coins = coins;
        return state;
    }

private:
    SaveTestCatalogs _catalogs;
    const ScratchFolder _folder{"save"};
    const fs::path& _dir = _folder.path();
};

TEST_F(SaveFileTest, NoSaveAtAllLoadsNothingAndSaysNothing) {
    ::testing::internal::CaptureStderr();
    const Save::LoadedSave found = Save::load_save(dir());
    EXPECT_FALSE(found.state);
    EXPECT_FALSE(found.unreadable);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(SaveFileTest, AWriteReplacesTheSaveWholeAndKeepsThePreviousOneAsBackup) {
    const GameState first = state_with_coins(1);
    const GameState second = state_with_coins(2);
    ASSERT_TRUE(Save::write_save(first, dir()));
    EXPECT_EQ(names(), (std::vector<std::string>{"save.json"}));
    ASSERT_TRUE(Save::write_save(second, dir()));
    EXPECT_EQ(names(), (std::vector<std::string>{"save.json", "save.json.bak"}));
    EXPECT_EQ(contents("save.json"), Save::serialize(second));
    EXPECT_EQ(contents("save.json.bak"), Save::serialize(first));

    const auto loaded = Save::load_save(dir()).state;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(nlohmann::json::parse(Save::serialize(*loaded)), nlohmann::json::parse(Save::serialize(second)));
}

TEST_F(SaveFileTest, AFailedWriteLeavesTheOldSaveAsItWas) {
    ASSERT_TRUE(Save::write_save(state_with_coins(1), dir()));
    // The temporary file cannot be created when the game may open no more files.
    const int lowest_free = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(lowest_free, 0);
    ::close(lowest_free);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit none = before;
    none.rlim_cur = static_cast<rlim_t>(lowest_free);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    const bool written = Save::write_save(state_with_coins(2), dir());
    setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_FALSE(written);
    EXPECT_EQ(contents("save.json"), Save::serialize(state_with_coins(1)));
    EXPECT_FALSE(fs::exists(file("save.json.bak")));

    // A folder that cannot be made under a plain file fails cleanly; a missing one is made.
    EXPECT_FALSE(Save::write_save(state_with_coins(3), (file("save.json") / "inside").string()));
    EXPECT_TRUE(Save::write_save(state_with_coins(3), file("new-folder").string()));
    EXPECT_TRUE(fs::exists(file("new-folder") / "save.json"));
}

TEST_F(SaveFileTest, AWriteCutShortByAFullDiskLeavesTheOldSaveAndNoScraps) {
    ASSERT_TRUE(Save::write_save(state_with_coins(1), dir()));
    // A file size limit stands in for a full disk: the write stops part-way.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = Save::write_save(state_with_coins(2), dir());
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(names(), (std::vector<std::string>{"save.json"}));
    EXPECT_EQ(contents("save.json"), Save::serialize(state_with_coins(1)));
}

TEST_F(SaveFileTest, AnUnreadableSaveIsMovedAsideAndTheBackupLoaded) {
    for (const std::string bad : {"{\"coins\":", "[1,2]", R"({"version":"1","coins":5})", ""}) {
        for (const auto& name : names()) fs::remove(file(name));
        put("save.json", bad);
        put("save.json.bak", Save::serialize(state_with_coins(5)));

        ::testing::internal::CaptureStderr();
        const Save::LoadedSave found = Save::load_save(dir());
        const std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(found.state) << bad;
        EXPECT_TRUE(found.unreadable) << bad;
        EXPECT_EQ(found.state->wallet.coins, 5) << bad;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("save.json.bak"), std::string::npos) << said;

        const auto files = names();
        ASSERT_EQ(files.size(), 2u) << bad;
        EXPECT_EQ(files[0], "save.json.bak");
        EXPECT_EQ(files[1].rfind("save.json.corrupt-", 0), 0u) << files[1];
        EXPECT_EQ(contents(files[1]), bad);
    }
}

// A folder whose save.json just fits the system's longest path leaves no room for
// any name to move it aside under: the search gives up at once instead of trying
// one stamp after another for ever. The save is then left in place and refused, not
// loaded around: the next save would replace it and make it the backup, over the
// player's good backup.
TEST_F(SaveFileTest, ASaveThatCannotBeMovedAsideEndsTheSearchAndIsLeftAlone) {
    constexpr std::size_t DATA_PATH_LENGTH = 4066;  // "/save.json" fits, ".corrupt-<ms>" does not
    fs::path deep = file("");
    while (deep.string().size() + 201 < DATA_PATH_LENGTH) deep /= std::string(200, 'd');
    deep /= std::string(DATA_PATH_LENGTH - deep.string().size() - 1, 'e');
    ASSERT_EQ(deep.string().size(), DATA_PATH_LENGTH);
    fs::create_directories(deep);
    std::ofstream(deep / "save.json") << "{\"coins\":";
    std::ofstream(deep / "save.json.bak") << Save::serialize(state_with_coins(5));

    ::testing::internal::CaptureStderr();
    const Save::LoadedSave found = Save::load_save(deep.string());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(found.state);
    EXPECT_NE(found.refused.find("could not be moved aside"), std::string::npos) << found.refused;
    EXPECT_NE(said.find("could not be moved aside"), std::string::npos) << said;
    std::ifstream save(deep / "save.json"), backup(deep / "save.json.bak");
    std::stringstream save_text, backup_text;
    save_text << save.rdbuf();
    backup_text << backup.rdbuf();
    EXPECT_EQ(save_text.str(), "{\"coins\":");
    EXPECT_EQ(backup_text.str(), Save::serialize(state_with_coins(5)));
}

// A save the system will not hand over, or hands over only in part, says nothing of
// what it holds: it is no corrupt save. It stays in place, the backup is not loaded
// over it, and the load is refused with one line that says why.
TEST_F(SaveFileTest, ASaveThatCannotBeReadAtAllIsLeftAloneAndRefused) {
    const std::string good = Save::serialize(state_with_coins(3));
    const struct {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        // Reading the memory of the process itself from its start is an I/O error, for
        // root too.
        {"an I/O error", [&] { fs::create_symlink("/proc/self/mem", file("save.json")); }, "Input/output error"},
        {"no permission",
         [&] {
             put("save.json", good);
             fs::permissions(file("save.json"), fs::perms::none);
         },
         "Permission denied"},
        {"more than the game reads",
         [&] {
             put("save.json", good);
             fs::resize_file(file("save.json"), FileIo::MAX_READ_BYTES + 1);
         },
         "larger than the game reads"},
    };
    for (const auto& c : cases) {
        for (const auto& name : names()) fs::remove(file(name));
        put("save.json.bak", Save::serialize(state_with_coins(5)));
        c.make();
        if (std::string(c.what) == "no permission" && ::geteuid() == 0) continue;  // root reads it all the same
        const auto before = names();

        ::testing::internal::CaptureStderr();
        const Save::LoadedSave found = Save::load_save(dir());
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(found.state) << c.what;
        EXPECT_FALSE(found.unreadable) << c.what;
        EXPECT_NE(found.refused.find(c.reason), std::string::npos) << c.what << ": " << found.refused;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(names(), before) << c.what;
        EXPECT_EQ(contents("save.json.bak"), Save::serialize(state_with_coins(5))) << c.what;
    }
}

// A good save that does not fit in the memory left, whether as its text or as what
// is read from it, is no corrupt save either.
TEST_F(SaveFileTest, ASaveTooLargeForTheMemoryLeftIsLeftAloneAndRefused) {
    std::string text = R"({"version":1,"coins":3,"upgrades":{)";
    for (int i = 0; i < 20000; ++i) text += (i ? ",\"" : "\"") + std::string("lost") + std::to_string(i) + "\":1";
    text += "}}";
    ASSERT_TRUE(Save::deserialize(text));
    const struct {
        const char* what;
        std::size_t failing_from;
    } cases[] = {{"its text", text.size()}, {"what is read from it", text.size() + 1}};
    for (const auto& c : cases) {
        for (const auto& name : names()) fs::remove(file(name));
        put("save.json", text);
        put("save.json.bak", Save::serialize(state_with_coins(5)));

        ::testing::internal::CaptureStderr();
        Save::LoadedSave found;
        {
            const HeapWatch::ShortOfMemory short_of_memory(c.failing_from);
            found = Save::load_save(dir());
        }
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(found.state) << c.what;
        EXPECT_FALSE(found.unreadable) << c.what;
        EXPECT_NE(found.refused.find("not enough memory"), std::string::npos) << c.what << ": " << found.refused;
        EXPECT_EQ(names(), (std::vector<std::string>{"save.json", "save.json.bak"})) << c.what;
        EXPECT_EQ(contents("save.json"), text) << c.what;
    }
}

// A player who keeps the save elsewhere (a synced folder) links save.json to it:
// the link stays a link and its target takes each save, the temporary file made
// beside the target so that the rename stays on its file system. The backup is a
// copy of the target's old text, not a second link to it.
TEST_F(SaveFileTest, ASymlinkedSaveIsWrittenThroughToItsTarget) {
    fs::create_directories(file("synced"));
    fs::create_directories(file("data"));
    fs::create_symlink("../synced/pegfall.json", file("data") / "save.json");
    const std::string data = file("data").string();

    ASSERT_TRUE(Save::write_save(state_with_coins(1), data));  // the link's target does not exist yet
    ASSERT_TRUE(Save::write_save(state_with_coins(2), data));
    EXPECT_TRUE(fs::is_symlink(file("data") / "save.json"));
    EXPECT_EQ(contents("synced/pegfall.json"), Save::serialize(state_with_coins(2)));
    EXPECT_FALSE(fs::is_symlink(file("data") / "save.json.bak"));
    EXPECT_EQ(contents("data/save.json.bak"), Save::serialize(state_with_coins(1)));
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(file("")))
        if (!fs::is_directory(entry.symlink_status())) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"pegfall.json", "save.json", "save.json.bak"}));
    const auto loaded = Save::load_save(data).state;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->wallet.coins, 2);
}

TEST_F(SaveFileTest, ANumberBeyondADoubleIsNoReasonToSetTheSaveAside) {
    const std::string save = R"({"version":1,"coins":1e400,"gems":2})";
    put("save.json", save);
    ::testing::internal::CaptureStderr();
    const Save::LoadedSave found = Save::load_save(dir());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(found.unreadable);
    const auto& loaded = found.state;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->wallet.coins, 0);
    EXPECT_EQ(loaded->wallet.gems, 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"save.json"}));
    EXPECT_EQ(contents("save.json"), save);
}

TEST_F(SaveFileTest, WithoutAReadableBackupAnUnreadableSaveStartsFresh) {
    put("save.json", "garbage");
    put("save.json.bak", "more garbage");
    ::testing::internal::CaptureStderr();
    const Save::LoadedSave found = Save::load_save(dir());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(found.state);
    EXPECT_TRUE(found.unreadable);
    EXPECT_NE(said.find("starting fresh"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(file("save.json")));
    EXPECT_EQ(contents("save.json.bak"), "more garbage");
}

TEST_F(SaveFileTest, ABackupWithoutASaveIsLoaded) {
    put("save.json.bak", Save::serialize(state_with_coins(9)));
    ::testing::internal::CaptureStderr();
    const Save::LoadedSave found = Save::load_save(dir());
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(found.state);
    EXPECT_FALSE(found.unreadable);
    EXPECT_EQ(found.state->wallet.coins, 9);
}

}  // namespace
