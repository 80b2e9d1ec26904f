// Fonts: the game's variable font at a weight of its "wght" axis, with DejaVu Sans
// for glyphs it lacks ("∞", "✓"). Every string is shaped with HarfBuzz, so widths
// include kerning. A Font is a cheap handle; copies share one face and glyph cache.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

namespace detail {
struct FontFaces;
}

class Font {
public:
    // The fallback font alone (DejaVu Sans): the toolkit's built-in default font.
    Font();

    // The font file at `weight` on its "wght" axis, falling back to DejaVu Sans for
    // missing glyphs. When the file cannot be read the result is the fallback font
    // itself (is_fallback() true); saying so on stderr is the caller's choice.
    static Font open(const std::string& path, int weight);

    int weight() const;
    // True when this is the fallback font rather than the requested file.
    bool is_fallback() const;

    // Advance width of the shaped text at `size` (pixels per em in the caller's units).
    double width(std::string_view utf8, double size) const;
    // Distance from the baseline up to the top of the tallest letters, positive.
    double ascent(double size) const;
    // Distance from the baseline down to the lowest descender, positive.
    double descent(double size) const;
    double line_height(double size) const { return ascent(size) + descent(size); }

    friend bool operator==(const Font& x, const Font& y) { return x._faces == y._faces; }

    const detail::FontFaces& faces() const { return *_faces; }

private:
    explicit Font(std::shared_ptr<detail::FontFaces> faces) : _faces(std::move(faces)) {}
    std::shared_ptr<detail::FontFaces> _faces;
};

// fonts/Fredoka.ttf from the game's resources at `weight` (400, 500, 600 or 700),
// made once per weight and kept for the run. When the file is missing every weight
// is the fallback font, and one line on stderr says so.
Font game_font(int weight = 500);

}  // namespace platform
