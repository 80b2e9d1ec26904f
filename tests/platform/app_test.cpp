// The pegfall program as a player or a script starts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/image.h"
#include "tests/platform/shell.h"
#include "tests/platform/xvfb_session.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty scratch folder and runs the built program through the shell, judging it
// by its exit status and the files it leaves.
class App : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("pegfall-app-" + std::to_string(::getpid()));
    std::string app = PEGFALL_APP_PATH;
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(App, ScreenshotDrawsFramesOffscreenAndWritesTheLast) {
    const std::string shot = (dir / "shot.png").string();
    ASSERT_EQ(run(app + " --screenshot " + shot + " --frames 3 --size 960x540"), 0);
    const Image image = decode_image_file(shot);
    ASSERT_EQ(image.width, 960);
    ASSERT_EQ(image.height, 540);
    std::set<std::uint32_t> colours;
    // Every fourth pixel each way is enough: 240 by 135 samples, each packed into one integer so
    // that the set counts distinct colours.
    for (int y = 0; y < image.height; y += 4)
        for (int x = 0; x < image.width; x += 4) {
            const std::uint8_t* p = image.at(x, y);
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    EXPECT_GT(colours.size(), 20u);  // a scene, not a cleared frame
}

TEST_F(App, BadArgumentsAreAUsageErrorAndAnUnwritableFileAFailure) {
    // The last two are well formed by themselves, but --save and --frames are refused without
    // --screenshot.
    for (const char* args : {"--frames", "--screenshot x.png --frames 0", "--size 12", "--size 0x10", "--bogus",
                             "--screenshot x.png --scene nowhere", "--save save.json", "--frames 3"}) {
        EXPECT_EQ(run(app + " " + args + " 2>/dev/null"), 2) << args;
    }
    // The folder "missing" is never created, so the arguments are valid but the picture cannot be
    // written: status 1, not 2.
    EXPECT_EQ(run(app + " --screenshot " + (dir / "missing" / "x.png").string() + " --frames 1 2>/dev/null"), 1);
    // Here the picture could be written, but the save to load does not exist.
    EXPECT_EQ(run(app + " --screenshot " + (dir / "x.png").string() + " --save " + (dir / "none.json").string() +
                  " 2>/dev/null"),
              1);
}

TEST_F(App, AScreenshotOfAPreparedSaveLeavesThatSaveAlone) {
    // The program gets a copy, so a stray write could not alter the shared fixture.
    const fs::path save = dir / "save.json";
    fs::copy_file(fs::path(PEGFALL_TEST_FIXTURES) / "saves" / "busy.json", save);
    // Taken after the copy and compared once all seven scenes have run, so a rewrite by any of
    // them would show.
    const auto written = fs::last_write_time(save);
    for (const char* scene : {"busy", "reshape", "ending", "prestige", "stats", "keys", "controls"}) {
        const std::string shot = (dir / (std::string(scene) + ".png")).string();
        ASSERT_EQ(run(app + " --screenshot " + shot + " --frames 3 --size 400x300 --scene " + scene + " --save " +
                      save.string()),
                  0)
            << scene;
        EXPECT_EQ(decode_image_file(shot).width, 400) << scene;
    }
    EXPECT_EQ(fs::last_write_time(save), written);
    EXPECT_FALSE(fs::exists(dir / "save.json.bak"));
}

// The game saves on closing: into the session's folder, not the player's.
TEST(AppWindow, OpensUnderXvfbDrawsAndClosesOnRequest) {
    // A machine without the needed tools skips the test, with their names as the message, instead
    // of failing it.
    if (const std::string missing = xvfb::missing_tools(); !missing.empty()) GTEST_SKIP() << missing;
    xvfb::Session game("app-window");
    game.start("xdotool key ctrl+q");
    EXPECT_EQ(game.finish(), 0) << game.log();
    EXPECT_TRUE(fs::exists(game.data / "save.json"));
}

}  // namespace
}  // namespace platform
