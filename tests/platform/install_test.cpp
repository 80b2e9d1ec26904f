// The installed game: `cmake --install` lays out bin/, share/pegfall, the desktop
// entry and the icon, and the game started from there finds its files and draws.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/image.h"
#include "tests/platform/shell.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string text_of(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool has_opaque_pixels(const Image& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] == 255) return true;
    return false;
}

class Install : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("pegfall-install-" + std::to_string(::getpid()));
    fs::path prefix = dir / "prefix";
    void SetUp() override {
        fs::create_directories(dir);
        ASSERT_EQ(run(std::string(PEGFALL_CMAKE) + " --install " PEGFALL_BUILD_DIR " --prefix " + prefix.string() +
                      " >/dev/null"),
                  0);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The installed game drawing two small frames, its save kept in the test folder.
    std::string screenshot_command(const fs::path& shot) const {
        return "PEGFALL_DATA_DIR=" + (dir / "data").string() + " " + (prefix / "bin/pegfall").string() +
               " --screenshot " + shot.string() + " --frames 2 --size 320x180";
    }
};

TEST_F(Install, LaysOutTheGameItsResourcesTheDesktopEntryAndTheIcon) {
    EXPECT_TRUE(fs::exists(prefix / "bin" / "pegfall"));
    for (const char* catalogue : {"upgrades.json", "prestige.json"}) {
        EXPECT_EQ(text_of(prefix / "share/pegfall/data" / catalogue),
                  text_of(fs::path(PEGFALL_SOURCE_DIR) / "data" / catalogue))
            << catalogue;
    }
    if (fs::exists(fs::path(PEGFALL_SOURCE_DIR) / "fonts/Fredoka.ttf")) {
        EXPECT_TRUE(fs::exists(prefix / "share/pegfall/fonts/Fredoka.ttf"));
    }

    const std::string entry = text_of(prefix / "share/applications/pegfall.desktop");
    for (const char* line :
         {"[Desktop Entry]", "\nType=Application\n", "\nName=Pegfall\n", "\nExec=pegfall\n", "\nIcon=pegfall\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;

    const Image icon = decode_image_file((prefix / "share/icons/hicolor/256x256/apps/pegfall.png").string());
    EXPECT_EQ(icon.width, 256);
    EXPECT_EQ(icon.height, 256);
    EXPECT_TRUE(has_opaque_pixels(icon));
}

TEST_F(Install, InstalledGameDrawsAScreenshot) {
    const fs::path shot = dir / "shot.png";
    ASSERT_EQ(run(screenshot_command(shot)), 0);
    ASSERT_GT(fs::file_size(shot), 0u);
    const Image image = decode_image_file(shot.string());
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(image.height, 180);
}

// The source tree is a fallback of dev builds, so an installed game that read its
// files from there would draw as well: spoil the prefix's font and see which file
// the game complains about.
TEST_F(Install, InstalledGameReadsTheFilesOfItsPrefix) {
    const fs::path font = prefix / "share/pegfall/fonts/Fredoka.ttf";
    if (!fs::exists(font)) GTEST_SKIP() << "the game font was not fetched";
    std::ofstream(font, std::ios::trunc) << "not a font";
    const fs::path errors = dir / "errors.txt";
    ASSERT_EQ(run(screenshot_command(dir / "shot.png") + " 2>" + errors.string()), 0);
    const std::string said = text_of(errors);
    const auto line = said.find("Font: could not load " + (prefix / "share/pegfall/fonts/Fredoka.ttf").string());
    EXPECT_NE(line, std::string::npos) << said;
}

}  // namespace
}  // namespace platform
