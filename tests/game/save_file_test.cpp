#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/save.h"
#include "save_test_catalogs.h"

namespace {

namespace fs = std::filesystem;

class SaveFileTest : public ::testing::Test {
protected:
    SaveFileTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        _dir = fs::temp_directory_path() / ("pegfall-save-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    ~SaveFileTest() override { fs::remove_all(_dir); }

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
    fs::path _dir;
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
