// A picture made at run time from RGBA pixels, with its mipmap chain, drawn stretched
// into rectangles by the canvas with smooth filtering. Copies share the same pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

namespace platform {

class Picture {
public:
    // An empty picture; drawing it draws nothing.
    Picture() = default;
    // Builds the mipmap chain (each level half the one before, down to 1x1) when asked.
    explicit Picture(Image image, bool mipmaps = true);

    // A picture file such as art/bg.jpg; an empty picture when there is none. A file
    // that exists but cannot be decoded also says so in one line on stderr.
    static Picture load(const std::string& path);

    bool empty() const { return !_levels; }
    explicit operator bool() const { return !empty(); }
    int width() const;
    int height() const;
    // Level 0 is the full picture; without mipmaps there is only that one.
    int level_count() const;
    const Image& level(int index) const;
    // The level the canvas draws when the picture covers `pixels_wide` screen pixels
    // across: the smallest level still at least that wide.
    int level_for(double pixels_wide) const;

    // Identity of the shared pixels: the address while they live, and a serial that
    // no other picture of the run ever has, for the canvas's texture caches.
    const void* key() const { return _levels.get(); }
    std::uint64_t serial() const { return empty() ? 0 : _levels->serial; }
    struct Levels {
        std::uint64_t serial;
        std::vector<Image> images;
    };
    std::weak_ptr<const Levels> watch() const { return _levels; }

private:
    std::shared_ptr<const Levels> _levels;
};

}  // namespace platform
