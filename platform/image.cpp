#include "platform/image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO_WARNINGS
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "game/file_io.h"

namespace platform {

namespace {

std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Color Image::pixel(int x, int y) const {
    const std::uint8_t* p = at(x, y);
    return rgb255(p[0], p[1], p[2], p[3] / 255.0);
}

void Image::set_pixel(int x, int y, Color c) {
    std::uint8_t* p = at(x, y);
    p[0] = to_byte(c.r);
    p[1] = to_byte(c.g);
    p[2] = to_byte(c.b);
    p[3] = to_byte(c.a);
}

Image decode_image_file(const std::string& path) {
    // Read as every other file is, so a FIFO or a device is never waited on.
    const std::optional<std::string> file = FileIo::read_file(path);
    if (!file || file->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file->data());
    const int length = static_cast<int>(file->size());
    int w = 0, h = 0, channels = 0;
    // A few bytes can claim a picture of billions of pixels: its size is asked first.
    if (!stbi_info_from_memory(bytes, length, &w, &h, &channels) || w > MAX_IMAGE_SIDE || h > MAX_IMAGE_SIDE) return {};
    stbi_uc* data = stbi_load_from_memory(bytes, length, &w, &h, &channels, 4);
    if (!data) return {};
    Image image(w, h);
    std::copy(data, data + image.rgba.size(), image.rgba.begin());
    stbi_image_free(data);
    return image;
}

bool write_png(const std::string& path, const Image& image) {
    if (image.empty()) return false;
    // The file is opened first, so a path that cannot be written fails before the
    // encoding is paid for; a write that fails part-way leaves no half picture.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    struct Sink {
        std::FILE* file;
        bool ok = true;
    } sink{file};
    const auto put = [](void* context, void* data, int size) {
        auto& out = *static_cast<Sink*>(context);
        out.ok =
            out.ok && std::fwrite(data, 1, static_cast<std::size_t>(size), out.file) == static_cast<std::size_t>(size);
    };
    const bool encoded =
        stbi_write_png_to_func(put, &sink, image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
    const bool closed = std::fclose(file) == 0;
    if (encoded && sink.ok && closed) return true;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) std::filesystem::remove(path, error);  // never a device
    return false;
}

}  // namespace platform
