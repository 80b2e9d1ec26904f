/*
 * Holds a picture with its successively halved copies and picks the one to draw for a given width
 * on screen. The constructor builds the levels once and then shares them as const, so copying a
 * Picture copies no pixels. An empty picture has no levels, which the size methods report as 0;
 * level does no such check and needs a picture with pixels and an index below level_count.
 */
#include "platform/picture.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/system.h"

namespace platform {

namespace {

// Half the size, each pixel the alpha-weighted average of the (up to) four it
// covers, so transparent pixels lend no colour to the edges of opaque ones.
Image half_size(const Image& src) {
    Image dst(std::max(1, src.width / 2), std::max(1, src.height / 2));
    for (int y = 0; y < dst.height; ++y) {
        for (int x = 0; x < dst.width; ++x) {
            double rgb[3] = {0, 0, 0}, alpha = 0;
            int count = 0;
            for (int sy = 2 * y; sy < std::min(2 * y + 2, src.height); ++sy) {
                for (int sx = 2 * x; sx < std::min(2 * x + 2, src.width); ++sx) {
                    const std::uint8_t* p = src.at(sx, sy);
                    for (int k = 0; k < 3; ++k) rgb[k] += p[k] * static_cast<double>(p[3]);
                    alpha += p[3];
                    ++count;
                }
            }
            std::uint8_t* q = dst.at(x, y);
            // One opaque red pixel among three transparent ones gives red 255, not a darkened 64,
            // and alpha 63.75, rounded to 64.
            for (int k = 0; k < 3; ++k) q[k] = alpha > 0 ? static_cast<std::uint8_t>(rgb[k] / alpha + 0.5) : 0;
            q[3] = static_cast<std::uint8_t>(alpha / count + 0.5);
        }
    }
    return dst;
}

}  // namespace

Picture::Picture(Image image, bool mipmaps) {
    if (image.empty()) return;
    static std::uint64_t next_serial = 1;
    auto levels = std::make_shared<Levels>();
    // Serials start at 1, since serial() returns 0 for an empty picture.
    levels->serial = next_serial++;
    auto& images = levels->images;
    images.push_back(std::move(image));
    while (mipmaps && (images.back().width > 1 || images.back().height > 1)) images.push_back(half_size(images.back()));
    _levels = std::move(levels);
}

Picture Picture::load(const std::string& path) {
    Image image = decode_image_file(path);
    if (image.empty()) {
        std::error_code ec;
        // A missing file stays silent; taking an error code keeps a failed lookup from throwing.
        if (std::filesystem::exists(path, ec)) error_line("Picture: could not load " + path);
        return {};
    }
    return Picture(std::move(image));
}

int Picture::width() const { return empty() ? 0 : _levels->images[0].width; }
int Picture::height() const { return empty() ? 0 : _levels->images[0].height; }
int Picture::level_count() const { return empty() ? 0 : static_cast<int>(_levels->images.size()); }
const Image& Picture::level(int index) const { return _levels->images[static_cast<std::size_t>(index)]; }

// With levels 1024, 512 and 256 wide, 300 pixels pick the 512 one. A picture stretched beyond its
// full width gets level 0.
int Picture::level_for(double pixels_wide) const {
    int chosen = 0;
    for (int i = 1; i < level_count(); ++i) {
        if (level(i).width < pixels_wide) break;
        chosen = i;
    }
    return chosen;
}

}  // namespace platform
