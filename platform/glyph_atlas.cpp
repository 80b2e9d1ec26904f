/*
 * Keeps a page of rasterised glyphs and remembers where each one lies. glyph() answers from the
 * cache, or else has FreeType render the bitmap, finds it a spot with place(), copies its coverage
 * into the page's alpha and widens the range of dirty rows, which take_dirty() hands over for
 * upload. When no spot is left nothing is cached, and clear() empties the page, after which
 * entries handed out earlier no longer point at their glyphs.
 */
#include "platform/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/font_faces.h"

namespace platform {

namespace {

constexpr int PAD = 1;
// The header's solid_u() and solid_v() point at the middle of this block, 2 texels in, so the
// texels around that point are white too.
constexpr int SOLID = 4;  // the white block in the corner

struct Bitmap {
    int w = 0, h = 0, left = 0, top = 0, pitch = 0;
    const unsigned char* rows = nullptr;
};

// Renders the glyph (or its stroked outline) and hands the bitmap to `use`.
bool rasterise(const detail::Face& face, unsigned glyph, int quarter_px, int outline_quarter_px,
               const std::function<void(const Bitmap&)>& use) {
    FT_Face ft = face.ft();
    // FreeType counts in 64ths of a point, and at 72 dpi a point is a pixel, so a quarter pixel is
    // 16 units: a size of 50 is 12.5 pixels, or 800 units.
    if (FT_Set_Char_Size(ft, 0, quarter_px * 16, 72, 72) != 0) return false;
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
    if (outline_quarter_px <= 0) {
        if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
        const FT_Bitmap& bm = ft->glyph->bitmap;
        // The buffer belongs to the face's glyph slot and lasts until the next load, so `use` has
        // to copy what it needs before it returns.
        use({static_cast<int>(bm.width), static_cast<int>(bm.rows), ft->glyph->bitmap_left, ft->glyph->bitmap_top,
             bm.pitch, bm.buffer});
        return true;
    }
    FT_Glyph g = nullptr;
    if (FT_Get_Glyph(ft->glyph, &g) != 0) return false;
    FT_Stroker stroker = nullptr;
    bool ok = FT_Stroker_New(ft->glyph->library, &stroker) == 0;
    if (ok) {
        FT_Stroker_Set(stroker, outline_quarter_px * 16, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The final 1 in each call frees the glyph passed in and puts the new one in `g`, so the
        // single FT_Done_Glyph below is enough whether or not these steps succeed.
        ok = FT_Glyph_Stroke(&g, stroker, 1) == 0 && FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
        FT_Stroker_Done(stroker);
    }
    if (ok) {
        const auto* bg = reinterpret_cast<FT_BitmapGlyph>(g);
        use({static_cast<int>(bg->bitmap.width), static_cast<int>(bg->bitmap.rows), bg->left, bg->top,
             bg->bitmap.pitch, bg->bitmap.buffer});
    }
    FT_Done_Glyph(g);
    return ok;
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>{}(k.face);
    for (std::size_t part : {static_cast<std::size_t>(k.glyph), static_cast<std::size_t>(k.size),
                             static_cast<std::size_t>(k.outline)})
        h = h * 1000003u ^ part;
    return h;
}

GlyphAtlas::GlyphAtlas() : _page(SIZE, SIZE) { clear(); }

// Colour is white even where alpha is 0, because glyph() writes alpha alone. The first shelf
// starts to the right of the solid block, so no glyph overwrites it, and the whole page is marked
// dirty.
void GlyphAtlas::clear() {
    std::uint8_t* p = _page.rgba.data();
    for (std::size_t i = 0; i < _page.rgba.size(); i += 4) {
        p[i] = p[i + 1] = p[i + 2] = 255;
        p[i + 3] = 0;
    }
    for (int y = 0; y < SOLID; ++y)
        for (int x = 0; x < SOLID; ++x) _page.at(x, y)[3] = 255;
    _entries.clear();
    _shelf_x = SOLID + PAD;
    _shelf_y = 0;
    _shelf_h = SOLID;
    _dirty_y0 = 0;
    _dirty_y1 = SIZE;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::place(int w, int h) {
    // A bitmap over 1023 texels on a side is refused even by an empty page.
    if (w + PAD > SIZE || h + PAD > SIZE) return std::nullopt;
    // Glyphs fill a shelf from left to right, and one that would cross the edge starts a new shelf
    // below the tallest so far: at x 1000 a width of 30 needs 1031 of 1024 texels, so it moves
    // down.
    if (_shelf_x + w + PAD > SIZE) {
        _shelf_y += _shelf_h + PAD;
        _shelf_x = 0;
        _shelf_h = 0;
    }
    if (_shelf_y + h + PAD > SIZE) return std::nullopt;
    Entry e;
    e.x = _shelf_x;
    e.y = _shelf_y;
    e.w = w;
    e.h = h;
    _shelf_x += w + PAD;
    _shelf_h = std::max(_shelf_h, h);
    return e;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::glyph(const detail::Face& face, unsigned glyph, int pixel_size,
                                                   int outline) {
    const Key key{&face, glyph, pixel_size, outline};
    if (auto it = _entries.find(key); it != _entries.end()) return it->second;
    std::optional<Entry> placed;
    bool full = false;
    const bool drawn = rasterise(face, glyph, pixel_size, outline, [&](const Bitmap& bm) {
        if (bm.w <= 0 || bm.h <= 0) {
            // A glyph without ink, such as a space, gets an empty entry and takes no room on the
            // page.
            placed = Entry{};
            return;
        }
        placed = place(bm.w, bm.h);
        if (!placed) {
            full = true;
            return;
        }
        placed->left = bm.left;
        placed->top = bm.top;
        for (int y = 0; y < bm.h; ++y) {
            const unsigned char* row = bm.rows + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            for (int x = 0; x < bm.w; ++x) _page.at(placed->x + x, placed->y + y)[3] = row[x];
        }
        _dirty_y0 = std::min(_dirty_y0, placed->y);
        _dirty_y1 = std::max(_dirty_y1, placed->y + bm.h);
    });
    // Returning before the entry is stored lets the same glyph be tried again after clear().
    if (full) return std::nullopt;
    // A glyph FreeType cannot render is remembered as empty rather than retried.
    const Entry entry = drawn && placed ? *placed : Entry{};
    _entries.emplace(key, entry);
    return entry;
}

std::optional<GlyphAtlas::DirtyRows> GlyphAtlas::take_dirty() {
    if (_dirty_y0 >= _dirty_y1) return std::nullopt;
    DirtyRows rows{_dirty_y0, _dirty_y1};
    // An empty range is stored upside down so that min and max work on the next glyph: one at row
    // 5, 12 high, gives rows 5 to 17.
    _dirty_y0 = SIZE;
    _dirty_y1 = 0;
    return rows;
}

}  // namespace platform
