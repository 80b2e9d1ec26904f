/*
 * Rasterises glyphs, computes discs and copies picture levels into one page in memory, handing
 * back where each landed. A request whose key is already known returns the stored entry; a new one
 * reserves room with _place(), writes its texels and ring, widens the dirty rows and is then
 * remembered. Room is dealt out in shelves from the top down and is not given back entry by entry:
 * clear() drops all of them together. Anything still to be drawn from old entries has to be drawn
 * before that, because later ones overwrite their texels.
 */
#include "platform/atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/font_faces.h"

namespace platform {

namespace {

constexpr int SOLID = 4;  // side of the white block in the corner
// White even at zero alpha: smooth sampling mixes the edge of a glyph or disc with these texels,
// and black ones would darken it.
constexpr std::uint8_t CLEAR_WHITE[4] = {255, 255, 255, 0};

// A borrowed view of FreeType's coverage, one byte per texel. `rows` points into the glyph slot or
// the FT_Glyph, so it holds only while `use` runs.
struct Bitmap {
    int w = 0, h = 0, left = 0, top = 0, pitch = 0;
    const unsigned char* rows = nullptr;
};

// How far from its origin a glyph's outline may reach, in ems: real glyphs stay
// within about one, a corrupt one could ask for a bitmap of gigabytes.
constexpr long MAX_GLYPH_REACH_EMS = 4;

// The outline stays within MAX_GLYPH_REACH_EMS of the origin (in 26.6 units, at an
// em of `em_26_6`), checked before FreeType allocates its bitmap.
bool outline_in_reach(FT_GlyphSlot slot, long em_26_6) {
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    FT_BBox box{};
    // The control box also takes in the curves' control points, so it can be larger than the ink
    // but never smaller. At an em of 20 pixels, 1280 units, each side may lie up to 5120 units
    // from the origin.
    FT_Outline_Get_CBox(&slot->outline, &box);
    const long reach = MAX_GLYPH_REACH_EMS * em_26_6;
    return box.xMin >= -reach && box.yMin >= -reach && box.xMax <= reach && box.yMax <= reach;
}

// A bitmap whose rows can be read as they are described: a pitch that covers the width.
bool readable(const Bitmap& bm) { return bm.w <= 0 || bm.h <= 0 || (bm.rows && bm.pitch >= bm.w); }

// Renders the glyph (or its stroked outline) and hands the bitmap to `use`.
bool rasterise(const detail::Face& face, unsigned glyph, int quarter_px, int outline_quarter_px,
               const std::function<void(const Bitmap&)>& use) {
    FT_Face ft = face.ft();
    // FreeType measures in 1/64 pixel and 72 dpi makes a point one pixel, so a quarter pixel is 16
    // units: a size of 50 becomes 800, or 12.5 pixels.
    if (FT_Set_Char_Size(ft, 0, quarter_px * 16, 72, 72) != 0) return false;
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
    if (!outline_in_reach(ft->glyph, static_cast<long>(quarter_px) * 16)) return false;
    if (outline_quarter_px <= 0) {
        if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
        const FT_Bitmap& bm = ft->glyph->bitmap;
        const Bitmap bitmap{static_cast<int>(bm.width),
                            static_cast<int>(bm.rows),
                            ft->glyph->bitmap_left,
                            ft->glyph->bitmap_top,
                            bm.pitch,
                            bm.buffer};
        if (!readable(bitmap)) return false;
        use(bitmap);
        return true;
    }
    FT_Glyph g = nullptr;
    if (FT_Get_Glyph(ft->glyph, &g) != 0) return false;
    FT_Stroker stroker = nullptr;
    bool ok = FT_Stroker_New(ft->glyph->library, &stroker) == 0;
    if (ok) {
        FT_Stroker_Set(stroker, outline_quarter_px * 16, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Both calls replace `g` and, on success, destroy the glyph it held before. Whatever `g`
        // holds after a failure is still ours, so the single FT_Done_Glyph below serves each
        // outcome.
        ok = FT_Glyph_Stroke(&g, stroker, 1) == 0 && FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
        FT_Stroker_Done(stroker);
    }
    if (ok) {
        const auto* bg = reinterpret_cast<FT_BitmapGlyph>(g);
        const Bitmap bitmap{static_cast<int>(bg->bitmap.width),
                            static_cast<int>(bg->bitmap.rows),
                            bg->left,
                            bg->top,
                            bg->bitmap.pitch,
                            bg->bitmap.buffer};
        ok = readable(bitmap);
        if (ok) use(bitmap);
    }
    FT_Done_Glyph(g);
    return ok;
}

}  // namespace

std::size_t Atlas::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uint64_t>{}(k.owner);
    for (std::size_t part : {static_cast<std::size_t>(k.kind), static_cast<std::size_t>(k.item),
                             static_cast<std::size_t>(k.size), static_cast<std::size_t>(k.variant)})
        h = h * 1000003u ^ part;
    return h;
}

// The page starts transparent; only what entries cover, with their rings, is ever
// sampled, so nothing else needs clearing.
Atlas::Atlas() : _page(static_cast<std::uint8_t*>(std::calloc(static_cast<std::size_t>(SIZE) * SIZE, 4))) {
    if (!_page) throw std::bad_alloc();
    clear();
}

// Forgets the entries without wiping their texels, which is why glyph() and disc() first fill
// their own area. The white block is written again and its rows marked for upload; rows that were
// waiting only served entries that are now gone.
void Atlas::clear() {
    _entries.clear();
    _fill(0, 0, SOLID, SOLID, 0xffffffffu);
    _shelf_x = SOLID + 1;
    _shelf_y = 0;
    _shelf_h = SOLID;
    _dirty_y0 = 0;
    _dirty_y1 = SOLID;
}

void Atlas::_fill(int x, int y, int w, int h, std::uint32_t rgba_bytes) {
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) std::memcpy(_at(col, row), &rgba_bytes, 4);
}

void Atlas::_mark_dirty(const Entry& e) {
    _dirty_y0 = std::min(_dirty_y0, e.y - 1);
    _dirty_y1 = std::max(_dirty_y1, e.y + e.h + 1);
}

// Places entries left to right on a shelf as tall as its tallest entry, and opens the next shelf
// below when the width runs out. On a fresh page a 20 x 30 entry needs 22 x 32 with its ring: it
// gets x 6, y 1, and the shelf moves on to x 27 with height 32.
std::optional<Atlas::Entry> Atlas::_place(int w, int h) {
    const int ring_w = w + 2, ring_h = h + 2;
    if (ring_w > SIZE || ring_h > SIZE) return std::nullopt;
    if (_shelf_x + ring_w > SIZE) {
        _shelf_y += _shelf_h;
        _shelf_x = 0;
        _shelf_h = 0;
    }
    if (_shelf_y + ring_h > SIZE) return std::nullopt;
    Entry e;
    e.x = _shelf_x + 1;
    e.y = _shelf_y + 1;
    e.w = w;
    e.h = h;
    _shelf_x += ring_w;
    _shelf_h = std::max(_shelf_h, ring_h);
    return e;
}

std::optional<Atlas::Entry> Atlas::glyph(const detail::Face& face, unsigned glyph, int pixel_size, int outline) {
    const Key key{Kind::glyph, face.id(), glyph, pixel_size, outline};
    if (auto it = _entries.find(key); it != _entries.end()) return it->second;
    std::optional<Entry> placed;
    bool full = false;
    const bool drawn = rasterise(face, glyph, pixel_size, outline, [&](const Bitmap& bm) {
        if (bm.w <= 0 || bm.h <= 0) {
            // A glyph without ink, such as a space, takes no room on the page but still counts as
            // found.
            placed = Entry{};
            return;
        }
        placed = _place(bm.w, bm.h);
        if (!placed) {
            full = true;
            return;
        }
        placed->left = bm.left;
        placed->top = bm.top;
        std::uint32_t clear_white;
        std::memcpy(&clear_white, CLEAR_WHITE, 4);
        // The ring is cleared along with the inside, since texels of entries from before a clear()
        // may still lie there. After this only the alpha byte has to be written.
        _fill(placed->x - 1, placed->y - 1, bm.w + 2, bm.h + 2, clear_white);
        for (int y = 0; y < bm.h; ++y) {
            const unsigned char* row = bm.rows + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            for (int x = 0; x < bm.w; ++x) _at(placed->x + x, placed->y + y)[3] = row[x];
        }
        _mark_dirty(*placed);
    });
    // A full page is not remembered, so the same glyph can be asked for again after clear().
    if (full) return std::nullopt;
    // A glyph FreeType cannot render is remembered as empty rather than retried.
    const Entry entry = drawn && placed ? *placed : Entry{};
    _entries.emplace(key, entry);
    return entry;
}

std::optional<Atlas::Entry> Atlas::disc(int quarter_radius, int phase_x, int phase_y) {
    const Key key{Kind::disc, 0, 0, quarter_radius, phase_x * 2 + phase_y};
    if (auto it = _entries.find(key); it != _entries.end()) return it->second;
    const double r = quarter_radius / 4.0;
    // One texel beyond the radius leaves room for the feather. A quarter_radius of 10 gives r 2.5,
    // half 4 and side 9, with the centre at 4, or at 4.5 for a phase of 1.
    const int half = static_cast<int>(std::ceil(r + 1));
    const int side = 2 * half + 1;
    std::optional<Entry> placed = _place(side, side);
    if (!placed) return std::nullopt;
    placed->left = half;
    std::uint32_t clear_white;
    std::memcpy(&clear_white, CLEAR_WHITE, 4);
    _fill(placed->x - 1, placed->y - 1, side + 2, side + 2, clear_white);
    const double cx = half + 0.5 * phase_x, cy = half + 0.5 * phase_y;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distance is taken from the texel's centre. Coverage falls from 1 at r - 0.5 to 0 at
            // r + 0.5, so a texel exactly on the radius gets alpha 128.
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            _at(placed->x + x, placed->y + y)[3] =
                static_cast<std::uint8_t>(std::lround(std::clamp(r + 0.5 - d, 0.0, 1.0) * 255));
        }
    }
    _mark_dirty(*placed);
    _entries.emplace(key, *placed);
    return placed;
}

std::optional<Atlas::Entry> Atlas::picture_level(std::uint64_t serial, int level, const Image& pixels) {
    const Key key{Kind::picture, serial, static_cast<std::uint32_t>(level), 0, 0};
    if (auto it = _entries.find(key); it != _entries.end()) return it->second;
    if (pixels.empty() || pixels.width > MAX_PICTURE_SIDE || pixels.height > MAX_PICTURE_SIDE) return std::nullopt;
    std::optional<Entry> placed = _place(pixels.width, pixels.height);
    if (!placed) return std::nullopt;
    // Runs one texel past each side to fill the ring; clamping the source position repeats the
    // nearest edge or corner texel there.
    for (int y = -1; y <= pixels.height; ++y) {
        const int sy = std::clamp(y, 0, pixels.height - 1);
        for (int x = -1; x <= pixels.width; ++x) {
            const int sx = std::clamp(x, 0, pixels.width - 1);
            std::memcpy(_at(placed->x + x, placed->y + y), pixels.at(sx, sy), 4);
        }
    }
    _mark_dirty(*placed);
    _entries.emplace(key, *placed);
    return placed;
}

std::optional<Atlas::DirtyRows> Atlas::take_dirty() {
    if (_dirty_y0 >= _dirty_y1) return std::nullopt;
    DirtyRows rows{std::max(0, _dirty_y0), std::min(SIZE, _dirty_y1)};
    // An inverted range means nothing is dirty, and lets the min and max in _mark_dirty() start
    // afresh from the next entry.
    _dirty_y0 = SIZE;
    _dirty_y1 = 0;
    return rows;
}

}  // namespace platform
