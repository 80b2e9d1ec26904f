// Small leaf widgets: a progress bar, a picture stretched into its box, and a surface
// the caller draws on itself.
#pragma once

#include <functional>

#include "kit/widget.h"
#include "platform/picture.h"

namespace kit {

// A track with a fill that covers `value` (0 to 1) of its width.
class ProgressBar : public Widget {
public:
    ProgressBar() { mouse_filter = MouseFilter::ignore; }
    std::string_view kind() const override { return "ProgressBar"; }
    double value = 0;
    void draw(platform::Canvas& canvas) override;
};

class PictureBox : public Widget {
public:
    explicit PictureBox(platform::Picture pic = {}) : picture(std::move(pic)) { mouse_filter = MouseFilter::ignore; }
    platform::Picture picture;
    platform::Color tint = platform::WHITE;
    platform::Vec2 content_min_size() const override;
    void draw(platform::Canvas& canvas) override;

protected:
    void add_layout_inputs(LayoutKey& key) const override { key.add(picture.key()); }
};

class DrawArea : public Widget {
public:
    DrawArea() { mouse_filter = MouseFilter::ignore; }
    std::function<void(platform::Canvas&, platform::Vec2 size)> on_draw;
    void draw(platform::Canvas& canvas) override {
        if (on_draw) on_draw(canvas, size());
    }
};

}  // namespace kit
