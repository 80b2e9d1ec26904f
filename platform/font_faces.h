// Inside a Font: FreeType faces set to one weight, their HarfBuzz fonts, and the
// shaping of strings into positioned glyphs (cached, in ems, whatever the size).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/font.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace platform::detail {

// One font file at one weight.
class Face {
public:
    // None when the file cannot be read as a font, or gives metrics or advances no
    // real font has (a corrupt file FreeType still opens).
    static std::shared_ptr<Face> open(const std::string& path, int weight);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool has_glyph(char32_t codepoint) const;
    // Unique for the run, unlike the address, which a later face may reuse.
    std::uint64_t id() const { return _id; }
    FT_FaceRec_* ft() const { return _ft; }
    hb_font_t* hb() const { return _hb; }
    double units_per_em() const { return _upem; }
    double ascent() const { return _ascent; }    // ems above the baseline
    double descent() const { return _descent; }  // ems below it, positive

private:
    Face();
    std::uint64_t _id;
    std::string _file;  // the font file, which FreeType reads from memory
    FT_FaceRec_* _ft = nullptr;
    hb_font_t* _hb = nullptr;
    double _upem = 1000;
    double _ascent = 0.8;
    double _descent = 0.2;
};

struct ShapedGlyph {
    const Face* face;
    unsigned glyph;
    double x;  // pen position of the glyph's origin, ems from the start
    double y;  // vertical offset, ems, positive downward
};

struct ShapedText {
    std::vector<ShapedGlyph> glyphs;
    double advance = 0;  // ems
};

struct FontFaces {
    std::shared_ptr<Face> main;      // none for the fallback font itself
    std::shared_ptr<Face> fallback;  // none when DejaVu Sans is missing too
    int weight = 500;

    // Runs of characters go to the main face, or to the fallback where the main face
    // lacks a glyph, and each run is shaped by HarfBuzz.
    const ShapedText& shape(std::string_view utf8) const;
    const Face* metrics_face() const { return main ? main.get() : fallback.get(); }

private:
    mutable std::unordered_map<std::string, ShapedText> _shaped;
};

// UTF-8 to code points; a malformed byte reads as U+FFFD.
std::u32string decode_utf8(std::string_view text);

}  // namespace platform::detail
