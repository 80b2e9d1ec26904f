#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/picture.h"
#include "tests/platform/offscreen_frame.h"

namespace platform {
namespace {

Picture solid(int side, Color c) {
    Image image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) image.set_pixel(x, y, c);
    return Picture(std::move(image));
}

TEST(Pictures, DrawnModulatedByTheTintWithAlphaBlending) {
    struct Case {
        Color picture, tint;
        int r, g, b;  // over a blue background
    };
    const Case cases[] = {
        {{1, 0, 0, 1}, {1, 1, 1, 0.5f}, 128, 0, 128},
        {WHITE, {0, 1, 1, 1}, 0, 255, 255},
        {{1, 0, 0, 0.5f}, WHITE, 128, 0, 128},  // the picture's own alpha blends too
    };
    for (const Case& k : cases) {
        const Picture pic = solid(8, k.picture);
        const Image img = draw_frame(32, 32, [&](Canvas& c) { c.picture(pic, {8, 8, 16, 16}, k.tint); }, {0, 0, 1, 1});
        EXPECT_NEAR(channel(img, 16, 16, 0), k.r, 2);
        EXPECT_NEAR(channel(img, 16, 16, 1), k.g, 2);
        EXPECT_NEAR(channel(img, 16, 16, 2), k.b, 2);
        EXPECT_EQ(channel(img, 4, 4, 2), 255);  // outside the rectangle: background only
    }
}

TEST(Pictures, QuarterSizeDrawsTheMipmapOfThatSize) {
    // A one-pixel checkerboard: at full size black and white, its mipmaps mid grey.
    Image checker(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) checker.set_pixel(x, y, (x + y) % 2 ? WHITE : BLACK);
    const Picture pic(checker);
    ASSERT_EQ(pic.level_count(), 7);
    EXPECT_EQ(pic.level_for(64), 0);
    EXPECT_EQ(pic.level_for(16), 2);
    EXPECT_EQ(pic.level_for(12), 2);

    const Image quarter = draw_frame(32, 32, [&](Canvas& c) { c.picture(pic, {0, 0, 16, 16}); });
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_NEAR(channel(quarter, x, y), 128, 2) << x << "," << y;

    // The same picture under a scale of a quarter is the same size on screen.
    const Image scaled = draw_frame(32, 32, [&](Canvas& c) {
        c.scale(0.25);
        c.picture(pic, {0, 0, 64, 64});
    });
    EXPECT_NEAR(channel(scaled, 5, 7), 128, 2);
}

TEST(Pictures, MipmapsIgnoreTheColourOfTransparentPixels) {
    Image image(2, 2);
    image.set_pixel(0, 0, {1, 0, 0, 1});
    for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {1, 1}}) image.set_pixel(x, y, {0, 1, 0, 0});
    const Picture pic(image);
    const Image& half = pic.level(1);
    EXPECT_EQ(half.at(0, 0)[0], 255);
    EXPECT_EQ(half.at(0, 0)[1], 0);
    EXPECT_EQ(half.at(0, 0)[3], 64);
}

class PictureFiles : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("pegfall-pictures-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(PictureFiles, JpegDecodesToItsPixels) {
    std::vector<unsigned char> orange(16 * 8 * 3);
    for (std::size_t i = 0; i < orange.size(); i += 3) orange[i] = 255, orange[i + 1] = 140, orange[i + 2] = 0;
    const std::string path = (dir / "bg.jpg").string();
    ASSERT_TRUE(stbi_write_jpg(path.c_str(), 16, 8, 3, orange.data(), 95));
    const Picture pic = Picture::load(path);
    ASSERT_FALSE(pic.empty());
    EXPECT_EQ(pic.width(), 16);
    EXPECT_EQ(pic.height(), 8);
    const Color c = pic.level(0).pixel(8, 4);
    EXPECT_NEAR(c.r, 1.0, 0.03);
    EXPECT_NEAR(c.g, 140 / 255.0, 0.03);
    EXPECT_EQ(c.a, 1.0f);
}

TEST_F(PictureFiles, MissingPictureIsNoneSilentlyAndCorruptOneSaysSo) {
    testing::internal::CaptureStderr();
    const Picture missing = Picture::load((dir / "bg.jpg").string());
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    std::ofstream((dir / "bad.jpg").string(), std::ios::binary) << "\xff\xd8\xff\xe0 not really a jpeg";
    testing::internal::CaptureStderr();
    const Picture corrupt = Picture::load((dir / "bad.jpg").string());
    EXPECT_TRUE(corrupt.empty());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not load"), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);

    // Drawing an empty picture draws nothing and does not fail.
    const Image img = draw_frame(8, 8, [&](Canvas& c) { c.picture(corrupt, {0, 0, 8, 8}); });
    EXPECT_EQ(channel(img, 4, 4), 0);
}

// A FIFO in the picture's place would hold the game's start until some writer came,
// and a picture wider than any screen the game fills would take its memory: both are
// refused with the same one line as a corrupt file.
TEST_F(PictureFiles, AFifoOrAnOversizedPictureIsRefusedWithoutWaiting) {
    const std::string fifo = (dir / "bg.jpg").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string wide = (dir / "wide.png").string();
    const std::vector<unsigned char> row((MAX_IMAGE_SIDE + 1) * 4, 255);
    ASSERT_TRUE(stbi_write_png(wide.c_str(), MAX_IMAGE_SIDE + 1, 1, 4, row.data(), 0));
    for (const std::string& path : {fifo, wide}) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Picture::load(path).empty()) << path;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Picture: could not load " + path + "\n");
    }
    const std::vector<unsigned char> widest(MAX_IMAGE_SIDE * 4, 255);
    ASSERT_TRUE(stbi_write_png(wide.c_str(), MAX_IMAGE_SIDE, 1, 4, widest.data(), 0));
    EXPECT_EQ(Picture::load(wide).width(), MAX_IMAGE_SIDE);
}

TEST_F(PictureFiles, PngWriterRoundTripsThePixels) {
    Image image(3, 2);
    image.set_pixel(2, 1, {0, 0.5f, 1, 0.25f});
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(write_png(path, image));
    const Image back = decode_image_file(path);
    ASSERT_EQ(back.width, 3);
    EXPECT_EQ(back.rgba, image.rgba);
    EXPECT_FALSE(write_png((dir / "no-such-folder" / "x.png").string(), image));
}

// A write that fails after the file opened is a failure, and what was opened stays:
// the full device takes the open but no byte.
TEST_F(PictureFiles, APngThatCannotBeWrittenOutIsAFailureAndTheDeviceStays) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "needs /dev/full";
    EXPECT_FALSE(write_png("/dev/full", Image(64, 64)));
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

}  // namespace
}  // namespace platform
