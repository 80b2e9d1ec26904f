// A flat rounded rectangle with an optional border and soft drop shadow, and the
// inner margins between its edge and the content it frames.
#pragma once

#include "platform/canvas.h"

namespace kit {

struct StyleBox {
    platform::Color bg = platform::TRANSPARENT;
    double radius = 0;
    platform::Color border = platform::TRANSPARENT;
    double border_w = 0;
    double pad_left = 0, pad_right = 0, pad_top = 0, pad_bottom = 0;
    bool anti_aliased = true;
    platform::Color shadow = platform::TRANSPARENT;
    double shadow_size = 0;

    void set_pad(double h, double v) {
        pad_left = pad_right = h;
        pad_top = pad_bottom = v;
    }
    double pad_h() const { return pad_left + pad_right; }
    double pad_v() const { return pad_top + pad_bottom; }
    // The rectangle left for content inside `outer`.
    platform::Rect content_rect(platform::Rect outer) const;
    void draw(platform::Canvas& canvas, platform::Rect r) const;

    friend bool operator==(const StyleBox&, const StyleBox&) = default;
};

}  // namespace kit
