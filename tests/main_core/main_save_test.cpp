// What the player is told about the save: one that could not be read at start-up,
// and saves that keep failing to be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "fakes.h"
#include "main/core/disk_storage.h"
#include "tests/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A data folder of the test's own, filled from a fixture folder of saves.
class SaveFolder {
public:
    void copy(const std::string& fixture, const std::string& name) const {
        fs::copy_file(fs::path(PEGFALL_TEST_FIXTURES) / "saves" / "unreadable" / fixture, dir / name);
    }
    std::size_t files() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++n;
        return n;
    }

    const ScratchFolder folder{"main-save"};
    const fs::path& dir = folder.path();
};

TEST(MainSave, AnUnreadableSaveIsToldOnceWithTheBackupsTimeOrTheNewGame) {
    const struct {
        bool backup;
        const char* body;
        double coins;
    } cases[] = {
        {true, "Your last save could not be read. The backup from 14 Nov 2023 at 22:13 was loaded.", 45100},
        {false, "Your last save could not be read. A new game was started; the unreadable file was kept.", 0},
    };
    for (const auto& c : cases) {
        SaveFolder folder;
        folder.copy("save.json", "save.json");
        if (c.backup) folder.copy("save.json.bak", "save.json.bak");
        DiskStorage disk(folder.dir.string());
        fakes::Game g(&disk);
        ::testing::internal::CaptureStderr();
        g.main.start();
        ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(g.state().wallet.coins, c.coins) << c.body;
        ASSERT_EQ(g.dialogs.opened.size(), 1u) << c.body;
        EXPECT_EQ(g.dialogs.opened[0].title, "Save problem");
        EXPECT_EQ(g.dialogs.opened[0].body, c.body);
        EXPECT_TRUE(g.dialogs.press("OK"));
        // The unreadable file is still there, beside the backup if there was one.
        EXPECT_EQ(folder.files(), c.backup ? 2u : 1u) << c.body;

        // Said once: the game goes on and saves without telling it again.
        for (int i = 0; i < 300; ++i) g.main.advance(0.05);
        EXPECT_EQ(g.dialogs.opened.size(), 1u) << c.body;
        EXPECT_TRUE(fs::exists(folder.dir / "save.json")) << c.body;
    }
}

TEST(MainSave, TheNoticeOfTheBackupStandsOverItsWelcomeBack) {
    fakes::Game g;
    GameState backup = g.fresh();
    backup.cps = 4;
    backup.last_seen = g.system.now - 3600 * 1000;
    g.storage.unreadable = true;
    g.start_with(backup);
    ASSERT_EQ(g.dialogs.opened.size(), 2u);
    EXPECT_EQ(g.dialogs.opened[0].title, "Welcome back!");
    // The notice opens last, on top, and names the time the backup was saved.
    EXPECT_EQ(g.dialogs.opened[1].body,
              "Your last save could not be read. The backup from 14 Nov 2023 at 21:13 was loaded.");
}

TEST(MainSave, SavesThatKeepFailingAreRetriedAndShownUntilOneIsWritten) {
    fakes::Game g;
    g.main.start();
    g.storage.failing_writes = 4;
    auto run_for = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.05)); ++i) g.main.advance(0.05);
    };
    const struct {
        double at;  // seconds of play
        int writes;
        bool shown;
    } steps[] = {
        {9.9, 0, false},   {10.05, 1, false},  // the regular save fails,
        {12.05, 2, false},                     // is tried again two seconds later,
        {14.05, 3, true},                      // and again: the third failure in a row shows
        {16.05, 4, true},  {18.05, 5, false},  // written at last
        {27.9, 5, false},                      // and the regular saves follow again
        {28.05, 6, false},
    };
    double played = 0;
    for (const auto& s : steps) {
        run_for(s.at - played);
        played = s.at;
        EXPECT_EQ(g.storage.writes, s.writes) << s.at;
        EXPECT_EQ(g.hud.frame.save_failed, s.shown) << s.at;
    }
    EXPECT_EQ(g.storage.saved->last_seen, g.system.now);
}

TEST(MainSave, TheDiskSaysWhetherTheSaveWasWrittenAndTellsTheFirstFailure) {
    SaveFolder folder;
    // A file stands where the data folder should be: nothing can be written under it.
    std::ofstream(folder.dir / "taken") << "x";
    DiskStorage blocked((folder.dir / "taken" / "pegfall").string());
    DiskStorage open(folder.dir.string());
    const GameState state = Save::default_state(1.7e12, 7);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(blocked.write_save(state));
    EXPECT_FALSE(blocked.write_save(state));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "Save: could not write " + (folder.dir / "taken" / "pegfall" / "save.json").string() + "\n");
    EXPECT_TRUE(open.write_save(state));
    EXPECT_TRUE(open.load_save().state);

    // A folder stored elsewhere as a whole (the browser's) that cannot be stored: the
    // file is written, the save is not kept, and the player is to be told.
    bool storable = false;
    DiskStorage unstored(folder.dir.string(), [&storable] { return storable; });
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(unstored.write_save(state));
    EXPECT_FALSE(unstored.write_save(state));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Save: " + (folder.dir / "save.json").string() + " was written but could not be stored\n");
    storable = true;
    EXPECT_TRUE(unstored.write_save(state));
}

}  // namespace
