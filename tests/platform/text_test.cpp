/*
 * Checks text measuring and drawing through Font and Canvas. Measuring tests compare widths,
 * ascents and descents directly; drawing tests render a string with draw_frame and reduce the
 * image to an Ink, the box and count of its lit pixels, so that two renderings compare without
 * reference images. The rest feed Font missing or altered files and expect the fallback font in
 * their place. For that, patched_fallback writes a changed copy of a system font to a temporary
 * folder, which Font::open then reads.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "platform/files.h"
#include "platform/font.h"
#include "tests/platform/offscreen_frame.h"

namespace platform {
namespace {

struct Ink {
    // The box starts inside out, so the first pixel counted sets all four sides through min and
    // max. While pixels is 0 the box means nothing: width() would be -(1 << 30). Check pixels
    // before trusting the size.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1, pixels = 0;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

Ink ink_of(const Image& img) {
    Ink ink;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            // Faint antialiased edge pixels stay out of both the box and the count, so sizes can
            // differ by a pixel or so between equivalent drawings; the tests' tolerances allow for
            // that.
            if (channel(img, x, y) < 64) continue;
            ++ink.pixels;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

std::string game_font_path() { return std::string(PEGFALL_SOURCE_DIR) + "/fonts/Fredoka.ttf"; }

TEST(Text, WidthGrowsWithTheStringAndTheSize) {
    // Both the game font and the fallback must pass. Without the game's file the first entry is a
    // fallback too, and the test still holds.
    for (const Font& font : {Font::open(game_font_path(), 500), Font()}) {
        EXPECT_GT(font.width("Peg", 20), 0);
        EXPECT_GT(font.width("Pegfall", 20), font.width("Peg", 20));
        // Widths must scale exactly with size, so an advance rounded to whole pixels at each size
        // would fail here.
        EXPECT_DOUBLE_EQ(font.width("Pegfall", 40), 2 * font.width("Pegfall", 20));
        EXPECT_EQ(font.width("", 20), 0);
        EXPECT_GT(font.ascent(20), 0);
        EXPECT_GT(font.descent(20), 0);
        EXPECT_GT(font.ascent(20), font.descent(20));
    }
}

TEST(Text, HeavierWeightsAreWider) {
    const Font regular = Font::open(game_font_path(), 400), bold = Font::open(game_font_path(), 700);
    // Without the file every weight is the same fallback, and the strict comparisons below could
    // not hold.
    if (regular.is_fallback()) GTEST_SKIP() << "fonts/Fredoka.ttf is not there (scripts/bootstrap fetches it)";
    EXPECT_GT(Font::open(game_font_path(), 600).width("Pegfall 1,234", 20), regular.width("Pegfall 1,234", 20));
    EXPECT_GT(bold.width("Pegfall 1,234", 20), Font::open(game_font_path(), 600).width("Pegfall 1,234", 20));

    // The drawn glyphs follow the weight too: bold strokes ink more pixels.
    const auto ink = [](const Font& f) {
        return ink_of(draw_frame(200, 40, [&](Canvas& c) { c.text(f, 24, "Pegfall", {4, 30}, WHITE); })).pixels;
    };
    EXPECT_GT(ink(bold), ink(regular) * 1.15);
}

TEST(Text, OutlineWidensTheInkedArea) {
    const Font font;
    const auto draw = [&](const TextOutline& outline) {
        return ink_of(draw_frame(120, 50, [&](Canvas& c) { c.text(font, 24, "Hi!", {20, 35}, WHITE, outline); }));
    };
    const Ink plain = draw({}), outlined = draw({{1, 1, 1, 1}, 2});
    // Stops here on an empty drawing, whose meaningless box and zero count would let the
    // comparisons below pass.
    ASSERT_GT(plain.pixels, 0);
    // An outline of 2 on both sides can add 4 pixels; asking for 3 leaves one for an edge too
    // faint to count.
    EXPECT_GE(outlined.width(), plain.width() + 3);
    EXPECT_GE(outlined.height(), plain.height() + 3);
    EXPECT_GT(outlined.pixels, plain.pixels * 3 / 2);
    // A red outline goes under the fill: the white stays as it was without one.
    const auto count = [&](const TextOutline& outline, auto&& pick) {
        const Image img = draw_frame(120, 50, [&](Canvas& c) { c.text(font, 24, "Hi!", {20, 35}, WHITE, outline); });
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) n += pick(img.at(x, y));
        return n;
    };
    // Green tells the two apart, since white and red both have full red. Blends of fill and
    // outline, with green from 40 to 200, count as neither.
    const auto white = [](const std::uint8_t* p) { return p[0] > 200 && p[1] > 200; };
    const auto red = [](const std::uint8_t* p) { return p[0] > 200 && p[1] < 40; };
    const TextOutline red_outline{{1, 0, 0, 1}, 2};
    EXPECT_NEAR(count(red_outline, white), count({}, white), count({}, white) / 10);
    EXPECT_GT(count(red_outline, red), plain.pixels / 2);
}

TEST(Text, ScaledTextIsRasterisedAtItsSizeOnScreen) {
    // 10 under a scale of 3 covers what 30 unscaled does, not a blown-up 10.
    const Font font;
    const Ink big = ink_of(draw_frame(200, 60, [&](Canvas& c) { c.text(font, 30, "Pegs", {10, 45}, WHITE); }));
    const Ink scaled = ink_of(draw_frame(200, 60, [&](Canvas& c) {
        c.scale(3);
        // The position is scaled along with the text: (10 / 3, 15) times 3 is (10, 45), the origin
        // of the unscaled drawing.
        c.text(font, 10, "Pegs", {10 / 3.0, 15}, WHITE);
    }));
    EXPECT_NEAR(scaled.width(), big.width(), 1);
    EXPECT_NEAR(scaled.height(), big.height(), 1);
    EXPECT_NEAR(scaled.pixels, big.pixels, big.pixels / 20);
}

TEST(Text, GlyphsTheGameFontLacksComeFromTheFallback) {
    const Font font = Font::open(game_font_path(), 500);
    for (const char* symbol : {"\u221e", "\u2713"}) {
        SCOPED_TRACE(symbol);
        EXPECT_GT(font.width(symbol, 20), 5);
        const Ink ink = ink_of(draw_frame(40, 40, [&](Canvas& c) { c.text(font, 24, symbol, {6, 30}, WHITE); }));
        EXPECT_GT(ink.pixels, 20);
    }
    // Mixed text: the symbol's width adds to the rest.
    EXPECT_NEAR(font.width("x\u221e", 20), font.width("x", 20) + font.width("\u221e", 20), 0.5);
}

TEST(Text, UnreadableFontFileGivesTheFallbackFont) {
    const Font font = Font::open("/no/such/font.ttf", 600);
    EXPECT_TRUE(font.is_fallback());
    EXPECT_EQ(font, Font());
    EXPECT_GT(font.width("Pegfall", 20), 0);
}

// DejaVu Sans (the fallback font) with its numbers changed the way a corrupt file
// FreeType still opens could have them: `patch` writes big-endian 16-bit values at
// offsets inside the named tables.
struct FontPatch {
    const char* what;
    // An empty list leaves the font as it is, which marks the case expected to load.
    std::vector<std::tuple<std::string, std::size_t, std::uint16_t>> values;  // table, offset, value
};

// Finds each table through the font's directory, which starts at byte 12 with 16 bytes per record:
// the tag first, the table's position in the file at byte 8. The source font must exist, as the
// directory is read without checking the length; the caller skips the test otherwise. Table
// checksums are left as they were.
std::string patched_fallback(const FontPatch& patch, const std::filesystem::path& out) {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    std::string font{std::istreambuf_iterator<char>(in), {}};
    const auto u16 = [&](std::size_t at) {
        // Without the casts a byte of 0x80 or more could be sign-extended where char is signed,
        // and spoil the combined value.
        return static_cast<std::uint8_t>(font[at]) << 8 | static_cast<std::uint8_t>(font[at + 1]);
    };
    const auto table = [&](const std::string& tag) -> std::size_t {
        for (std::size_t i = 0; i < static_cast<std::size_t>(u16(4)); ++i) {
            const std::size_t record = 12 + 16 * i;
            if (font.compare(record, 4, tag) == 0)
                return static_cast<std::size_t>(u16(record + 8)) << 16 | static_cast<std::size_t>(u16(record + 10));
        }
        ADD_FAILURE() << "no table " << tag;
        return 0;
    };
    for (const auto& [tag, offset, value] : patch.values) {
        const std::size_t at = table(tag) + offset;
        // High byte first: 32769 becomes 0x80 0x01, which a signed field reads as -32767.
        font[at] = static_cast<char>(value >> 8);
        font[at + 1] = static_cast<char>(value & 0xff);
    }
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // caller opens it.
    std::ofstream(out, std::ios::binary) << font;
    return out.string();
}

// A font that measures text as no real font does would size the pictures drawn
// from it (a text width of −3145 crashed the wordmark): it is not used, as if it were
// missing, and what is measured from the fallback in its place is sane.
TEST(Text, AFontThatMeasuresNonsenseGivesTheFallbackFont) {
    if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) GTEST_SKIP() << "no DejaVu Sans";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pegfall-fonts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Heights are changed in both hhea and OS/2, so they are wrong whichever table is read. An
    // hmtx entry takes 4 bytes, advance first, hence 3 * 4 for glyph 3.
    const FontPatch cases[] = {
        {"as it is", {}},
        {"16 units to the em: letters a hundred ems wide", {{"head", 18, 16}}},
        {"letters 16 ems tall", {{"hhea", 4, 32767}, {"OS/2", 68, 32767}, {"OS/2", 74, 65535}}},
        {"a descent of 16 ems", {{"hhea", 6, 32769}, {"OS/2", 70, 32769}, {"OS/2", 76, 65535}}},
        {"the space 32 ems wide", {{"hmtx", 3 * 4, 65535}}},  // glyph 3 is the space
    };
    for (const FontPatch& patch : cases) {
        SCOPED_TRACE(patch.what);
        const Font font = Font::open(patched_fallback(patch, dir / "font.ttf"), 700);
        // The unchanged copy must be accepted; otherwise refusing every file from this folder
        // would pass.
        EXPECT_EQ(font.is_fallback(), !patch.values.empty());
        const double width = font.width("PEGFALL", 112);
        // For seven letters at size 112, 300 to 1000 means about 0.4 to 1.3 ems a letter: wide
        // enough for any ordinary font, far from the patched values.
        EXPECT_GT(width, 300);
        EXPECT_LT(width, 1000);
        EXPECT_GT(font.ascent(112), 50);
        EXPECT_LT(font.line_height(112), 300);
    }
    std::filesystem::remove_all(dir);
}

TEST(Text, MissingGameFontMakesEveryWeightTheFallbackWithOneLine) {
    // The block runs in a child process, so the changed environment and the exit leave the other
    // tests alone. The pattern spans the whole of stderr: five requests, with 500 asked twice, may
    // print one line between them.
    EXPECT_EXIT(
        {
            setenv("PEGFALL_RESOURCE_DIR", "/no/such/folder", 1);
            bool all_fallback = true;
            for (int weight : {400, 500, 600, 700, 500}) all_fallback = all_fallback && game_font(weight).is_fallback();
            std::exit(all_fallback && game_font(700).width("ok", 10) > 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "^Font: could not load [^\n]*\n$");
}

}  // namespace
}  // namespace platform
