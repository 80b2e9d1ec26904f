// One RGBA page that holds what the canvas draws from most: rasterised glyphs (white,
// coverage in alpha), small feathered discs, the mipmap levels of small pictures and
// a block of opaque white for untextured shapes. With everything on one texture the
// shapes, text and sprites of a frame go out in a handful of draw calls.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/image.h"

namespace platform {

namespace detail {
class Face;
}

class Atlas {
public:
    static constexpr int SIZE = 2048;
    // Picture levels up to this size go on the page; larger ones get textures of their own.
    static constexpr int MAX_PICTURE_SIDE = 256;

    struct Entry {
        int x = 0, y = 0, w = 0, h = 0;  // in the page; w 0 for a glyph with no ink
        int left = 0, top = 0;           // glyphs: bitmap origin from the pen, y up
    };
    struct DirtyRows {
        int y0 = 0, y1 = 0;  // rows changed since the last upload, y1 exclusive
    };

    Atlas();

    // Each returns none when the page is full: clear() it (after drawing what uses
    // it) and ask again.
    // The glyph at `pixel_size` quarter pixels with an outline of `outline` quarter
    // pixels (0 for the plain glyph).
    std::optional<Entry> glyph(const detail::Face& face, unsigned glyph, int pixel_size, int outline);
    // A white disc of `quarter_radius` quarter pixels, its edge feathered over one
    // pixel. Its centre lies `left` texels from the square's top-left corner, plus half
    // a texel across for phase_x 1 and down for phase_y 1.
    std::optional<Entry> disc(int quarter_radius, int phase_x = 0, int phase_y = 0);
    // A picture's level, by the picture's serial, its edge texels repeated around it
    // so smooth sampling at its border sees what a texture of its own would.
    std::optional<Entry> picture_level(std::uint64_t serial, int level, const Image& pixels);
    void clear();

    // Row `y` of the page, SIZE texels of 4 bytes.
    const std::uint8_t* row(int y) const { return _page.get() + static_cast<std::size_t>(y) * SIZE * 4; }
    float solid_u() const { return 2.0f / SIZE; }
    float solid_v() const { return 2.0f / SIZE; }
    // Rows to upload, then forgotten; none when nothing changed.
    std::optional<DirtyRows> take_dirty();

private:
    enum class Kind : std::uint8_t { glyph, disc, picture };
    struct Key {
        Kind kind;
        std::uint64_t owner;  // face id or picture serial
        std::uint32_t item;   // glyph or level
        int size, variant;    // glyph: quarter pixels and outline; disc: quarter radius
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    // Room for w x h texels with a ring of one texel around them, which the caller
    // fills; the entry is the inside.
    std::optional<Entry> _place(int w, int h);
    void _fill(int x, int y, int w, int h, std::uint32_t rgba_bytes);
    void _mark_dirty(const Entry& e);

    std::uint8_t* _at(int x, int y) { return _page.get() + (static_cast<std::size_t>(y) * SIZE + x) * 4; }

    // Zeroed by the system as its rows are first touched: a page the canvas fills only
    // a strip of keeps only that strip in memory.
    struct FreeBytes {
        void operator()(std::uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<std::uint8_t[], FreeBytes> _page;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    int _shelf_x = 0, _shelf_y = 0, _shelf_h = 0;
    int _dirty_y0 = 0, _dirty_y1 = 0;
};

}  // namespace platform
