// Any bytes as the game font, measured and drawn the way the shop's wordmark is:
// whatever the file says, the widths and heights that come out stay those of some
// sensible font, and its glyphs rasterise into bitmaps that fit the atlas.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/atlas.h"
#include "platform/font.h"
#include "platform/font_faces.h"

namespace {

constexpr const char* WORD = "PEGFALL";
constexpr double SIZE = 112;  // the wordmark's size
constexpr double MOST_EMS_PER_GLYPH = 4;
constexpr int QUARTER_PIXELS = 448;  // SIZE on a screen of scale 1
constexpr int OUTLINE_QUARTER_PIXELS = 28;

void check(bool sensible) {
    if (!sensible) __builtin_trap();
}

// The file each input is written to, as the game reads its font from a file; gone
// when the fuzzer ends.
struct FontFile {
    std::string path =
        (std::filesystem::temp_directory_path() / ("pegfall-fuzz-font-" + std::to_string(::getpid()) + ".ttf"))
            .string();
    ~FontFile() { std::filesystem::remove(path); }
};

const std::string& font_path() {
    static const FontFile file;
    return file.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(font_path(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const platform::Font font = platform::Font::open(font_path(), 700);
    const double width = font.width(WORD, SIZE);
    check(width >= 0 && width <= 7 * MOST_EMS_PER_GLYPH * SIZE);
    check(font.ascent(SIZE) >= 0 && font.descent(SIZE) >= 0 && font.line_height(SIZE) <= 6 * SIZE);

    static platform::Atlas atlas;
    atlas.clear();
    for (const platform::detail::ShapedGlyph& g : font.faces().shape(WORD).glyphs) {
        check(std::isfinite(g.x) && std::isfinite(g.y));
        for (const int outline : {0, OUTLINE_QUARTER_PIXELS}) {
            const auto entry = atlas.glyph(*g.face, g.glyph, QUARTER_PIXELS, outline);
            if (!entry) continue;  // the page is full
            check(entry->w >= 0 && entry->h >= 0 && entry->w <= platform::Atlas::SIZE &&
                  entry->h <= platform::Atlas::SIZE);
        }
    }
    return 0;
}
