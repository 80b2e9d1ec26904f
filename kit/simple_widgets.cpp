/*
 * Draws a progress bar from theme boxes, or plain rounded shapes where the theme has none, and
 * sizes and draws a picture.
 */
#include "kit/simple_widgets.h"

#include <algorithm>

namespace kit {

void ProgressBar::draw(platform::Canvas& canvas) {
    const Theme& th = theme();
    const platform::Rect r{0, 0, rect.w, rect.h};
    const StyleBox* bg = th.stylebox(style_type(), "background");
    if (bg) {
        bg->draw(canvas, r);
    } else {
        canvas.fill_rounded_rect(r, rect.h / 2, {1, 1, 1, 0.1f});
    }
    // A value of 1.7 draws a full bar; 0.25 in a bar 200 wide fills 50.
    const double v = std::clamp(value, 0.0, 1.0);
    if (v <= 0) return;
    const platform::Rect f{0, 0, rect.w * v, rect.h};
    if (const StyleBox* fill = th.stylebox(style_type(), "fill")) {
        fill->draw(canvas, f);
    } else {
        canvas.fill_rounded_rect(f, rect.h / 2, th.color(style_type(), "fill_color").value_or(platform::WHITE));
    }
}

// Asks for the picture's own pixel size; a larger or differently shaped box stretches it.
platform::Vec2 PictureBox::content_min_size() const {
    return {static_cast<double>(picture.width()), static_cast<double>(picture.height())};
}

void PictureBox::draw(platform::Canvas& canvas) {
    if (picture) canvas.picture(picture, {0, 0, rect.w, rect.h}, tint);
}

}  // namespace kit
