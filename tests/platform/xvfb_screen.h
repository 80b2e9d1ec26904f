// One screen of an Xvfb server as it keeps it in its framebuffer file, to look at
// what the game drew.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/shell.h"

namespace xvfb {

using platform::read_file;

struct Spot {
    int x = 0, y = 0;
};

// One screen as Xvfb keeps it in its framebuffer file (the XWD format): the header's
// words are big-endian, the pixels as the header says.
struct Screen {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row

    static Screen read(const std::filesystem::path& path) {
        const std::string data = read_file(path);
        Screen screen;
        auto word = [&](std::size_t i) {
            const auto* p = reinterpret_cast<const unsigned char*>(data.data()) + 4 * i;
            return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
        };
        if (data.size() < 100) return screen;
        const std::uint32_t header = word(0), width = word(4), height = word(5), lsb_first = word(7) == 0,
                            bits = word(11), line = word(12), red = word(14), green = word(15), blue = word(16),
                            colours = word(19);
        const std::size_t start = header + 12 * std::size_t(colours);
        if (bits != 32 || data.size() < start + std::size_t(line) * height) return screen;
        const int red_shift = std::countr_zero(red), green_shift = std::countr_zero(green),
                  blue_shift = std::countr_zero(blue);
        auto channel = [](std::uint32_t pixel, std::uint32_t mask, int shift) {
            return (pixel & mask) >> shift & 0xff;
        };
        screen.width = int(width);
        screen.height = int(height);
        screen.rgb.reserve(std::size_t(width) * height);
        for (std::uint32_t y = 0; y < height; ++y)
            for (std::uint32_t x = 0; x < width; ++x) {
                const auto* p = reinterpret_cast<const unsigned char*>(data.data()) + start + y * line + 4 * x;
                const std::uint32_t pixel = lsb_first ? std::uint32_t(p[3]) << 24 | p[2] << 16 | p[1] << 8 | p[0]
                                                      : std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
                screen.rgb.push_back(channel(pixel, red, red_shift) << 16 | channel(pixel, green, green_shift) << 8 |
                                     channel(pixel, blue, blue_shift));
            }
        return screen;
    }

    // Pixels of a rectangle that clearly differ from the other screen's.
    int changed_pixels(const Screen& other, int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1 && y < height && y < other.height; ++y)
            for (int x = x0; x < x1 && x < width && x < other.width; ++x) {
                const std::uint32_t a = rgb[std::size_t(y) * width + x],
                                    b = other.rgb[std::size_t(y) * other.width + x];
                for (int shift : {0, 8, 16})
                    if (std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)) > 40) {
                        ++count;
                        break;
                    }
            }
        return count;
    }

    // The middle of the pixels of exactly one colour between two columns; none when
    // fewer than `at_least` have it.
    std::optional<Spot> find(std::uint32_t colour, int x0, int x1, int at_least = 200) const {
        long sum_x = 0, sum_y = 0, count = 0;
        for (int y = 0; y < height; ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
                if (rgb[std::size_t(y) * width + x] != colour) continue;
                sum_x += x;
                sum_y += y;
                ++count;
            }
        if (count < at_least) return std::nullopt;
        return Spot{int(sum_x / count), int(sum_y / count)};
    }

    // Near-white pixels in a rectangle: the light text of a message box.
    int light_pixels(int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1 && y < height; ++y)
            for (int x = x0; x < x1 && x < width; ++x) {
                const std::uint32_t c = rgb[std::size_t(y) * width + x];
                if ((c >> 16 & 0xff) > 210 && (c >> 8 & 0xff) > 210 && (c & 0xff) > 210) ++count;
            }
        return count;
    }
};

}  // namespace xvfb
