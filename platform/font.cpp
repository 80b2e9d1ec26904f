#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MULTIPLE_MASTERS_H
#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "game/file_io.h"
#include "platform/files.h"
#include "platform/font_faces.h"
#include "platform/system.h"

namespace platform {

namespace detail {

namespace {

constexpr const char* FALLBACK_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr std::size_t SHAPE_CACHE_LIMIT = 4096;
// What a font may say before it is taken for nonsense. Real fonts have 1000 or 2048
// units to the em (16 to 16384 is what the format allows), letters about an em high
// and wide; a corrupt file that still opens can claim anything, and a text width of
// −3145 or millions of pixels would then size the pictures drawn from it.
constexpr double MIN_UNITS_PER_EM = 16, MAX_UNITS_PER_EM = 16384;
constexpr double MAX_METRIC_EMS = 3;   // ascent, descent
constexpr double MAX_ADVANCE_EMS = 4;  // one glyph's advance, and how far it may be moved
// Text every font the game uses must measure sensibly, or it is not used at all.
constexpr std::string_view PROBE_TEXT =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

FT_Library freetype() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return lib;
    }();
    return library;
}

// Sets the "wght" axis of a variable face; faces without one are left as they are.
void set_weight(FT_Face face, int weight) {
    if (!FT_HAS_MULTIPLE_MASTERS(face)) return;
    FT_MM_Var* mm = nullptr;
    if (FT_Get_MM_Var(face, &mm) != 0) return;
    std::vector<FT_Fixed> coords(mm->num_axis);
    for (FT_UInt i = 0; i < mm->num_axis; ++i) {
        const FT_Var_Axis& axis = mm->axis[i];
        coords[i] = axis.def;
        if (axis.tag == FT_MAKE_TAG('w', 'g', 'h', 't'))
            coords[i] = std::clamp(static_cast<FT_Fixed>(weight) * 65536, axis.minimum, axis.maximum);
    }
    FT_Set_Var_Design_Coordinates(face, mm->num_axis, coords.data());
    FT_Done_MM_Var(freetype(), mm);
}

bool within(double v, double lo, double hi) { return v >= lo && v <= hi; }

// Every glyph's advance and offsets of the probe text, shaped by the face alone, are
// inside what a font may say.
bool measures_sensibly(hb_font_t* font, double units_per_em) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, PROBE_TEXT.data(), static_cast<int>(PROBE_TEXT.size()), 0,
                       static_cast<int>(PROBE_TEXT.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    bool sensible = count > 0;
    for (unsigned g = 0; sensible && g < count; ++g) {
        sensible = within(pos[g].x_advance / units_per_em, 0, MAX_ADVANCE_EMS) &&
                   within(pos[g].x_offset / units_per_em, -MAX_ADVANCE_EMS, MAX_ADVANCE_EMS) &&
                   within(pos[g].y_offset / units_per_em, -MAX_ADVANCE_EMS, MAX_ADVANCE_EMS);
    }
    hb_buffer_destroy(buffer);
    return sensible;
}

}  // namespace

std::shared_ptr<Face> Face::open(const std::string& path, int weight) {
    FT_Library lib = freetype();
    if (!lib) return nullptr;
    // Read as every other file is, so a FIFO or a device is never waited on.
    std::optional<std::string> file = FileIo::read_file(path);
    if (!file) return nullptr;
    std::shared_ptr<Face> face(new Face());
    face->_file = std::move(*file);
    FT_Face ft = nullptr;
    if (FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(face->_file.data()),
                           static_cast<FT_Long>(face->_file.size()), 0, &ft) != 0)
        return nullptr;
    face->_ft = ft;
    face->_upem = ft->units_per_EM;
    if (!FT_IS_SCALABLE(ft) || !within(face->_upem, MIN_UNITS_PER_EM, MAX_UNITS_PER_EM)) return nullptr;
    set_weight(ft, weight);

    // hb-ft reads the face's variation coordinates, so shaping sees the same weight.
    face->_hb = hb_ft_font_create_referenced(ft);
    hb_ot_font_set_funcs(face->_hb);
    const int upem = static_cast<int>(face->_upem);
    hb_font_set_scale(face->_hb, upem, upem);
    const hb_variation_t wght{HB_TAG('w', 'g', 'h', 't'), static_cast<float>(weight)};
    hb_font_set_variations(face->_hb, &wght, 1);
    hb_font_extents_t extents{};
    if (hb_font_get_h_extents(face->_hb, &extents) && extents.ascender > 0) {
        face->_ascent = extents.ascender / face->_upem;
        face->_descent = -extents.descender / face->_upem;
    }
    if (!within(face->_ascent, 0, MAX_METRIC_EMS) || !within(face->_descent, 0, MAX_METRIC_EMS) ||
        !measures_sensibly(face->_hb, face->_upem))
        return nullptr;
    return face;
}

Face::Face() {
    static std::uint64_t next_id = 1;
    _id = next_id++;
}

Face::~Face() {
    if (_hb) hb_font_destroy(_hb);
    if (_ft) FT_Done_Face(_ft);
}

bool Face::has_glyph(char32_t codepoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_hb, codepoint, &glyph) && glyph != 0;
}

std::u32string decode_utf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 6 ? 1 : (byte >> 4) == 14 ? 2 : (byte >> 3) == 30 ? 3 : -1;
        char32_t cp = extra == 0 ? byte : extra == 1 ? byte & 0x1f : extra == 2 ? byte & 0x0f : byte & 0x07;
        bool ok = extra >= 0 && i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next >> 6) == 2;
            cp = (cp << 6) | (next & 0x3f);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

const ShapedText& FontFaces::shape(std::string_view utf8) const {
    const std::string key(utf8);
    if (auto it = _shaped.find(key); it != _shaped.end()) return it->second;
    if (_shaped.size() >= SHAPE_CACHE_LIMIT) _shaped.clear();

    ShapedText shaped;
    const std::u32string text = decode_utf8(utf8);
    const auto face_for = [&](char32_t cp) -> const Face* {
        if (main && (main->has_glyph(cp) || !fallback || !fallback->has_glyph(cp))) return main.get();
        return fallback.get();
    };
    static hb_buffer_t* buffer = hb_buffer_create();
    for (std::size_t start = 0; start < text.size();) {
        const Face* face = face_for(text[start]);
        std::size_t end = start + 1;
        while (end < text.size() && face_for(text[end]) == face) ++end;
        if (face) {
            hb_buffer_reset(buffer);
            hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                                static_cast<int>(text.size()), static_cast<unsigned>(start),
                                static_cast<int>(end - start));
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(face->hb(), buffer, nullptr, 0);
            unsigned count = 0;
            const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
            const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
            // The face measured the probe text sensibly; a glyph beyond it that does not
            // is held to what a glyph may do, so no text is ever narrower than nothing.
            const double em = face->units_per_em();
            const auto held = [em](hb_position_t v, double lo) { return std::clamp(v / em, lo, MAX_ADVANCE_EMS); };
            for (unsigned g = 0; g < count; ++g) {
                shaped.glyphs.push_back({face, info[g].codepoint,
                                         shaped.advance + held(pos[g].x_offset, -MAX_ADVANCE_EMS),
                                         -held(pos[g].y_offset, -MAX_ADVANCE_EMS)});
                shaped.advance += held(pos[g].x_advance, 0);
            }
        }
        start = end;
    }
    return _shaped.emplace(key, std::move(shaped)).first->second;
}

}  // namespace detail

namespace {

std::shared_ptr<detail::FontFaces> fallback_faces() {
    static std::shared_ptr<detail::FontFaces> faces = [] {
        auto f = std::make_shared<detail::FontFaces>();
        f->fallback = detail::Face::open(detail::FALLBACK_PATH, 400);
        if (!f->fallback)
            error_line(std::string("Font: could not load ") + detail::FALLBACK_PATH + "; text is not drawn");
        return f;
    }();
    return faces;
}

}  // namespace

Font::Font() : _faces(fallback_faces()) {}

Font Font::open(const std::string& path, int weight) {
    auto main = detail::Face::open(path, weight);
    if (!main) return Font();
    auto faces = std::make_shared<detail::FontFaces>();
    faces->main = std::move(main);
    faces->fallback = fallback_faces()->fallback;
    faces->weight = weight;
    return Font(std::move(faces));
}

int Font::weight() const { return _faces->weight; }
bool Font::is_fallback() const { return !_faces->main; }

double Font::width(std::string_view utf8, double size) const { return _faces->shape(utf8).advance * size; }

double Font::ascent(double size) const {
    const detail::Face* face = _faces->metrics_face();
    return face ? face->ascent() * size : 0.8 * size;
}

double Font::descent(double size) const {
    const detail::Face* face = _faces->metrics_face();
    return face ? face->descent() * size : 0.2 * size;
}

Font game_font(int weight) {
    static std::map<int, Font> fonts;
    static bool warned = false;
    if (auto it = fonts.find(weight); it != fonts.end()) return it->second;
    const std::string path = resource_path("fonts/Fredoka.ttf");
    Font font = Font::open(path, weight);
    if (font.is_fallback() && !warned) {
        warned = true;
        error_line("Font: could not load " + path + "; using DejaVu Sans");
    }
    return fonts.emplace(weight, font).first->second;
}

}  // namespace platform
