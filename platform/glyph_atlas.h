// Rasterised glyphs packed into one RGBA page (white, coverage in alpha), keyed by
// face, glyph, pixel size and outline width. A few texels of opaque white in the
// corner let untextured shapes share the page, so shapes and text batch together.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/image.h"

namespace platform {

namespace detail {
class Face;
}

class GlyphAtlas {
public:
    static constexpr int SIZE = 1024;

    struct Entry {
        int x = 0, y = 0, w = 0, h = 0;  // in the page; w 0 for a glyph with no ink
        int left = 0, top = 0;           // bitmap origin relative to the pen, y up
    };
    struct DirtyRows {
        int y0 = 0, y1 = 0;  // rows changed since the last upload, y1 exclusive
    };

    GlyphAtlas();

    // The glyph at `pixel_size` (quarter pixels) with an outline of `outline` quarter
    // pixels (0 for the plain glyph); none when the page is full (clear() and retry).
    std::optional<Entry> glyph(const detail::Face& face, unsigned glyph, int pixel_size, int outline);
    void clear();

    const Image& page() const { return _page; }
    float solid_u() const { return 2.0f / SIZE; }
    float solid_v() const { return 2.0f / SIZE; }
    // Rows to upload, then forgotten; none when nothing changed.
    std::optional<DirtyRows> take_dirty();

private:
    struct Key {
        const detail::Face* face;
        unsigned glyph;
        int size, outline;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    std::optional<Entry> place(int w, int h);

    Image _page;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    int _shelf_x = 0, _shelf_y = 0, _shelf_h = 0;
    int _dirty_y0 = SIZE, _dirty_y1 = 0;
};

}  // namespace platform
