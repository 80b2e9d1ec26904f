// The Debian package of `make package`, made by CPack from this build: unpacked into
// a scratch root as dpkg would install it, it holds the game, its resources, the
// desktop entry and the icon under /usr, names the libraries' packages it needs,
// and the game started from there draws. The scratch root goes with the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/image.h"
#include "tests/platform/shell.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class Package : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("pegfall-package-" + std::to_string(::getpid()));
    fs::path root = dir / "root";
    fs::path deb;

    void SetUp() override {
        if (!on_path("dpkg-deb") || !on_path("dpkg-shlibdeps")) GTEST_SKIP() << "needs dpkg-deb and dpkg-shlibdeps";
        fs::create_directories(dir);
        ASSERT_EQ(run(std::string(PEGFALL_CPACK) + " -G DEB --config " PEGFALL_BUILD_DIR "/CPackConfig.cmake -B " +
                      dir.string() + " >" + (dir / "cpack.txt").string() + " 2>&1"),
                  0)
            << read_file(dir / "cpack.txt");
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".deb") deb = entry.path();
        ASSERT_FALSE(deb.empty()) << read_file(dir / "cpack.txt");
        ASSERT_EQ(run("dpkg-deb -x " + deb.string() + " " + root.string()), 0);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string field(const std::string& name) const {
        const fs::path out = dir / "field.txt";
        run("dpkg-deb -f " + deb.string() + " " + name + " >" + out.string());
        return read_file(out);
    }
};

TEST_F(Package, HoldsTheGameForUsrAndNamesTheLibrariesItNeeds) {
    EXPECT_EQ(field("Package"), "pegfall\n");
    const std::string depends = field("Depends");
    for (const char* needed :
         {"libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libfreetype6", "libharfbuzz0b", "fonts-dejavu-core"})
        EXPECT_NE(depends.find(needed), std::string::npos) << needed << " not in " << depends;
    for (const char* file : {"bin/pegfall", "share/pegfall/data/upgrades.json", "share/pegfall/data/prestige.json",
                             "share/applications/pegfall.desktop", "share/icons/hicolor/256x256/apps/pegfall.png"})
        EXPECT_TRUE(fs::exists(root / "usr" / file)) << file;

    const fs::path shot = dir / "shot.png";
    ASSERT_EQ(run("PEGFALL_DATA_DIR=" + (dir / "data").string() + " " + (root / "usr/bin/pegfall").string() +
                  " --screenshot " + shot.string() + " --frames 2 --size 320x180"),
              0);
    const Image image = decode_image_file(shot.string());
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(image.height, 180);
}

}  // namespace
}  // namespace platform
