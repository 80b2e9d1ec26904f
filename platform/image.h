// A block of 8-bit RGBA pixels with straight alpha, rows top to bottom: what pictures
// are made from and what an offscreen frame reads back as.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/color.h"

namespace platform {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* at(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    Color pixel(int x, int y) const;
    void set_pixel(int x, int y, Color c);
};

// The widest and tallest picture decode_image_file takes: twice a 4K screen's width,
// 256 MB of pixels at most.
inline constexpr int MAX_IMAGE_SIDE = 8192;

// Decodes a JPEG (or any format stb_image reads) into RGBA; an empty image when the
// file is missing, no regular file, larger than a file read whole may be
// (FileIo::read_file), wider or taller than MAX_IMAGE_SIDE or cannot be decoded.
Image decode_image_file(const std::string& path);

// Writes the image as a PNG; false when the file cannot be written.
bool write_png(const std::string& path, const Image& image);

}  // namespace platform
